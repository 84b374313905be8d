/*
 * Drives the sound and music sliders and toggle buttons inside a running engine and checks that
 * stored switches, volumes and button pictures move together. The fixture only registers its
 * scenes, so a test can write preferences first and then boot one, which builds the objects and
 * applies the stored values. Input goes through slider changes and button clicks; results are read
 * back from the preferences, the mixer and the music source. The services belong to the fixture,
 * so preferences carry over when a test boots a second scene.
 */
#include <gtest/gtest.h>

#include "foundation/Manager/ColorSprite.h"
#include "foundation/Manager/MusicButton.h"
#include "foundation/Manager/MusicManager.h"
#include "foundation/Manager/SoundButton.h"
#include "foundation/Manager/SoundManager.h"
#include "foundation/Manager/SpriteSwapper.h"
#include "platform/ui/Controls.h"
#include "tests/foundation_core/AppServices.h"
#include "tests/foundation_core/TestScenes.h"
#include "tests/support/SceneDriver.h"

using engine::Engine;
using engine::GameObject;
using test_scenes::panel;

namespace {

const auto kOnSprite = MakeColorSprite({0, 1, 0, 1});
const auto kOffSprite = MakeColorSprite({1, 0, 0, 1});

// The listener drops the slider's new value and Switch() takes no argument, so the manager has to
// find the value itself. The captured reference relies on slider and manager living on the same
// object.
template <class Manager>
Manager& slider(Engine& e, const std::string& name, engine::Transform* canvas, float y) {
    GameObject& o = panel(e, name, canvas, {0, y}, {800, 60});
    auto& s = o.addComponent<ui::Slider>();
    auto& manager = o.addComponent<Manager>();
    s.onValueChanged.addListener([&manager](float) { manager.Switch(); });
    return manager;
}

// A toggle button at the root path "<root>/Button", as the sliders look it up.
template <class Switch>
void button(Engine& e, const std::string& root, float y) {
    GameObject& holder = e.create(root);
    holder.addComponent<ui::Canvas>();
    GameObject& o = panel(e, "Button", &holder.transform(), {0, y}, {120, 120});
    auto& swapper = o.addComponent<SpriteSwapper>();
    swapper.enabledSprite = kOnSprite;
    swapper.disabledSprite = kOffSprite;
    // Starts with the on picture, so the off picture seen after a first boot must come from the
    // components' start-up.
    o.getComponent<ui::Image>()->sprite = kOnSprite;
    auto& toggle = o.addComponent<Switch>();
    auto& b = o.addComponent<ui::Button>();
    // One click needs both listeners: Toggle() changes the switch and SwapSprite() the picture,
    // and with either missing the two would drift apart.
    b.onClick.addListener([&toggle] { toggle.Toggle(); });
    b.onClick.addListener([&swapper] { swapper.SwapSprite(); });
}

class SoundSwitches : public ::testing::Test {
  protected:
    SoundSwitches() {
        Engine& e = driver.engine();
        e.registerScene("Settings", [](Engine& e) {
            GameObject& canvas = test_scenes::canvas(e);
            test_scenes::music(e, "theme");
            slider<SoundManager>(e, "SoundSlider", &canvas.transform(), 400);
            slider<MusicManager>(e, "MusicSlider", &canvas.transform(), 200);
            button<SoundButton>(e, "SoundButton", -200);
            button<MusicButton>(e, "MusicButton", -400);
        });
        e.registerScene("Song", [](Engine& e) {
            test_scenes::canvas(e);
            test_scenes::music(e, "song theme");
        });
        e.registerScene("Silent", [](Engine& e) {
            test_scenes::canvas(e);
            GameObject& m = e.create("BackgroundMusic");
            m.addComponent<audio::AudioSourceComponent>();
            m.addComponent<BackgroundMusic>();
        });
    }

    // This lookup and the two below dereference their results unchecked, so a scene must be booted
    // and the path must exist.
    audio::AudioSourceComponent& music() { return *BackgroundMusic::SceneSource(driver.engine()); }
    ui::Slider& sliderOf(const std::string& path) {
        return *driver.object(path)->getComponent<ui::Slider>();
    }
    template <class Switch>
    Switch& buttonOf(const std::string& path) {
        return *driver.object(path)->getComponent<Switch>();
    }
    bool showsOnSprite(const std::string& path) {
        return driver.object(path)->getComponent<ui::Image>()->sprite == kOnSprite;
    }

    // Declared before the driver so that it is built first and destroyed last, and the engine does
    // not outlive the services.
    AppServices services;
    testing_support::SceneDriver driver;
};

TEST_F(SoundSwitches, FirstRunShowsSlidersOnAndButtonsOffWithQuietMusic) {
    ASSERT_TRUE(driver.boot("Settings"));
    EXPECT_EQ(sliderOf("Canvas/SoundSlider").value(), 1);
    EXPECT_EQ(sliderOf("Canvas/MusicSlider").value(), 1);
    // With nothing stored the sliders read 1 while the buttons read off, so the two kinds start
    // from different defaults.
    EXPECT_FALSE(buttonOf<SoundButton>("SoundButton/Button").on());
    EXPECT_FALSE(showsOnSprite("SoundButton/Button"));
    EXPECT_FALSE(showsOnSprite("MusicButton/Button"));
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);
    // Ignoring the listener volume keeps the music apart from the sound switch, which acts on the
    // listener.
    EXPECT_TRUE(music().ignoreListenerVolume());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0.5f);
}

