/*
 * Boots the start scene, the home scene and the scenes reached from it, then compares what the
 * screen shows with what the test backend has received. A test first puts the device's stores and
 * the backend into the state it needs, because the scene acts on them as it starts, and only then
 * boots and lets engine time run. Timed behaviour is bracketed by two checks, one just before the
 * expected moment and one just after. Where a request is involved, the test waits for its effect
 * or settles before it counts.
 */
#include <algorithm>
#include <cctype>

#include "foundation/Http/ZqReplyWrapper.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Controls.h"
#include "shell/HomeModeButton.h"
#include "tests/shell/HomeSceneFixture.h"
#include "tests/support/TutorialProbe.h"

namespace {

class HomeSceneTest : public HomeSceneFixture {};

TEST_F(HomeSceneTest, FirstSceneFillsTheBarToOneHundredBeforeHomeOpens) {
    ASSERT_TRUE(driver.boot("TheFirstScene"));
    EXPECT_EQ(driver.text("Canvas/VersionText"), "v1.0.0");
    auto* bar = driver.object("Canvas/Loading/LoadingBar")->getComponent<ui::Slider>();
    // Stops just short of the 1 s start delay, so the bar must still be empty.
    driver.seconds(0.9f);
    EXPECT_EQ(bar->value(), 0);
    float highest = 0;
    float homeAt = 0;
    // Time is counted from the 0.9 s already spent. The bar is read before each frame, so `homeAt`
    // ends as the time of the last frame before Home became active. The limit of 6 s ends the loop
    // when Home never opens, and the scene check after it then fails.
    for (float t = 0.9f; t < 6 && driver.engine().activeSceneName() != "Home"; t += 1 / 60.f) {
        highest = std::max(highest, bar->value());
        homeAt = t;
        driver.frames(1);
    }
    EXPECT_EQ(highest, 100);
    ASSERT_EQ(driver.engine().activeSceneName(), "Home");
    // 1 s delay, 101 ticks of 0.02 s, then the fade's first half of 1 s.
    EXPECT_GT(homeAt, 3.8f);
    // The parts add up to 1 + 2.02 + 1 = 4.02 s, and the window around that leaves room for frame
    // rounding.
    EXPECT_LT(homeAt, 4.4f);
}

// The stores are left as the fixture made them, without `notFirstRun()`, so the missing machine
// code is what marks this as a first run.
TEST_F(HomeSceneTest, AFirstRunMakesTheMachineCodeReportsItAndOffersTheQuestionnaire) {
    ASSERT_TRUE(bootHome());
    const std::string code = CacheDataUser::Instance().getMachineCode();
    // The device's identifier, "*-*", and a GUID in its 36-character lower-case form.
    ASSERT_EQ(code.size(), 64u + 3u + 36u) << code;
    EXPECT_EQ(code.substr(64, 3), "*-*");
    // The GUID starts after the 64 characters of the identifier and the 3 of the separator, at
    // offset 67.
    const std::string guid = code.substr(67);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        // Dashes at 8, 13, 18 and 23 split the 32 hex digits into groups of 8, 4, 4, 4 and 12.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_TRUE(dash ? guid[i] == '-' : std::isxdigit(guid[i]) && !std::isupper(guid[i]))
            << guid;
    }
    EXPECT_EQ(code.substr(0, 64), identity.uniqueIdentifier());
    // The report travels to the backend asynchronously, so its arrival is awaited before entry 0
    // is read.
    ASSERT_TRUE(waitFor([&] { return received("/mvapi/member/addFirstOpenAppLog") == 1; }));
    EXPECT_EQ(
        backend.received("/mvapi/member/addFirstOpenAppLog")[0].field("deviceUniqueIdentifier"),
        code);
    ASSERT_EQ(analytics.starts().size(), 2u);
    EXPECT_EQ(analytics.starts()[0].service, "crash-report");
    EXPECT_EQ(analytics.starts()[1].service, "analytics");
    EXPECT_EQ(analytics.starts()[1].channel, CommonParams::kStatlyChannel);
    EXPECT_EQ(CommonParams::RunModel, ModelName::Home);
    EXPECT_EQ(driver.engine().targetFrameRate, 60);
    EXPECT_EQ(screen.sleepTimeout(), device::Screen::kNeverSleep);

    // Brackets the popup's delay: still absent after 0.8 s, present after 0.4 s more.
    driver.seconds(0.8f);
    EXPECT_EQ(popup("InformationCollectPopup"), nullptr);
    driver.seconds(0.4f);
    EXPECT_NE(popup("InformationCollectPopup"), nullptr);
    shoot("home-first-run");

    // The next home start makes no new code, reports nothing and offers nothing.
    ASSERT_TRUE(bootHome());
    // Longer than the 1.2 s in which the popup came up before, so its absence now is no matter of
    // timing.
    driver.seconds(1.5f);
    settle();
    EXPECT_EQ(CacheDataUser::Instance().getMachineCode(), code);
    EXPECT_EQ(received("/mvapi/member/addFirstOpenAppLog"), 1u);
    EXPECT_EQ(popup("InformationCollectPopup"), nullptr);
}

