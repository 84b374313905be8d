/*
 * Reads members of server replies leniently: a wrong type or an absent member gives a JSON null,
 * an empty text or nullopt instead of an exception. Result unwraps the envelope, and the named
 * overloads of Integer and Decimal go through Member before converting the value.
 */
#include "shell/ReplyFields.h"

#include <cmath>
#include <limits>

#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Util/NumberText.h"

const nlohmann::json& ReplyFields::Member(const nlohmann::json& object, const char* name) {
    // Static because Member returns a reference. A found member, by contrast, lives inside object,
    // so the result must not outlast it.
    static const nlohmann::json missing;
    if (!object.is_object()) {
        return missing;
    }
    const auto found = object.find(name);
    return found != object.end() ? *found : missing;
}

std::optional<nlohmann::json> ReplyFields::Result(const std::string& body) {
    const auto envelope = ResponseEnvelope::ParseObject(body);
    if (!envelope) {
        return std::nullopt;
    }
    // The member is copied out, since envelope ends with this call. An envelope without a result
    // still gives a value, a JSON null, so callers needing an object must check for one.
    return Member(*envelope, "result");
}

std::string ReplyFields::Text(const nlohmann::json& object, const char* name) {
    return object.is_object() ? ResponseEnvelope::MemberText(object, name).value_or("") : "";
}

std::optional<int> ReplyFields::Integer(const nlohmann::json& value) {
    if (value.is_string()) {
        return NumberText::ParseInt(value.get_ref<const std::string&>());
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<long long>();
        // Compared while still wide: 3000000000 is above the largest int and gives nothing. A
        // number written as 3.0 is a float to the parser and does not enter this branch.
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            return static_cast<int>(wide);
        }
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        const auto wide = value.get<unsigned long long>();
        if (wide <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            return static_cast<int>(wide);
        }
    }
    return std::nullopt;
}

std::optional<float> ReplyFields::Decimal(const nlohmann::json& value) {
    if (value.is_string()) {
        return NumberText::ParseFloat(value.get_ref<const std::string&>());
    }
    if (value.is_number()) {
        const auto f = value.get<double>();
        // Checked as a double because converting a value beyond float's range is undefined: 1e39
        // gives nothing. Whole numbers are accepted here as well.
        if (std::isfinite(f) && std::fabs(f) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(f);
        }
    }
    return std::nullopt;
}

std::optional<int> ReplyFields::Integer(const nlohmann::json& object, const char* name) {
    // A missing member becomes a JSON null, which is neither text nor number and so gives nullopt.
    return Integer(Member(object, name));
}

std::optional<float> ReplyFields::Decimal(const nlohmann::json& object, const char* name) {
    return Decimal(Member(object, name));
}
