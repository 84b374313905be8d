/*
 * Turns single field values into JSON and back, one overload per field type, for the record
 * templates that visit a bean's fields. Overload resolution on the field's type picks the pair, so
 * a bean can only hold field types that have both an Encode and a Decode here. Each Decode checks
 * the JSON type before it reads and assigns only on success, so a refused value leaves the field
 * as it was.
 */
#include "foundation/Bean/BeanJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

// A text without a value becomes null, which the matching Decode turns back into a text without a
// value.
nlohmann::json BeanJson::Encode(const NullableText& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json BeanJson::Encode(const std::string& value) {
    return value;
}

nlohmann::json BeanJson::Encode(int value) {
    return value;
}

// JSON has no NaN or infinity (they would be stored as null); the only such value a result
// makes is a rate with no attempts, which is 0.
nlohmann::json BeanJson::Encode(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

nlohmann::json BeanJson::Encode(const LocalDateTime& value) {
    return value.ToText();
}

bool BeanJson::Decode(const nlohmann::json& in, NullableText& value) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_string()) {
        return false;
    }
    value = in.get<std::string>();
    return true;
}

bool BeanJson::Decode(const nlohmann::json& in, std::string& value) {
    if (!in.is_string()) {
        return false;
    }
    value = in.get<std::string>();
    return true;
}

bool BeanJson::Decode(const nlohmann::json& in, int& value) {
    // Checked first because is_number_integer also accepts unsigned numbers: 18446744073709551615
    // read as int64 would become -1 and pass the range check below.
    if (in.is_number_unsigned()) {
        const auto number = in.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    // Numbers with a fraction part or exponent end here too: 3.0 is refused, not truncated.
    if (!in.is_number_integer()) {
        return false;
    }
    const auto number = in.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool BeanJson::Decode(const nlohmann::json& in, float& value) {
    // Earlier builds stored a non-finite rate as null.
    if (in.is_null()) {
        value = 0.0f;
        return true;
    }
    if (!in.is_number()) {
        return false;
    }
    const double number = in.get<double>();
    // The range is tested as a double, before the cast: 1e39 is finite there but has no float
    // value, so it is refused.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool BeanJson::Decode(const nlohmann::json& in, LocalDateTime& value) {
    if (!in.is_string()) {
        return false;
    }
    // get_ref throws on another JSON type, so the string check has to come first.
    const auto parsed = LocalDateTime::Parse(in.get_ref<const std::string&>());
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}
