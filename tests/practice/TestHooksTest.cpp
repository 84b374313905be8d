/*
 * Checks the developer hooks that hold chosen practice values while a scene runs, and a small
 * mover that compares fixed-step with per-frame movement. Each test boots an empty scene, adds the
 * component and steps single frames. The hooks take missing values from the shared parameters at
 * their start and then write their own back each frame, so a mode that resets its run is
 * overruled.
 */
#include <gtest/gtest.h>

#include "Chord/CommonParamsChord.h"
#include "platform/ui/Canvas.h"
#include "score/TestCamMove.h"
#include "score/TestChordControllerScript.h"
#include "score/TestSingleControllerScript.h"
#include "score/TestStaveControllerScript.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

class TestHooksTest : public ::testing::Test {
  protected:
    TestHooksTest() {
        driver.engine().registerScene("Hooked", [](engine::Engine&) {});
    }
    // The hook in use is kept in a static, which must not point into this scene once the driver is
    // destroyed.
    ~TestHooksTest() override { BaseTestControllerScript::ResetForTests(); }
    engine::GameObject& Canvas() {
        engine::GameObject& canvas = driver.engine().create("Canvas");
        canvas.addComponent<ui::Canvas>();
        return canvas;
    }

    PracticeStores stores;
    testing_support::SceneDriver driver;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
};

TEST_F(TestHooksTest, AStaveHookHoldsItsThresholdsForTheWholeScene) {
    ASSERT_TRUE(driver.boot("Hooked"));
    engine::GameObject& canvas = Canvas();
    engine::GameObject& view = driver.engine().create("TestView", &canvas.transform());
    view.setActive(false);
    auto& hook = canvas.addComponent<TestStaveControllerScript>();
    // Set before the first frame, so the start finds a value other than 0 and keeps it.
    hook.studyAccuracy = 70;
    hook.testView = view.handle();
    driver.frames(1);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FLOAT_EQ(hook.testAccuracy, 80);  // left at 0: taken at start
    EXPECT_EQ(BaseTestControllerScript::Instance(), &hook);
    flow.studyAccuracy = 85;  // a mode resetting its run
    flow.testAccuracy = 90;
    // One frame is enough for the hook to put 70 and 80 back over the values just set.
    driver.frames(1);
    EXPECT_FLOAT_EQ(flow.studyAccuracy, 70);
    EXPECT_FLOAT_EQ(flow.testAccuracy, 80);
}

TEST_F(TestHooksTest, ASingleHookSetsTheRewardCombo) {
    ASSERT_TRUE(driver.boot("Hooked"));
    SingleModel& model = SingleModel::Instance();
    auto& hook = Canvas().addComponent<TestSingleControllerScript>();
    hook.comboNumber = 5;
    driver.frames(1);
    EXPECT_EQ(model.inSecondBGComboNumber, 5);
    model.inSecondBGComboNumber = 10;
    driver.frames(1);
    EXPECT_EQ(model.inSecondBGComboNumber, 5);

    // Left at 0, the hook keeps the model's value.
    driver.engine().destroy(hook);
    // The destroyed hook has to be gone before the model changes, or it would write its 5 over the
    // 7.
    driver.frames(1);
    model.inSecondBGComboNumber = 7;
    auto& idle = Canvas().addComponent<TestSingleControllerScript>();
    // The first frame takes the 7 from the model, and the second shows that writing it back
    // changes nothing.
    driver.frames(2);
    EXPECT_EQ(idle.comboNumber, 7);
    EXPECT_EQ(model.inSecondBGComboNumber, 7);
}

TEST_F(TestHooksTest, AChordHookTakesTheRunsValuesAndHoldsTheScenesOwn) {
    ASSERT_TRUE(driver.boot("Hooked"));
    CommonParamsChord& chord = CommonParamsChord::Instance();
    auto& hook = Canvas().addComponent<TestChordControllerScript>();
    // Unlike the stave hook, a value set before the start is not kept here: 3 becomes 40.
    hook.studyCheckNumber = 3;  // the start takes the run's values over the scene's
    driver.frames(1);
    EXPECT_EQ(hook.studyCheckNumber, 40);
    EXPECT_FLOAT_EQ(hook.studyAccuracy, 85);
    EXPECT_FALSE(hook.isShowStartExamButtionBool);
    // A developer shortens the study phase while the scene runs.
    hook.studyCheckNumber = 5;
    hook.studyAccuracy = 50;
    hook.isShowStartExamButtionBool = true;
    flow.studyCheckNumber = 40;  // a run starting again
    driver.frames(1);
    EXPECT_EQ(flow.studyCheckNumber, 5);
    EXPECT_FLOAT_EQ(flow.studyAccuracy, 50);
    EXPECT_TRUE(chord.isShowStartExamButtionBool);
}

TEST_F(TestHooksTest, CamMoveComparesFixedStepAndFrameMovement) {
    ASSERT_TRUE(driver.boot("Hooked"));
    engine::GameObject& first = driver.engine().create("First");
    engine::GameObject& second = driver.engine().create("Second");
    auto& mover = driver.engine().create("Mover").addComponent<TestCamMove>();
    mover.testGame1 = first.handle();
    mover.testGame2 = second.handle();
    // 800 per second for half a second gives 400. The tolerance of 17 leaves room for one fixed
    // step, which is 16.
    driver.seconds(0.5f);
    // Both move at 800 per second, one in steps of 0.02 s, one per frame.
    EXPECT_NEAR(first.transform().localPosition().x, 400, 17);
    EXPECT_NEAR(second.transform().localPosition().x, 400, 17);
    // Past 1000 the frame mover turns back, and both go the other way.
    second.transform().setLocalPosition({1005, 0, 0});
    driver.frames(1);
    // The turn and the first step back happen within the same frame. Placing the object at 1005
    // saves waiting the 1.25 s it would need to reach 1000.
    EXPECT_LT(mover.moveX, 0);
    EXPECT_LT(second.transform().localPosition().x, 1005);
}

}  // namespace
