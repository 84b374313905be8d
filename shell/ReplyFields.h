#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Reads the members of a reply's `result` strictly: a number may come as a JSON number or as
// the text of one, but only a whole, finite value counts; anything else reads as nothing, and
// the caller takes its failure path.
class ReplyFields {
  public:
    // The `result` member of a reply body (null when missing); nothing when the body is no
    // JSON object.
    static std::optional<nlohmann::json> Result(const std::string& body);
    // A member of an object (null when missing or when `object` is no object).
    static const nlohmann::json& Member(const nlohmann::json& object, const char* name);
    // A member as text ("" for a missing or null member, a number as its JSON).
    static std::string Text(const nlohmann::json& object, const char* name);
    static std::optional<int> Integer(const nlohmann::json& value);
    static std::optional<float> Decimal(const nlohmann::json& value);
    static std::optional<int> Integer(const nlohmann::json& object, const char* name);
    static std::optional<float> Decimal(const nlohmann::json& object, const char* name);
};
