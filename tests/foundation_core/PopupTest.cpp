/*
 * Drives popups through a running scene: an opener puts a copy of a template on the canvas with a
 * dimming background behind it, and closing the popup removes both after a delay. Popup is scaled
 * by an Animator, pauses the music and answers the opener's callback, while PopupControlScale
 * scales itself and leaves the music alone. The fixture swaps the reporter and the single mode
 * link for recorders, so answers, events and pauseClears show what left the popup. The waits are
 * chosen to fall during or after the animations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "foundation/Manager/AnimatedButton.h"
#include "foundation/Manager/CloseBG.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupControlScale.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SingleModeLink.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "tests/foundation_core/AppServices.h"
#include "tests/foundation_core/TestScenes.h"
#include "tests/support/SceneDriver.h"

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using test_scenes::panel;

namespace {

// A popup whose opening animation brings it to full size, with an input line and yes and no
// buttons, registered under the given template name.
void registerInputPopup(Engine& engine, const std::string& name) {
    // Built once and shared by the objects the template makes; the captured shared_ptr keeps it
    // alive as long as the template.
    auto controller = std::make_shared<engine::AnimatorController>();
    const auto scaleTo = [](float from, float to) {
        return engine::AnimationClip{0.1f, false, [from, to](GameObject& o, float t) {
                                         // Scale runs linearly over 0.1 s and is then held.
                                         // Opening gives 0.5 at 0.05 s, and at 0.12 s the min
                                         // keeps it at 1 where it would otherwise pass to 1.2.
                                         const float s =
                                             from + (to - from) * std::min(t / 0.1f, 1.f);
                                         o.transform().setLocalScale({s, s, 1});
                                     }};
    };
    controller->addState("Open", scaleTo(0, 1)).addState("Close", scaleTo(1, 0)).setDefault("Open");
    engine.registerTemplate(name, [controller, name](Engine& e) -> GameObject& {
        GameObject& root = e.create(name);
        root.transform().setRectSize({800, 600});
        root.addComponent<ui::Image>();
        root.addComponent<engine::Animator>().setController(controller);
        auto& popup = root.addComponent<Popup>();
        GameObject& input = panel(e, "Input", &root.transform(), {0, 100}, {600, 100});
        auto& field = input.addComponent<ui::InputField>();
        GameObject& text = e.create("Text", &input.transform());
        field.textComponent = &text.addComponent<ui::Text>();
        // The popup is given the field's text object, not the object that holds the field.
        popup.inputScenob = &text;
        panel(e, "Yes", &root.transform(), {-200, -200}, {200, 100})
            .addComponent<ui::Button>()
            .onClick.addListener([&popup] { popup.yesCloseCallBack(); });
        panel(e, "No", &root.transform(), {200, -200}, {200, 100})
            .addComponent<ui::Button>()
            .onClick.addListener([&popup] { popup.noCloseCallBack(); });
        return root;
    });
}

// A self-scaling popup with a panel twice the canvas height and a click catcher behind it.
void registerScaledPopup(Engine& engine) {
    engine.registerTemplate("ScaledPopup", [](Engine& e) -> GameObject& {
        GameObject& root = e.create("ScaledPopup");
        auto& popup = root.addComponent<PopupControlScale>();
        GameObject& closer = panel(e, "CloseBG", &root.transform(), {0, 0}, {100, 100});
        auto& closeBg = closer.addComponent<CloseBG>();
        closeBg.closeObject = &root;
        closer.addComponent<ui::Button>().onClick.addListener(
            [&closeBg] { closeBg.closeMyself(); });
        GameObject& shadow = panel(e, "Panel", &root.transform(), {0, 0}, {600, 3840});
        // The panel lies over the click catcher, so as a click target it would take the clicks
        // meant to close the popup.
        shadow.getComponent<ui::Image>()->raycastTarget = false;
        popup.popupShadow = &shadow;
        return root;
    });
}

class Popups : public ::testing::Test {
  protected:
    Popups() {
        previousReporter_ = StatlyManager::SetReporter(
            [this](const std::string& k, const std::string& v) { events.emplace_back(k, v); });
        // Both functions read the fixture at the time of the call, so a test can change
        // singleSource between two popups.
        previousLink_ =
            SingleModeLink::install({[this] { return singleSource; }, [this] { ++pauseClears; }});
        Engine& e = driver.engine();
        registerInputPopup(e, "InputPopup");
        registerInputPopup(e, "SettingsSingleScenePopup");
        registerScaledPopup(e);
        e.registerScene("Popups", [](Engine& e) {
            test_scenes::canvas(e);
            test_scenes::music(e, "theme");
            auto& opener = e.create("Opener").addComponent<PopupOpener>();
            opener.popupMatrice = "InputPopup";
            opener.confirmMatrice = "ScaledPopup";
        });
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(driver.boot("Popups"));
        opener = driver.object("Opener")->getComponent<PopupOpener>();
        opener->callBack = [this](bool yes, const std::string& text) {
            answers.emplace_back(yes, text);
        };
    }
    ~Popups() override {
        StatlyManager::SetReporter(std::move(previousReporter_));
        SingleModeLink::install(std::move(previousLink_));
    }

    // Looked up at each call and dereferenced unchecked, so a scene with music has to be loaded
    // first.
    audio::AudioSourceComponent& music() { return *BackgroundMusic::SceneSource(driver.engine()); }
    GameObject* canvasChild(const std::string& name) { return driver.object("Canvas/" + name); }

    // Declared before the driver, so the services are there before its engine and are destroyed
    // after it.
    AppServices services;
    testing_support::SceneDriver driver;
    PopupOpener* opener = nullptr;
    std::vector<std::pair<bool, std::string>> answers;
    std::vector<std::pair<std::string, std::string>> events;
    int singleSource = 1;
    int pauseClears = 0;

  private:
    StatlyManager::Reporter previousReporter_;
    SingleModeLink previousLink_;
};

TEST_F(Popups, OpenDimsBehindThePopupAndPausesTheMusic) {
    ASSERT_TRUE(music().isPlaying());
    opener->message = "hello";
    opener->OpenPopup();
    GameObject* popup = canvasChild("InputPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getComponent<Popup>()->message, "hello");
    EXPECT_FALSE(music().isPlaying());

    GameObject* background = canvasChild("PopupBackground");
    ASSERT_NE(background, nullptr);
    // The background is the sibling directly before the popup, so it covers the rest of the canvas
    // but not the popup itself.
    EXPECT_EQ(background->transform().siblingIndex() + 1, popup->transform().siblingIndex());
    EXPECT_EQ(background->transform().rectSize().y,
              driver.object("Canvas")->transform().rectSize().y);
    auto* image = background->getComponent<ui::Image>();
    // The dimming has two factors: the texture holds the final strength, 0.6 * 255 = 153, and the
    // image's alpha fades from 0 to 1 over it.
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_EQ(render::pixelAlpha(image->sprite->texture.at(0, 0)), 153u);  // 0.6 of the colour
    driver.seconds(0.2f);
    EXPECT_GT(image->alpha(), 0.2f);
    EXPECT_LT(image->alpha(), 1);
    driver.seconds(0.3f);
    EXPECT_EQ(image->alpha(), 1);
    // Opening an ordinary popup reports nothing, unlike the settings popup further down.
    EXPECT_TRUE(events.empty());
}

TEST_F(Popups, YesAnswersWithTheTypedTextThenThePopupGoes) {
    opener->OpenPopup();
    // Lets the 0.1 s opening clip finish, since the controls are still below full size before
    // that.
    driver.seconds(0.2f);
    // The click gives the field the focus, without which the typed text would not go into it.
    ASSERT_TRUE(driver.click("Canvas/InputPopup(Clone)/Input"));
    driver.type("小明");
    ASSERT_TRUE(driver.click("Canvas/InputPopup(Clone)/Yes"));
    // The answer is there right after the click, while the popup is still on the canvas playing
    // its closing clip.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, "小明"}}));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(pauseClears, 1);
    GameObject* popup = canvasChild("InputPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getComponent<engine::Animator>()->currentState(), "Close");

    auto* image = canvasChild("PopupBackground")->getComponent<ui::Image>();
    driver.seconds(0.25f);
    EXPECT_EQ(image->alpha(), 0);
    // The closing clip and the fade are both over by now, but the objects go later: they are still
    // here at 0.25 s and gone at 0.55 s.
    EXPECT_NE(canvasChild("InputPopup(Clone)"), nullptr);
    driver.seconds(0.3f);
    EXPECT_EQ(canvasChild("InputPopup(Clone)"), nullptr);
    EXPECT_EQ(canvasChild("PopupBackground"), nullptr);
}

TEST_F(Popups, NoAnswersFalseWithoutText) {
    opener->OpenPopup();
    driver.seconds(0.2f);
    ASSERT_TRUE(driver.click("Canvas/InputPopup(Clone)/Input"));
    driver.type("x");
    ASSERT_TRUE(driver.click("Canvas/InputPopup(Clone)/No"));
    // The typed "x" is dropped: a refusal carries an empty text whatever the field holds.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
}

TEST_F(Popups, TemplateSettingsCarryIntoLaterPopups) {
    // Set on the template's prototype and not on an open popup; closing the copy then leaves
    // pauseClears at 0, where the Yes test counted 1.
    driver.engine().prototype("InputPopup")->getComponent<Popup>()->setIsPauseBool = false;
    opener->OpenPopup();
    driver.object("Canvas/InputPopup(Clone)")->getComponent<Popup>()->noCloseCallBack();
    EXPECT_EQ(pauseClears, 0);
}

// The Single settings popup: reported when it opens; closing it while a real instrument is
// the input source leaves the music paused.
TEST_F(Popups, SingleSettingsPopupKeepsMusicSilentForARealInstrument) {
    opener->popupMatrice = "SettingsSingleScenePopup";
    // The order matters: the round with source 2 leaves the music paused, so the round with source
    // 1 shows that closing starts it again.
    for (const int source : {2, 1}) {
        singleSource = source;
        opener->OpenPopup();
        driver.object("Canvas/SettingsSingleScenePopup(Clone)")
            ->getComponent<Popup>()
            ->noCloseCallBack();
        EXPECT_EQ(music().isPlaying(), source == 1) << "source " << source;
        // Long enough for the closed popup to be removed, so the path in the next round finds the
        // new one.
        driver.seconds(0.6f);
    }
    const std::pair<std::string, std::string> opened{"single", "打开单音设置"};
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{opened, opened}));
}

TEST_F(Popups, ScaledPopupFitsATallPanelAndClosesFromItsBackground) {
    opener->OpenComfirmPopup();
    GameObject* popup = canvasChild("ScaledPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(music().isPlaying());  // a scaled popup leaves the music alone
    // The panel is 3840 high on a canvas of 1920, and 1920 / 3840 = 0.5.
    EXPECT_FLOAT_EQ(popup->getComponent<PopupControlScale>()->FittingScale(), 0.5f);
    driver.seconds(0.2f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.5f);
    // The template made it 100 by 100, so these sizes can only come from the popup resizing it.
    const Vec2 bg = driver.object("Canvas/ScaledPopup(Clone)/CloseBG")->transform().sizeDelta();
    EXPECT_GT(bg.x, 540);  // sized from the popup's scale when it started
    EXPECT_GT(bg.y, 960);

    ASSERT_TRUE(driver.click("Canvas/ScaledPopup(Clone)/CloseBG"));
    driver.seconds(0.2f);
    // Scaled to nothing but not yet destroyed, so the pointer taken above can still be read here;
    // it must not be used after the next wait.
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0);
    EXPECT_EQ(pauseClears, 0);
    driver.seconds(0.4f);
    EXPECT_EQ(canvasChild("ScaledPopup(Clone)"), nullptr);
    EXPECT_EQ(canvasChild("PopupBackground"), nullptr);
}

TEST_F(Popups, AnimatedButtonClicksAShortWhileAfterThePress) {
    GameObject& button =
        panel(driver.engine(), "Pressy", &driver.object("Canvas")->transform(), {0, 0}, {200, 200});
    auto& animated = button.addComponent<AnimatedButton>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Idle", {})
        .addState("Pressed", {})
        .addTransition("", "Pressed", "Pressed");
    controller->setDefault("Idle");
    button.addComponent<engine::Animator>().setController(controller);
    int clicks = 0;
    animated.onClick.addListener([&] { ++clicks; });
    driver.frames(1);

    // The pointer stays down until the click has been counted, so the click follows the press
    // after a delay of at most about 0.12 s and does not wait for the release.
    driver.engine().input().pointerDown({270, 480});
    driver.frames(1);
    EXPECT_EQ(button.getComponent<engine::Animator>()->currentState(), "Pressed");
    EXPECT_EQ(clicks, 0);
    driver.seconds(0.12f);
    EXPECT_EQ(clicks, 1);
    driver.engine().input().pointerUp({270, 480});

    animated.interactable = false;
    driver.engine().input().pointerDown({270, 480});
    driver.seconds(0.2f);
    // Still the one click from before: the earlier release added none, and neither did a press on
    // the disabled button.
    EXPECT_EQ(clicks, 1);
    driver.engine().input().pointerUp({270, 480});

    // the delayed click dies with its button
    animated.Press();
    driver.engine().destroy(button);
    driver.seconds(0.2f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
