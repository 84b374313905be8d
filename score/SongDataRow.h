#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "foundation/Bean/NullableText.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Util/NumberText.h"

// One row of the backend's song or course list as its record (SongDataBean or
// CourseDataBean): texts as texts, "remarks" "" when the row has none, the whole numbers read
// strictly from their texts. The score text never comes from a row. A row is refused (none)
// when a number is missing or unreadable, the id is empty or long, the mode-and-key text is
// not four valid fields, the difficulty is no star count the item can show, or the score
// address is no http or https address the downloads accept.
class SongDataRow {
  public:
    static constexpr int kMaxStars = 5;
    static constexpr std::size_t kMaxIdBytes = 64;

    template <class Bean>
    static std::optional<Bean> Read(const nlohmann::json& row) {
        if (!row.is_object()) {
            return std::nullopt;
        }
        Bean bean;
        bool ok = true;
        Bean::eachField(bean, [&](const char* name, auto& field) {
            const std::string_view member(name);
            const std::optional<std::string> text = ResponseEnvelope::MemberText(row, name);
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
                const std::optional<int> number = text ? NumberText::ParseInt(*text) : std::nullopt;
                ok = ok && number.has_value();
                field = number.value_or(0);
            } else if (member == "remarks") {
                field = text.value_or("");
            } else if (member != "content") {
                field = text;
            }
        });
        if (!ok || !Accepted(bean.Id(), bean.Mode(), bean.SongUrl(), bean.Difficulty())) {
            return std::nullopt;
        }
        return bean;
    }

  private:
    static bool Accepted(const NullableText& id, const NullableText& mode,
                         const NullableText& songUrl, int difficulty);
};