// The machine code is still missing here, so this counts as a first run. Only the stored counter
// differs from the test above, which makes the counter the reason for the popup's absence.
TEST_F(HomeSceneTest, AnAnsweredQuestionnaireIsNotOfferedOnAFirstRun) {
    CacheDataOther::Instance().setCacheInt(
        CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES, 1);
    ASSERT_TRUE(bootHome());
    driver.seconds(1.5f);
    EXPECT_FALSE(CacheDataUser::Instance().getMachineCode().empty());
    EXPECT_EQ(popup("InformationCollectPopup"), nullptr);
}

TEST_F(HomeSceneTest, ModeButtonsOpenTheModesThisBuildHasAndOtherwiseSayComingSoon) {
    notFirstRun();
    for (const char* mode : {"Single", "Stave", "Song", "Course", "Chord", "Rhythm"}) {
        SCOPED_TRACE(mode);
        // The expectation follows the scenes registered with the engine, so the test holds for a
        // mode whether or not its scene exists.
        const bool built = driver.engine().hasScene(mode);
        // Home is booted anew in each pass, because a mode that has its scene leaves Home.
        ASSERT_TRUE(bootHome());
        const std::string button = std::string("Canvas/") + mode + "Button";
        EXPECT_EQ(driver.active(button + "/Lock"), !built);
        ASSERT_TRUE(driver.click(button));
        driver.frames(1);
        EXPECT_EQ(driver.active("Canvas/MessageToast"), !built);
        if (!built) {
            EXPECT_EQ(driver.text("Canvas/MessageToast/ToastText"), HomeModeButton::kComingSoon);
            shoot("home-coming-soon");
            // Outlasts the toast, which must go by itself and leave Home open.
            driver.seconds(2.5f);
            EXPECT_FALSE(driver.active("Canvas/MessageToast"));
            EXPECT_EQ(driver.engine().activeSceneName(), "Home");
        } else {
            // Longer than the fade's first half of 1 s, at whose end the scene changes.
            driver.seconds(1.2f);
            EXPECT_EQ(driver.engine().activeSceneName(), mode);
            // The fade ends before the next press.
            driver.seconds(1.2f);
        }
    }
}

TEST_F(HomeSceneTest, BackKeyAsksBeforeQuittingAndNoHidesTheQuestion) {
    notFirstRun();
    ASSERT_TRUE(bootHome());
    EXPECT_FALSE(driver.active("Canvas/ExitConfirmPopup"));
    driver.pressBack();
    driver.frames(1);
    ASSERT_TRUE(driver.active("Canvas/ExitConfirmPopup"));
    ASSERT_TRUE(driver.click("Canvas/ExitConfirmPopup/Window/Panel/NoButton"));
    // The popup closes with a short delay: it is still there after 0.05 s and gone after 0.15 s in
    // all.
    driver.seconds(0.05f);
    EXPECT_TRUE(driver.active("Canvas/ExitConfirmPopup"));
    driver.seconds(0.1f);
    EXPECT_FALSE(driver.active("Canvas/ExitConfirmPopup"));
    EXPECT_FALSE(driver.engine().quitRequested());

    // The question must come up again after a No, and only the Yes sets the quit request.
    driver.pressBack();
    driver.frames(1);
    ASSERT_TRUE(driver.click("Canvas/ExitConfirmPopup/Window/Panel/YesButton"));
    EXPECT_TRUE(driver.engine().quitRequested());
}

TEST_F(HomeSceneTest, TheGuideButtonWalksThroughTheNameTheSignInAndTheProfileEachTime) {
    notFirstRun();
    ASSERT_TRUE(bootHome());
    testing_support::TutorialProbe tutorial(driver);
    // Gives the tutorial time to open by itself, which it must not do on an installation that has
    // run before.
    driver.seconds(1.5f);
    EXPECT_FALSE(tutorial.shown());
    // The second pass proves that a finished walk leaves nothing behind: the button starts again
    // at the first step. Pictures are taken in the first pass only.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(driver.click("Canvas/TutorialButton"));
        ASSERT_TRUE(tutorial.shown());
        EXPECT_NE(tutorial.text().find("新手引导"), std::string::npos);
        EXPECT_TRUE(tutorial.highlights("Name Text", "CircleMask"));
        EXPECT_TRUE(driver.active("Canvas/TutorialPanel/FingerBox"));
        if (time == 0) {
            shoot("home-tutorial-1");
        }
        ASSERT_TRUE(tutorial.next());
        EXPECT_NE(tutorial.text().find("两种第三方账户登录"), std::string::npos);
        EXPECT_TRUE(tutorial.highlights("White Background"));
        EXPECT_TRUE(tutorial.highlights("Canvas/User Agreement"));
        // The circle of the first step must be gone here, as this step highlights its objects
        // without one. The third step brings the circle back but not the finger.
        EXPECT_FALSE(driver.active("Canvas/TutorialPanel/CircleMask"));
        if (time == 0) {
            shoot("home-tutorial-2");
        }
        ASSERT_TRUE(tutorial.next());
        EXPECT_EQ(tutorial.text(),
                  "上面是个人中心，登录账户后可以查看历史训练数据、总分数、正确率、"
                  "六维数据图等有用的训练信息。");
        EXPECT_TRUE(tutorial.highlights("Info Button", "CircleMask"));
        EXPECT_TRUE(tutorial.highlights("Canvas/Profile Button", "CircleMask"));
        EXPECT_FALSE(driver.active("Canvas/TutorialPanel/FingerBox"));
        if (time == 0) {
            shoot("home-tutorial-3");
        }
        // The walk has three steps, so the third `next()` closes it.
        ASSERT_TRUE(tutorial.next());
        EXPECT_FALSE(tutorial.shown());
    }
}

