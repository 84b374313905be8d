/*
 * Drives the combo counters through EventManager events in a booted scene and checks score, combo,
 * bar and score text as time passes. A shared fixture builds the scene for either controller type.
 * The single-note fixture adds listeners that record the events its controller raises for the
 * reward effects. Results are read from the controller, from the run counters and, for the drill,
 * from SingleModel. Timing carries most of the cases: a combo lasts two seconds after the latest
 * right answer, and the displayed score rolls up to the real one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "Single/SingleModel.h"
#include "foundation/Manager/EventManager.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ScoreComboController.h"
#include "score/ScoreComboSingleController.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

// A scene with one combo counter of type Controller and its score text, combo label and bar.
template <class Controller>
class ComboSceneTest : public ::testing::Test {
  protected:
    ComboSceneTest() {
        // EventManager is static, so its listeners can outlive a scene. They are cleared before
        // the controller subscribes and again at the end, when recorded handlers would point into
        // a dead fixture.
        EventManager::RemoveEventListener();
        driver.engine().registerScene("Combo", [](engine::Engine& e) {
            engine::GameObject& combo = e.create("Combo");
            auto& c = combo.addComponent<Controller>();
            c.scoreText =
                e.create("Score", &combo.transform()).addComponent<ui::Text>().handle<ui::Text>();
            c.comboText =
                e.create("Label", &combo.transform()).addComponent<ui::Text>().handle<ui::Text>();
            c.comboImg =
                e.create("Bar", &combo.transform()).addComponent<ui::Image>().handle<ui::Image>();
        });
        EXPECT_TRUE(driver.boot("Combo"));
        controller = driver.object("Combo")->template getComponent<Controller>();
    }
    ~ComboSceneTest() override { EventManager::RemoveEventListener(); }
    void Right() { EventManager::TriggerEvent(EventType::RightNoteSingle); }
    // The fill is the share of the two seconds still left.
    float Fill() { return driver.object("Combo/Bar")->getComponent<ui::Image>()->fillAmount; }

    PracticeStores stores;
    testing_support::SceneDriver driver;
    Controller* controller = nullptr;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
};

using ScoreComboControllerTest = ComboSceneTest<ScoreComboController>;

TEST_F(ScoreComboControllerTest, TheBarRunsDownAndStartsAgainWithEachAnswer) {
    EXPECT_FALSE(driver.active("Combo/Bar"));
    Right();
    // One of the two seconds has passed, so half the bar is left.
    driver.seconds(1.0f);
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    Right();
    driver.frames(2);
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_EQ(controller->comboCount(), 2);
    // Together with the two frames this is just over 1.5 s since the second answer. Had that
    // answer not restarted the bar, it would be gone by now.
    driver.seconds(1.5f);
    EXPECT_TRUE(driver.active("Combo/Bar"));
    driver.seconds(0.7f);  // 2 s after the last answer
    EXPECT_FALSE(driver.active("Combo/Bar"));
    EXPECT_EQ(controller->comboCount(), 0);
    // The live combo is back to 0, but the run's counter keeps the 2 that was reached for the
    // result popup.
    EXPECT_EQ(flow.comboNumber, 2);
    // No countdown may be left running once the bar is gone.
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
    // A clear writes a plain 0, while the roll-up writes four digits, so the text shows which of
    // the two wrote last.
    EXPECT_EQ(driver.text("Combo/Score"), "0");
}

TEST_F(ScoreComboControllerTest, AClearWhileTheScoreRollsUpStaysCleared) {
    Right();
    Right();
    driver.seconds(0.5f);  // the display is on its way up
    ASSERT_NE(driver.text("Combo/Score"), "0000");
    EventManager::TriggerEvent(EventType::ClearSingle);
    // Waits beyond the time the interrupted roll would have needed. If it were still running, it
    // would overwrite the cleared text.
    driver.seconds(3);  // past the end of the roll
    EXPECT_EQ(driver.text("Combo/Score"), "0");
    // The next answer rolls up from nothing.
    Right();
    driver.seconds(3);
    std::string expected = std::to_string(controller->score());
    // Pads to four digits: a score of 36 gets two zeros and becomes 0036. The min keeps the
    // unsigned subtraction from wrapping for scores longer than four digits.
    expected.insert(0, 4 - std::min<std::size_t>(4, expected.size()), '0');
    EXPECT_EQ(driver.text("Combo/Score"), expected);
}

TEST_F(ScoreComboControllerTest, DestroyingItUnsubscribesItsListeners) {
    driver.engine().destroy(*driver.object("Combo"));
    driver.frames(1);
    // The events are raised after the object is gone. A listener left behind would run on a
    // destroyed component or change the counters.
    Right();
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_EQ(flow.levelFinalScore, 0);
    EXPECT_EQ(flow.comboNumber, 0);
}

// The drill's counter, with the events it raises for the reward effects recorded.
class ScoreComboSingleControllerTest : public ComboSceneTest<ScoreComboSingleController> {
  protected:
    // The base constructor has already cleared the listeners and booted the scene, so the
    // recorders added here are not wiped again.
    ScoreComboSingleControllerTest() {
        for (EventType type : {EventType::SecondDGMoveIn, EventType::SecondDGMoveOut,
                               EventType::ShowScoreText, EventType::ShowTransitionBox}) {
            handlers.emplace_back([this, type](const EventData& d) {
                raised.push_back(type);
                // The pointer form of any_cast yields null for another type, so one handler serves
                // all four events: the score struct fills lastScoreText and an int goes to
                // transitions.
                if (const auto* data =
                        std::any_cast<ScoreComboSingleController::ScoreTextData>(&d.data))
                    lastScoreText = *data;
                if (const int* combo = std::any_cast<int>(&d.data))
                    transitions.push_back(*combo);
            });
            EventManager::AddEventListener(type, handlers.back());
        }
    }
    // Right answers 0.5 s apart, each with the bubble's name as the event's payload.
    void Answers(int count) {
        for (int i = 0; i < count; ++i) {
            EventManager::TriggerEvent(EventType::RightNoteSingle, std::string("C4*B#3*"));
            // Half a second keeps the combo well within its two seconds, and it leaves 0.5 s
            // elapsed after the last answer, which later checks count on.
            driver.seconds(0.5f);
        }
    }
    int Raised(EventType type) const { return std::ranges::count(raised, type); }

    SingleModel& model = SingleModel::Instance();
    std::vector<EventManager::EventHandler> handlers;
    std::vector<EventType> raised;
    std::vector<int> transitions;
    ScoreComboSingleController::ScoreTextData lastScoreText{};
};

TEST_F(ScoreComboSingleControllerTest, EachAnswerIsWorthTheRulesPointsOnce) {
    driver.seconds(3);
    Answers(1);
    EXPECT_EQ(controller->score(), 10);
    Answers(2);
    EXPECT_EQ(controller->score(), 36);  // 10 + 13 + 13
    // oneScore holds the points of the latest answer, not the sum.
    EXPECT_FLOAT_EQ(controller->oneScore, 13);
    EXPECT_EQ(flow.levelFinalScore, 36);
    EXPECT_EQ(model.rightNumber, 3);
    EXPECT_EQ(flow.comboNumber, 3);
    // Lets the roll-up finish, so the text matches the score.
    driver.seconds(3);
    EXPECT_EQ(driver.text("Combo/Score"), "0036");
}

TEST_F(ScoreComboSingleControllerTest, TheRewardComboHandsTheDisplayToTheRewardEffects) {
    driver.seconds(3);
    Answers(9);
    EXPECT_EQ(Raised(EventType::SecondDGMoveIn), 0);
    EXPECT_TRUE(driver.active("Combo/Label"));
    // The tenth answer reaches the reward combo. The label hides because ShowScoreText now carries
    // the score to the effects.
    Answers(1);
    EXPECT_EQ(Raised(EventType::SecondDGMoveIn), 1);
    EXPECT_EQ(Raised(EventType::ShowScoreText), 1);
    EXPECT_EQ(lastScoreText.comboCount, 10);
    EXPECT_EQ(std::any_cast<std::string>(lastScoreText.rightNote), "C4*B#3*");
    EXPECT_FLOAT_EQ(lastScoreText.toScore, static_cast<float>(controller->score()));
    EXPECT_FLOAT_EQ(lastScoreText.oneScore, 20);
    EXPECT_FALSE(driver.active("Combo/Label"));
    // The combo goes on to 40. The move-in is not raised again, and a transition comes at each
    // further ten, but none at 10 itself.
    Answers(30);
    EXPECT_EQ(Raised(EventType::SecondDGMoveIn), 1);
    EXPECT_EQ(transitions, (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(Raised(EventType::SecondDGMoveOut), 0);
}

TEST_F(ScoreComboSingleControllerTest, ARewardComboSetInTheModelCountsFromThere) {
    // Set after the scene has booted, so the controller must read the number when answers arrive
    // and not keep a copy from its start.
    model.inSecondBGComboNumber = 5;
    driver.seconds(3);
    Answers(5);
    EXPECT_EQ(Raised(EventType::SecondDGMoveIn), 1);
}

TEST_F(ScoreComboSingleControllerTest, AWrongKeyCountsAndEndsTheReward) {
    driver.seconds(3);
    Answers(3);
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    EXPECT_EQ(model.errorNumber, 2);
    EXPECT_EQ(model.errorComboNumber, 2);
    // Each wrong key raises the move-out, although three answers never reached the reward.
    EXPECT_EQ(Raised(EventType::SecondDGMoveOut), 2);
    EXPECT_EQ(controller->comboCount(), 0);
    EXPECT_EQ(flow.comboNumber, 3);
    Answers(1);
    // A right answer ends the row of errors; the total in errorNumber is a separate count.
    EXPECT_EQ(model.errorComboNumber, 0);
    // noteBegin is the time of the latest right answer, and Answers let 0.5 s pass after raising
    // it.
    EXPECT_FLOAT_EQ(model.noteBegin, static_cast<float>(driver.engine().time().time) - 0.5f);
}

TEST_F(ScoreComboSingleControllerTest, APauseKeepsTheComboAlive) {
    driver.seconds(3);
    Answers(2);  // the last answer was 0.5 s ago
    model.isPause = true;
    // Longer than a whole combo, so it would end here if the pause were counted.
    driver.seconds(5);
    model.isPause = false;
    // 0.5 s before the pause and 1.5 s after it bring the bar to the very end of its two seconds,
    // with the combo still counted.
    driver.seconds(1.5f);
    EXPECT_EQ(controller->comboCount(), 2);
    EXPECT_TRUE(driver.active("Combo/Bar"));
    // The bar goes on where it stood, with the time of the pause not counted.
    EXPECT_NEAR(Fill(), 0.0f, 0.05f);
    driver.seconds(0.3f);
    EXPECT_EQ(controller->comboCount(), 0);
    EXPECT_FALSE(driver.active("Combo/Bar"));
    // A combo that runs out raises the move-out just as a wrong key does.
    EXPECT_EQ(Raised(EventType::SecondDGMoveOut), 1);
}

TEST_F(ScoreComboSingleControllerTest, AClearEndsTheDrillsCountsButNotTheStudyTime) {
    driver.seconds(3);
    Answers(2);
    EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    flow.studyUseTime = 7;
    EventManager::TriggerEvent(EventType::ClearSingle);
    EXPECT_EQ(model.rightNumber, 0);
    EXPECT_EQ(model.errorNumber, 0);
    EXPECT_EQ(flow.comboNumber, 0);
    EXPECT_EQ(controller->score(), 0);
    // The plain counter sets the study time to 0 on the same event; the drill's counter leaves it
    // alone.
    EXPECT_FLOAT_EQ(flow.studyUseTime, 7);
}

}  // namespace
