/*
 * Reads reply texts without throwing; callers tell failure by an empty optional.
 */
#include "foundation/Http/ResponseEnvelope.h"

std::optional<nlohmann::json> ResponseEnvelope::ParseObject(const std::string& text) {
    // The `false` turns exceptions off: malformed text gives a discarded value, which is no object
    // and so fails the next test.
    nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

std::optional<nlohmann::json> ResponseEnvelope::ResultRows(const std::string& text) {
    const std::optional<nlohmann::json> body = ParseObject(text);
    if (!body) {
        return std::nullopt;
    }
    const auto result = body->find("result");
    // An empty array counts as no result, so callers may read the first row unchecked.
    if (result == body->end() || !result->is_array() || result->empty()) {
        return std::nullopt;
    }
    return *result;
}

std::optional<std::string> ResponseEnvelope::MemberText(const nlohmann::json& body,
                                                        const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) {
        return std::nullopt;
    }
    if (found->is_null()) {
        return std::string();
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // A number 42 becomes "42", and `true` becomes "true".
    return found->dump();
}
