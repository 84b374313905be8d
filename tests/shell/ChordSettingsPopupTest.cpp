/*
 * Checks that the Chord settings popup shows the stored input choice and that confirming stores
 * the chosen one and loads the scene again. The fixture registers a small "Chord" scene whose
 * builder counts its runs; each case stores a value, boots, switches a toggle, confirms and lets
 * two frames pass before reading the results.
 */
#include <gtest/gtest.h>

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "shell/SettingsChordScenePopup.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

// A scene holding only the Chord settings popup with its two choices, counting its loads.
class ChordSettingsPopupTest : public ::testing::Test {
  protected:
    ChordSettingsPopupTest() {
        driver.engine().registerScene("Chord", [this](engine::Engine& e) {
            // The builder runs for the boot and again for the load that confirming causes, so a
            // complete case ends at 2.
            ++loads;
            engine::GameObject& canvas = e.create("Canvas");
            canvas.addComponent<ui::Canvas>();
            engine::GameObject& popup = e.create("Popup", &canvas.transform());
            auto& group = popup.addComponent<ui::ToggleGroup>();
            auto& settings = popup.addComponent<SettingsChordScenePopup>();
            for (const char* name : {"Radio1", "Radio2"}) {
                engine::GameObject& radio = e.create(name, &popup.transform());
                radio.transform().setRectSize({100, 100});
                // Both toggles share one group, so switching one on switches the other off.
                radio.addComponent<ui::Toggle>().group = &group;
                (std::string(name) == "Radio1" ? settings.radio1 : settings.radio2) =
                    radio.handle();
            }
        });
    }
    // Needs a booted scene: the object is used without a null check. After a reload, call it
    // again, as the old popup is gone.
    SettingsChordScenePopup& popup() {
        return *driver.object("Canvas/Popup")->getComponent<SettingsChordScenePopup>();
    }
    bool on(const char* radio) {
        return driver.object(std::string("Canvas/Popup/") + radio)
            ->getComponent<ui::Toggle>()
            ->isOn();
    }

    PracticeStores stores;
    testing_support::SceneDriver driver;
    int loads = 0;
};

TEST_F(ChordSettingsPopupTest, TheStoredInputIsShownAndTheChosenOneStoredAndLoaded) {
    struct Case {
        int stored;
        const char* chosen;
        int storedAfter;
        bool listens;
    };
    // The expected listening flag goes true, false, true, so a value left from the case before
    // cannot pass. The third case picks the choice already on and still expects a store and a
    // load.
    for (const Case c :
         {Case{1, "Radio2", 2, true}, Case{2, "Radio1", 1, false}, Case{2, "Radio2", 2, true}}) {
        SCOPED_TRACE(c.chosen);
        // Stored before the boot, because the popup takes its first state from the cache.
        CacheUserParameter::Instance().setChordPitchType(c.stored);
        loads = 0;
        ASSERT_TRUE(driver.boot("Chord"));
        EXPECT_TRUE(on(c.stored == 2 ? "Radio2" : "Radio1"));
        EXPECT_FALSE(on(c.stored == 2 ? "Radio1" : "Radio2"));
        driver.object(std::string("Canvas/Popup/") + c.chosen)
            ->getComponent<ui::Toggle>()
            ->setIsOn(true);
        popup().confirmPopup();
        // Gives the requested scene load time to happen before the count is read.
        driver.frames(2);
        EXPECT_EQ(CacheUserParameter::Instance().getChordPitchType(), c.storedAfter);
        EXPECT_EQ(CommonParams::Instance().pianoPickBool, c.listens);
        EXPECT_EQ(loads, 2);
    }
}

}  // namespace
