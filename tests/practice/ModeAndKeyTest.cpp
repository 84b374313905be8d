/*
 * Checks that a mode-and-key text of four fields survives parsing and writing, and that malformed
 * or out-of-range text falls back to the default.
 */
#include <gtest/gtest.h>

#include "score/ModeAndKey.h"

namespace {

TEST(ModeAndKeyTest, ReadsAndWritesFourFields) {
    const auto g = ModeAndKey::Parse("01|G|4|1");
    ASSERT_TRUE(g);
    // G is fifth from C, so index 4; its signature is one sharp.
    EXPECT_EQ(g->key, "G");
    EXPECT_EQ(g->keySH, 4);
    EXPECT_EQ(g->keyScale, 1);
    EXPECT_EQ(g->ToString(), "01|G|4|1");
    EXPECT_EQ(ModeAndKey::ParseOrDefault("01|D$|1|-5").ToString(), "01|D$|1|-5");
}

TEST(ModeAndKeyTest, AnythingElseReadsAsTheDefault) {
    for (const char* bad :
         {"", "01|C|0", "01|C|0|0|1", "1|C|0|0", "0a|C|0|0", "01|H|0|0", "01|Cb|0|0", "01||0|0",
          "01|C|7|0", "01|C|-1|0", "01|C|0|8", "01|C|x|0", "01|C|0| 1", "01|C|0|99999999999"})
        EXPECT_EQ(ModeAndKey::ParseOrDefault(bad).ToString(), ModeAndKey::DEFAULT) << bad;
}

}  // namespace
