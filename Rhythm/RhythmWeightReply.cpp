/*
 * Turns the body of the weight reply into two lists of rows, one list per hand. Entries are read
 * in order and appended to their hand's list, so their order in the reply fixes the levels. One
 * unreadable entry of a known hand ends the parsing as malformed.
 */
#include "Rhythm/RhythmWeightReply.h"

#include <charconv>

#include "foundation/Http/ResponseEnvelope.h"

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Text of spaces only becomes empty, which ParseWeightArray then refuses.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::vector<int>> RhythmWeightReply::ParseWeightArray(std::string_view text) {
    std::vector<int> weights;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view entry = Trim(text.substr(0, comma));
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // The end test refuses "3x", where the conversion stops early, and the error test refuses
        // numbers too large for int. An empty entry fails too, so "3,,1" and a trailing comma as
        // in "3," give nothing.
        if (entry.empty() || error != std::errc{} || end != entry.data() + entry.size() ||
            value < 0) {
            return std::nullopt;
        }
        weights.push_back(value);
        if (comma == std::string_view::npos) {
            return weights;
        }
        text.remove_prefix(comma + 1);
    }
}

RhythmWeightReply::Parsed RhythmWeightReply::Parse(const std::string& body) {
    Parsed parsed;
    const auto envelope = ResponseEnvelope::ParseObject(body);
    if (!envelope) {
        parsed.error = "the reply is no JSON object";
        return parsed;
    }
    const auto result = envelope->find("result");
    if (result == envelope->end() || !result->is_array() || result->empty()) {
        parsed.kind = Kind::NoLevels;
        return parsed;
    }
    for (const auto& entry : *result) {
        if (!entry.is_object()) {
            parsed.error = "a weight entry is no object";
            return parsed;
        }
        const auto type = ResponseEnvelope::MemberText(entry, "modelType");
        const auto text = ResponseEnvelope::MemberText(entry, "weightArray");
        WeightList* hand = type == "1" ? &parsed.left : type == "2" ? &parsed.right : nullptr;
        // Other types are skipped without using up a level number.
        if (!hand) {
            continue;
        }
        auto weights = text ? ParseWeightArray(*text) : std::nullopt;
        if (!weights) {
            // The kind is still Malformed, its default; Levels is set only after the last entry
            // has been read.
            parsed.error = "weights that are no integers of 0 or more: " + text.value_or("");
            return parsed;
        }
        hand->push_back(std::move(*weights));
    }
    parsed.kind = Kind::Levels;
    return parsed;
}
