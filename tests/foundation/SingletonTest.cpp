/*
 * Checks that a singleton is created once and can be reset between tests, and that the shared
 * parameters hold the expected texts and tables. Instances outlast a single test, so ResetForTests
 * is used to keep one test's values out of another.
 */
#include <gtest/gtest.h>

#include "foundation/Util/BaseSingletonManager.h"
#include "foundation/Util/CommonParams.h"

namespace {

class Counter : public BaseSingletonManager<Counter> {
  public:
    int value = 0;

  private:
    friend class BaseSingletonManager<Counter>;
    // The constructor is private and the base is a friend, so other code has to go through
    // Instance.
    Counter() = default;
};

TEST(SingletonTest, InstanceIsMadeOnceAndResetOnlyForTests) {
    Counter::ResetForTests();
    Counter& first = Counter::Instance();
    first.value = 7;
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::Instance().value, 7);

    Counter::ResetForTests();
    // The 7 is gone, so the reset led to a new object with its default value.
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST(SingletonTest, CommonParamsHoldsTheScoreTextAndTheLetters) {
    CommonParams::ResetForTests();
    CommonParams& params = CommonParams::Instance();
    EXPECT_EQ(params.xmlText, "");
    params.xmlText = "<score-partwise/>";
    params.ClearXmlText();
    EXPECT_EQ(params.xmlText, "");
    EXPECT_EQ(CommonParams::PITCH_NAME.front(), "C");
    EXPECT_EQ(CommonParams::PITCH_NAME.back(), "B");
}

}  // namespace

TEST(SingletonTest, CommonParamsTablesOfKeysAndTheStoreChannel) {
    const auto& steps = CommonParams::freeStep;
    EXPECT_EQ(steps.front(), "A0");
    // A0 and B0 come first, then three octaves of seven white keys from C1: 2 + 21 = 23 entries
    // lie before C4.
    EXPECT_EQ(steps[23], "C4");  // middle C is the 24th white key
    EXPECT_EQ(steps.back(), "C8");
    auto& params = CommonParams::Instance();
    EXPECT_EQ(params.GetStatlyChannel(), "OPPO应用商店");
    EXPECT_EQ(params.statlyChannel, "OPPO应用商店");
    CommonParams::ResetForTests();
}
