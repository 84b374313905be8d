/*
 * Checks the home scene's mode buttons for a mode whose scene exists and for one whose scene does
 * not. The fixture registers "Built" and "Home" but no "Missing", boots Home and leaves the tests
 * to click. A missing mode shows a lock and a passing toast and stays on Home; an existing one
 * opens its scene once. HomeView keeps state outside the scene, so it is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Manager/SceneOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/HomeModeButton.h"
#include "shell/HomeView.h"
#include "shell/MessageToastController.h"
#include "tests/support/SceneDriver.h"

namespace {

using engine::Engine;
using engine::GameObject;

// A home with a button for a mode this build has ("Built") and one for a mode it lacks.
class HomeModeButtonTest : public ::testing::Test {
  protected:
    HomeModeButtonTest() {
        HomeView::ResetForTests();
        driver.engine().registerScene("Built", [this](Engine& e) {
            e.create("BuiltRoot");
            ++builtLoads;
        });
        driver.engine().registerScene("Home", [](Engine& e) {
            GameObject& canvas = e.create("Canvas");
            canvas.addComponent<ui::Canvas>();
            auto& view = canvas.addComponent<HomeView>();
            GameObject& toast = e.create("Toast", &canvas.transform());
            auto& controller = toast.addComponent<MessageToastController>();
            GameObject& text = e.create("Text", &toast.transform());
            text.addComponent<ui::Text>();
            controller.toastText = text.handle();
            // The view gets a handle to the toast while it is still active; it is then hidden and
            // appears only when a button asks for it.
            view.messageToast = controller.handle<MessageToastController>();
            toast.setActive(false);
            float x = -150;
            for (const char* scene : {"Built", "Missing"}) {
                GameObject& button = e.create(scene, &canvas.transform());
                button.transform().setSizeDelta({200, 100});
                button.transform().setAnchoredPosition({x, 0});
                // A distance of 300 between buttons 200 wide keeps them apart, so a click can hit
                // only the one it is meant for.
                x += 300;
                button.addComponent<ui::Image>();
                button.addComponent<SceneOpener>().scene = scene;
                auto& entry = button.addComponent<HomeModeButton>();
                entry.lockIcon = e.create("Lock", &button.transform()).handle();
                // The listener holds a handle and checks it on each click, because the button goes
                // away when its scene is replaced.
                button.addComponent<ui::Button>().onClick.addListener(
                    [ref = entry.handle<HomeModeButton>()] {
                        if (auto* live = ref.get()) {
                            live->OnClick();
                        }
                    });
            }
        });
        // ASSERT macros cannot be used in a constructor, so a failed boot marks the test as failed
        // but does not stop it.
        EXPECT_TRUE(driver.boot("Home"));
    }
    ~HomeModeButtonTest() override { HomeView::ResetForTests(); }

    // Declared before the driver and so destroyed after it: the scene builder held by the driver's
    // engine writes to it.
    int builtLoads = 0;
    testing_support::SceneDriver driver;
};

TEST_F(HomeModeButtonTest, AMissingModeWearsALockAndOnlySaysComingSoon) {
    EXPECT_TRUE(driver.active("Canvas/Missing/Lock"));
    ASSERT_TRUE(driver.click("Canvas/Missing"));
    EXPECT_TRUE(driver.active("Canvas/Toast"));
    EXPECT_EQ(driver.text("Canvas/Toast/Text"), HomeModeButton::kComingSoon);
    // A little longer than the toast's own time, to let it disappear completely.
    driver.seconds(HomeModeButton::kToastSeconds + 0.3f);
    EXPECT_FALSE(driver.active("Canvas/Toast"));
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
}

TEST_F(HomeModeButtonTest, ABuiltModeOpensOnceHoweverOftenItIsPressed) {
    EXPECT_FALSE(driver.active("Canvas/Built/Lock"));
    ASSERT_TRUE(driver.click("Canvas/Built"));
    // The result is ignored on purpose: whether or not this press lands, the scene may be loaded
    // only once.
    driver.click("Canvas/Built");
    driver.seconds(3);
    EXPECT_EQ(driver.engine().activeSceneName(), "Built");
    EXPECT_EQ(builtLoads, 1);
    EXPECT_FALSE(driver.active("Canvas/Toast"));
}

}  // namespace
