#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The JSON object of every reply: `success`, `message` (why not, when `success` is false) and
// `result`. Parsing never throws: a text that is no JSON object reads as nothing.
class ResponseEnvelope {
  public:
    static std::optional<nlohmann::json> ParseObject(const std::string& text);
    // The reply's "result" when it is an array with at least one entry.
    static std::optional<nlohmann::json> ResultRows(const std::string& text);
    // A member as text: a text as it is, null as "", any other value as its JSON; nothing when
    // the member is missing.
    static std::optional<std::string> MemberText(const nlohmann::json& body, const char* name);
};