TEST_F(HomeSceneTest, BackKeyInTheStaveSceneGoesHome) {
    notFirstRun();
    ASSERT_TRUE(bootHome());
    ASSERT_TRUE(driver.boot("Stave"));
    // Lets the scene change finish before the key is pressed.
    driver.seconds(1.2f);
    driver.pressBack();
    driver.seconds(1.5f);
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
    EXPECT_TRUE(driver.active("Canvas/StaveButton"));
}

// The first poll goes out about 1 s after the scene starts, hence no request right after the boot
// and one after 1.1 s. Further polls follow every 10 s.
TEST_F(HomeSceneTest, MessagePollShowsTheBadgeForNewMessagesEveryTenSeconds) {
    notFirstRun();
    backend.setNewMessageCount(3);
    ASSERT_TRUE(bootHome());
    auto* animator = driver.object("Canvas/Message Button")->getComponent<engine::Animator>();
    EXPECT_EQ(received("/mvapi/mvFeedback/newCountNoLogin"), 0u);
    driver.seconds(1.1f);
    ASSERT_TRUE(waitFor([&] { return driver.active("Canvas/Message Button/Badge"); }));
    EXPECT_EQ(driver.text("Canvas/Message Button/Badge/Count Text"), "3");
    EXPECT_TRUE(animator->getBool("Is New Message"));
    EXPECT_EQ(received("/mvapi/mvFeedback/newCountNoLogin"), 1u);

    // A failed poll changes nothing; a count of 0 hides the badge.
    backend.inject(backend::TestBackend::Fault::HttpError, "/mvapi/mvFeedback/newCountNoLogin", 1);
    // One poll period passes in each of these waits. The failing poll leaves the 3 on the badge,
    // and the next one brings the 0 that hides it.
    driver.seconds(10);
    settle();
    EXPECT_TRUE(driver.active("Canvas/Message Button/Badge"));
    backend.setNewMessageCount(0);
    driver.seconds(10);
    settle();
    EXPECT_FALSE(driver.active("Canvas/Message Button/Badge"));
    EXPECT_FALSE(animator->getBool("Is New Message"));
    // The first poll, the failed one and the one that brought 0 make three. The failed poll counts
    // as well, since the backend records a request even when it answers with an error.
    EXPECT_EQ(received("/mvapi/mvFeedback/newCountNoLogin"), 3u);

    // The message button clears the badge.
    backend.setNewMessageCount(2);
    driver.seconds(10);
    ASSERT_TRUE(waitFor([&] { return driver.active("Canvas/Message Button/Badge"); }));
    // The badge must go at the click itself: the backend still reports 2, so a further poll could
    // not have hidden it.
    ASSERT_TRUE(driver.click("Canvas/Message Button"));
    EXPECT_FALSE(driver.active("Canvas/Message Button/Badge"));
    EXPECT_FALSE(animator->getBool("Is New Message"));
}

TEST_F(HomeSceneTest, APollThatIsStillUnansweredIsNotAskedAgain) {
    notFirstRun();
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/mvFeedback/newCountNoLogin", 1);
    ASSERT_TRUE(bootHome());
    driver.seconds(1.1f);
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    // Spans two poll periods. Without the check for a running request, two more would have reached
    // the backend.
    driver.seconds(20);
    EXPECT_EQ(received("/mvapi/mvFeedback/newCountNoLogin"), 1u);
    EXPECT_EQ(backend.stalledCount(), 1u);
    backend.releaseStalled();
    settle();
    // Once the held answer is delivered, polling must resume at the next period; a poll still
    // marked as running would stop it for good.
    driver.seconds(10);
    EXPECT_TRUE(waitFor([&] { return received("/mvapi/mvFeedback/newCountNoLogin") >= 2; }));
}

}  // namespace
