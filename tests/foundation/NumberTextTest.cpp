/*
 * Checks strict reading of numbers from text and rounding to a number of decimals. The parsers
 * accept a text only as a whole and otherwise return no value, so a caller can tell bad input from
 * a real zero.
 */
#include "foundation/Util/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct FloatCase {
    std::string text;
    std::optional<float> expected;
};

TEST(NumberTextTest, ParseFloatTakesOnlyWholeFiniteNumbers) {
    // An exponent is accepted, but a leading plus or blank is not. 1e40 is well formed yet too
    // large for a float, so it is refused rather than turned into infinity.
    const FloatCase cases[] = {
        {"1", 1.0f},           {"0.5", 0.5f},         {"-2.25", -2.25f},     {"1e3", 1000.0f},
        {"", std::nullopt},    {" 1", std::nullopt},  {"1 ", std::nullopt},  {"1x", std::nullopt},
        {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e40", std::nullopt},
        {"+1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::ParseFloat(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(NumberTextTest, ParseIntTakesOnlyWholeIntegersInRange) {
    EXPECT_EQ(NumberText::ParseInt("12"), 12);
    EXPECT_EQ(NumberText::ParseInt("-3"), -3);
    // "1.0" is refused instead of being cut to 1, and the last text is beyond the range of a
    // 32-bit int.
    for (const char* bad : {"", "1.0", "1 ", "x", "+1", "99999999999"}) {
        EXPECT_EQ(NumberText::ParseInt(bad), std::nullopt) << "text \"" << bad << "\"";
    }
}

TEST(NumberTextTest, RoundsTheDecimalValueHalvesAwayFromZero) {
    struct Case {
        float value;
        int decimals;
        float expected;
    };
    // Halves tell the rule apart from rounding to even: 2.5 gives 3 and not 2, and 0.125 gives
    // 0.13 and not 0.12. Negative values mirror the positive ones.
    const Case cases[] = {
        {0.0005f, 3, 0.001f}, {-0.0005f, 3, -0.001f}, {1.0f / 3, 3, 0.333f}, {2.0f / 3, 3, 0.667f},
        {2.5f, 0, 3.0f},      {-2.5f, 0, -3.0f},      {0.125f, 2, 0.13f},    {9.9995f, 3, 10.0f},
        {1.0f, 3, 1.0f},      {0.1234f, 3, 0.123f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(NumberText::RoundHalfAwayFromZero(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    }
}

}  // namespace
