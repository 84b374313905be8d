#pragma once

#include "foundation/Bean/LocalDateTime.h"
#include "foundation/Bean/NullableText.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Records to JSON and back, field by field under the fields' names. Reading is strict about
// types (a text where a number belongs makes the record unreadable) and lenient about
// presence (a missing member keeps the field's default), so that a stored or received value
// of the wrong shape becomes a clear failure instead of a guess.
class BeanJson {
  public:
    template <class Bean>
    static nlohmann::json ToJson(const Bean& bean) {
        nlohmann::json out = nlohmann::json::object();
        Bean::eachField(bean,
                        [&out](const char* name, const auto& field) { out[name] = Encode(field); });
        return out;
    }

    // False when `in` is no object or a member has the wrong type; `bean` is then partly
    // filled and should be dropped.
    template <class Bean>
    static bool FromJson(const nlohmann::json& in, Bean& bean) {
        if (!in.is_object()) {
            return false;
        }
        bool ok = true;
        Bean::eachField(bean, [&in, &ok](const char* name, auto& field) {
            if (const auto found = in.find(name); found != in.end()) {
                ok = Decode(*found, field) && ok;
            }
        });
        return ok;
    }

    template <class Bean>
    static nlohmann::json ListToJson(const std::vector<Bean>& beans) {
        nlohmann::json out = nlohmann::json::array();
        for (const Bean& bean : beans) {
            out.push_back(ToJson(bean));
        }
        return out;
    }

    // The readable records of an array, in order; anything but an array gives none. `allRead`
    // tells whether every element was a readable record.
    template <class Bean>
    static std::vector<Bean> ListFromJson(const nlohmann::json& in, bool* allRead = nullptr) {
        std::vector<Bean> out;
        bool all = in.is_array();
        if (in.is_array()) {
            for (const nlohmann::json& element : in) {
                Bean bean;
                if (FromJson(element, bean)) {
                    out.push_back(std::move(bean));
                } else {
                    all = false;
                }
            }
        }
        if (allRead != nullptr) {
            *allRead = all;
        }
        return out;
    }

    static nlohmann::json Encode(const NullableText& value);
    static nlohmann::json Encode(const std::string& value);
    static nlohmann::json Encode(int value);
    static nlohmann::json Encode(float value);
    static nlohmann::json Encode(const LocalDateTime& value);

    static bool Decode(const nlohmann::json& in, NullableText& value);
    static bool Decode(const nlohmann::json& in, std::string& value);
    static bool Decode(const nlohmann::json& in, int& value);
    static bool Decode(const nlohmann::json& in, float& value);
    static bool Decode(const nlohmann::json& in, LocalDateTime& value);
};
