#pragma once

#include <optional>
#include <string_view>

// Numbers read from files, replies and stores, and numbers rounded the way they are shown.
// Reads are strict: the whole text must be the number, and only finite values count.
class NumberText {
  public:
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);

    // Rounds to a number of decimals as a decimal formatter does: the shortest decimal text of
    // the float is rounded, halves away from zero (0.0005 gives 0.001, -2.5 with 0 gives -3).
    static float RoundHalfAwayFromZero(float value, int decimals);
};
