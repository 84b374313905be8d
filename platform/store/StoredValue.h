#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace store {

// A value as the tables keep it, with the kind it was written as: a read that asks for
// another kind answers its default instead of a reinterpretation.
struct StoredValue {
    enum class Kind : int { Int = 1, Float = 2, Text = 3, Bool = 4, Json = 5 };

    Kind kind = Kind::Int;
    std::int64_t integer = 0;  // Int, Bool
    double real = 0;           // Float
    std::string text;          // Text, Json

    static StoredValue ofInt(std::int64_t v) { return {Kind::Int, v, 0, {}}; }
    static StoredValue ofBool(bool v) { return {Kind::Bool, v ? 1 : 0, 0, {}}; }
    static StoredValue ofFloat(double v) { return {Kind::Float, 0, v, {}}; }
    static StoredValue ofText(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
    static StoredValue ofJson(std::string v) { return {Kind::Json, 0, 0, std::move(v)}; }

    // Each answers nothing unless the value was written as that kind (and fits).
    std::optional<int> asInt() const {
        if (kind != Kind::Int || integer < std::numeric_limits<int>::min() ||
            integer > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(integer);
    }
    std::optional<bool> asBool() const {
        return kind == Kind::Bool ? std::optional<bool>(integer != 0) : std::nullopt;
    }
    std::optional<float> asFloat() const {
        return kind == Kind::Float ? std::optional<float>(static_cast<float>(real)) : std::nullopt;
    }
    std::optional<std::string> asText() const {
        return kind == Kind::Text ? std::optional<std::string>(text) : std::nullopt;
    }
};

}  // namespace store