TEST_F(SoundSwitches, StoredSwitchesApplyWhenTheSceneStarts) {
    services.prefs().setInt("sound_on", 0);
    services.prefs().setInt("music_on", 1);
    ASSERT_TRUE(driver.boot("Settings"));
    EXPECT_EQ(sliderOf("Canvas/SoundSlider").value(), 0);
    EXPECT_EQ(sliderOf("Canvas/MusicSlider").value(), 1);
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0);
    EXPECT_TRUE(buttonOf<MusicButton>("MusicButton/Button").on());
    EXPECT_TRUE(showsOnSprite("MusicButton/Button"));
    EXPECT_FALSE(showsOnSprite("SoundButton/Button"));
}

TEST_F(SoundSwitches, SlidersApplyStoreAndFlipTheirButtons) {
    ASSERT_TRUE(driver.boot("Settings"));
    // Setting the slider fires its listener. The button was off after this first boot, so the flip
    // leaves it on although the sound is now off.
    sliderOf("Canvas/SoundSlider").setValue(0);
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0);
    EXPECT_EQ(services.prefs().getInt("sound_on", -1), 0);
    EXPECT_TRUE(buttonOf<SoundButton>("SoundButton/Button").on());  // flipped, whatever it was
    EXPECT_TRUE(showsOnSprite("SoundButton/Button"));

    sliderOf("Canvas/MusicSlider").setValue(0.6f);
    // 0.6 of the full music level 0.1 gives 0.06, but the switch is stored as a whole number, so
    // 0.6 is kept as 0.
    EXPECT_FLOAT_EQ(music().volume(), 0.06f);
    EXPECT_EQ(services.prefs().getInt("music_on", -1), 0);  // truncated
    EXPECT_TRUE(buttonOf<MusicButton>("MusicButton/Button").on());
}

TEST_F(SoundSwitches, ButtonsToggleVolumeAndStore) {
    ASSERT_TRUE(driver.boot("Settings"));
    ASSERT_TRUE(driver.click("MusicButton/Button"));
    EXPECT_TRUE(buttonOf<MusicButton>("MusicButton/Button").on());
    EXPECT_TRUE(showsOnSprite("MusicButton/Button"));
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);
    EXPECT_EQ(services.prefs().getInt("music_on", -1), 1);
    ASSERT_TRUE(driver.click("MusicButton/Button"));
    EXPECT_FLOAT_EQ(music().volume(), 0);
    EXPECT_EQ(services.prefs().getInt("music_on", -1), 0);

    ASSERT_TRUE(driver.click("SoundButton/Button"));
    // The listener is already at 0.5 on a first run, so the stored 1 is what shows that the click
    // worked.
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0.5f);
    EXPECT_EQ(services.prefs().getInt("sound_on", -1), 1);
    ASSERT_TRUE(driver.click("SoundButton/Button"));
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0);
    EXPECT_EQ(services.prefs().getInt("sound_on", -1), 0);
}

TEST_F(SoundSwitches, KeptPlayerRestartsWithEachScenesClip) {
    ASSERT_TRUE(driver.boot("Settings"));
    audio::AudioSourceComponent* kept = &music();
    // Lets the first clip play on, so that a position under 0.1 seconds later proves a restart.
    driver.seconds(1);
    services.prefs().setInt("sound_on", 0);
    ASSERT_TRUE(driver.boot("Song"));
    EXPECT_EQ(&music(), kept);
    EXPECT_EQ(kept->clip()->name(), "song theme");
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_LT(kept->time(), 0.1f);
    EXPECT_FLOAT_EQ(services.mixer().listenerVolume(), 0);
    // The Song scene builds a "BackgroundMusic" object of its own, so a count of one shows that it
    // did not stay beside the kept player.
    int players = 0;
    for (auto* root : driver.engine().roots())
        players += root->gameObject().name() == "BackgroundMusic";
    EXPECT_EQ(players, 1);

    ASSERT_TRUE(driver.boot("Silent"));  // a music object without a clip changes nothing
    EXPECT_EQ(kept->clip()->name(), "song theme");
    EXPECT_TRUE(kept->isPlaying());
}

TEST_F(SoundSwitches, MusicFadesOnlyWhileTheMusicSwitchIsStoredOn) {
    ASSERT_TRUE(driver.boot("Song"));
    auto* player = BackgroundMusic::Instance();
    player->FadeOut();  // never stored: no fade
    driver.seconds(0.5f);
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);

    services.prefs().setInt("music_on", 1);
    player->FadeOut();
    driver.seconds(0.5f);
    // Half a second into a fade of about one second the level is near half of 0.1; the tolerance
    // allows for frame steps. The further 0.7 seconds run past its end.
    EXPECT_NEAR(music().volume(), 0.05f, 0.01f);
    driver.seconds(0.7f);
    EXPECT_FLOAT_EQ(music().volume(), 0);
    player->FadeIn();
    driver.seconds(1.2f);
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);
}

}  // namespace
