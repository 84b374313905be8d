/*
 * Checks the static tables and lookups of KeyboardLayout: key names, black key positions and the
 * clip a pressed key plays for the bubbles on screen.
 */
#include <gtest/gtest.h>

#include "score/KeyboardLayout.h"

namespace {

TEST(KeyboardLayoutTest, ThePianosKeys) {
    const auto& white = KeyboardLayout::fullStep88();
    const auto& black = KeyboardLayout::halfStep88();
    ASSERT_EQ(white.size(), 52u);
    ASSERT_EQ(black.size(), 36u);
    EXPECT_EQ(white.front(), "A0");
    EXPECT_EQ(white[2], "C1");
    EXPECT_EQ(white.back(), "C8");
    EXPECT_EQ(black.front(), "A#0");
    EXPECT_EQ(black[1], "C#1");
    EXPECT_EQ(black.back(), "A#7");
}

// Neighbouring black keys are 42 apart, or 84 where two white keys meet without a black one. From
// A#0 at 30 to C#1 is such a gap, giving 114; C#1 to A#1 is three plain steps and one gap, 114 +
// 210 = 324.
TEST(KeyboardLayoutTest, BlackKeysOfTheBoardFollowTheGapPattern) {
    EXPECT_FLOAT_EQ(KeyboardLayout::BlackKeyX88(0), 30);
    EXPECT_FLOAT_EQ(KeyboardLayout::BlackKeyX88(1), 114);
    EXPECT_FLOAT_EQ(KeyboardLayout::BlackKeyX88(5), 324);
    EXPECT_FLOAT_EQ(KeyboardLayout::BlackKeyX88(7), 450);
}

TEST(KeyboardLayoutTest, AKeyPlaysTheSharpSpellingOfTheMatchingBubble) {
    using Names = std::vector<std::string>;
    const struct {
        const char* key;
        Names bubbles;
        const char* clip;
    } cases[] = {
        {"C", {"C4*B#3*"}, "Audio/88/C4"},
        {"D", {"C4*B#3*"}, "Audio/single-miss"},
        {"C#", {"D$4*C#4*"}, "Audio/88/C#4"},
        {"C", {"C#4*D$4*"}, "Audio/single-miss"},  // "C*" is no part of "C#*D$*"
        {"E", {"E3*", "E5*"}, "Audio/88/E5"},      // the later bubble wins
        {"F", {"E#4*F4*"}, "Audio/88/F4"},         // "E#" is never played
        {"C#", {"C#8*D$8*"}, "Audio/single-miss"},
        {"", {"C4*"}, "Audio/single-miss"},
        {"C", {}, "Audio/single-miss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardLayout::PressClip(c.key, c.bubbles), c.clip) << c.key;
}

}  // namespace
