/*
 * Builds a small scene in code, calls the button handlers of OtherButtionEvent directly on its
 * objects and checks what they leave behind: reported events, an opened popup, a stored agreement,
 * a quit request. The fixture installs the stores and a capturing reporter, registers the popup
 * template and the scene, and boots last, since boot asks for the scene by name. Its destructor
 * puts the shared reporter back and resets the cache for the tests that follow.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "shell/OtherButtionEvent.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TestStores.h"

namespace {

using engine::Engine;
using engine::GameObject;

class OtherButtionEventTest : public ::testing::Test {
  protected:
    OtherButtionEventTest() {
        platform::Services table;
        table.engine = &driver.engine();
        stores.install(table);
        CacheDataOther::ResetForTests();
        // SetReporter hands back the reporter it replaces, which is kept for the destructor. The
        // lambda captures this, so it must not stay installed once the fixture is gone.
        previousReporter =
            StatlyManager::SetReporter([this](const std::string& key, const std::string& value) {
                events.emplace_back(key, value);
            });
        driver.engine().registerTemplate("Popups/Plain", [](Engine& e) -> GameObject& {
            GameObject& root = e.create("Plain");
            root.addComponent<Popup>();
            root.setActive(false);
            return root;
        });
        driver.engine().registerScene("Buttons", [](Engine& e) {
            GameObject& canvas = e.create("Canvas");
            canvas.addComponent<ui::Canvas>();
            GameObject& piano = e.create("Piano", &canvas.transform());
            piano.addComponent<OtherButtionEvent>();
            // The toggle starts off; the first call in the piano test stays silent because of
            // that.
            e.create("Toggle", &piano.transform()).addComponent<ui::Toggle>();
            GameObject& opener = e.create("Opener", &canvas.transform());
            opener.addComponent<OtherButtionEvent>();
            // Must match the name registered above, or the opener has no template to clone.
            opener.addComponent<PopupOpener>().popupMatrice = "Popups/Plain";
            GameObject& agreement = e.create("Agreement", &canvas.transform());
            agreement.addComponent<Popup>();
            e.create("Agree", &agreement.transform()).addComponent<OtherButtionEvent>();
        });
        // ASSERT cannot be used in a constructor, so a failed boot is recorded here and the test
        // body still runs.
        EXPECT_TRUE(driver.boot("Buttons"));
    }
    ~OtherButtionEventTest() override {
        StatlyManager::SetReporter(std::move(previousReporter));
        CacheDataOther::ResetForTests();
    }

    // The path must name an existing object that carries the component, as both pointers are
    // followed unchecked.
    OtherButtionEvent& handlers(const std::string& path) {
        return *driver.object(path)->getComponent<OtherButtionEvent>();
    }

    StatlyManager::Reporter previousReporter;
    std::vector<std::pair<std::string, std::string>> events;
    testing_support::SceneDriver driver;
    TestStores stores;
};

TEST_F(OtherButtionEventTest, ThePianoChoiceIsReportedOnlyWhenItsToggleIsOn) {
    OtherButtionEvent& piano = handlers("Canvas/Piano");
    piano.selectRealPiano();
    EXPECT_TRUE(events.empty());
    driver.object("Canvas/Piano/Toggle")->getComponent<ui::Toggle>()->setIsOn(true);
    piano.selectRealPiano();
    piano.selectVirtualPinao();
    using Event = std::pair<std::string, std::string>;
    EXPECT_EQ(events, (std::vector<Event>{{"single", OtherButtionEvent::kRealPiano},
                                          {"single", OtherButtionEvent::kVirtualPiano}}));
}

TEST_F(OtherButtionEventTest, OpeningWithThePauseFlagClearedLeavesTheTemplateSo) {
    handlers("Canvas/Opener").OpenPopupSetPauseBool();
    driver.frames(1);
    GameObject* opened = driver.engine().find("Canvas/Plain(Clone)");
    ASSERT_NE(opened, nullptr);
    // The clone and the template it was made from both read false, so the cleared flag stays on
    // the template too.
    EXPECT_FALSE(opened->getComponent<Popup>()->setIsPauseBool);
    EXPECT_FALSE(driver.engine().prototype("Popups/Plain")->getComponent<Popup>()->setIsPauseBool);
}

TEST_F(OtherButtionEventTest, AgreeingStoresTheAgreementAndAnswersThePopupWithoutClosingIt) {
    // Starts empty, so a callback that never ran cannot be mistaken for an answer of no with empty
    // text.
    std::optional<std::pair<bool, std::string>> answer;
    driver.object("Canvas/Agreement")->getComponent<Popup>()->callBack =
        [&answer](bool yes, const std::string& text) { answer = std::make_pair(yes, text); };
    handlers("Canvas/Agreement/Agree").AgreeUserAgreement();
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(
                  CacheDataOther::MODEL_STRING_OTHER_AGREE_USER_AGREEMENT),
              1);
    EXPECT_EQ(answer, std::make_optional(std::make_pair(true, std::string())));
    driver.frames(2);
    EXPECT_TRUE(driver.active("Canvas/Agreement"));
}

TEST_F(OtherButtionEventTest, ExitQuitsTheApp) {
    handlers("Canvas/Piano").ExitApplication();
    EXPECT_TRUE(driver.engine().quitRequested());
}

}  // namespace
