#pragma once

#include <optional>
#include <string>
#include <string_view>

// The mode-and-key text of the pickers: mode id (two digits), key name (a letter, "#" or "$"
// for a flat), index of the scale's first white key (C 0 to B 6) and fifths of the key
// signature (-7 to 7), joined by "|". Stored texts are checked before use: anything else reads
// as the default "01|C|0|0".
struct ModeAndKey {
    static constexpr const char* DEFAULT = "01|C|0|0";

    std::string mode = "01";
    std::string key = "C";
    int keySH = 0;
    int keyScale = 0;

    static std::optional<ModeAndKey> Parse(std::string_view text);
    // The parsed text, or the default when it is not four valid fields.
    static ModeAndKey ParseOrDefault(std::string_view text);
    std::string ToString() const;
};
