#include <gtest/gtest.h>

#include "foundation/Manager/EventManager.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ScoreComboController.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

class ScoreComboControllerTest : public ::testing::Test {
  protected:
    ScoreComboControllerTest() {
        EventManager::RemoveEventListener();
        driver.engine().registerScene("Combo", [](engine::Engine& e) {
            engine::GameObject& combo = e.create("Combo");
            auto& c = combo.addComponent<ScoreComboController>();
            c.scoreText =
                e.create("Score", &combo.transform()).addComponent<ui::Text>().handle<ui::Text>();
            c.comboText =
                e.create("Label", &combo.transform()).addComponent<ui::Text>().handle<ui::Text>();
            c.comboImg =
                e.create("Bar", &combo.transform()).addComponent<ui::Image>().handle<ui::Image>();
        });
        EXPECT_TRUE(driver.boot("Combo"));
        controller = driver.object("Combo")->getComponent<ScoreComboController>();
    }
    ~ScoreComboControllerTest() override { EventManager::RemoveEventListener(); }
    void Right() { EventManager::TriggerEvent(EventType::RightNoteSingle); }
    float Fill() { return driver.object("Combo/Bar")->getComponent<ui::Image>()->fillAmount; }

    PracticeStores stores;
    testing_support::SceneDriver driver;
    ScoreComboController* controller = nullptr;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
};

TEST_F(ScoreComboControllerTest, TheBarRunsDownAndStartsAgainWithEachAnswer) {
    EXPECT_FALSE(driver.active("Combo/Bar"));
    Right();
    driver.seconds(1.0f);
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    Right();
    driver.frames(2);
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_EQ(controller->comboCount(), 2);
    driver.seconds(1.5f);
    EXPECT_TRUE(driver.active("Combo/Bar"));
    driver.seconds(0.7f);  // 2 s after the last answer
    EXPECT_FALSE(driver.active("Combo/Bar"));
    EXPECT_EQ(controller->comboCount(), 0);
    EXPECT_EQ(flow.comboNumber, 2);
    EXPECT_EQ(driver.engine().routineCount(), 0u);
}

TEST_F(ScoreComboControllerTest, AWrongAnswerEndsTheComboAndAClearEndsTheRun) {
    driver.seconds(5);
    Right();
    Right();
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EXPECT_FALSE(driver.active("Combo/Label"));
    EXPECT_EQ(flow.comboNumber, 2);
    Right();
    EXPECT_EQ(controller->comboCount(), 1);
    flow.studyUseTime = 12;
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_EQ(flow.comboNumber, 0);
    EXPECT_EQ(flow.levelFinalScore, 0);
    EXPECT_FLOAT_EQ(flow.studyUseTime, 0);
    EXPECT_EQ(controller->score(), 0);
    EXPECT_EQ(driver.text("Combo/Score"), "0");
}

TEST_F(ScoreComboControllerTest, DestroyingItUnsubscribesItsListeners) {
    driver.engine().destroy(*driver.object("Combo"));
    driver.frames(1);
    Right();
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_EQ(flow.levelFinalScore, 0);
    EXPECT_EQ(flow.comboNumber, 0);
}

}  // namespace
