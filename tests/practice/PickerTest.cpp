/*
 * Runs the key and chord pickers in a small scene and checks their labels, layout and saved
 * choices. RegisterPickerScene builds a canvas with one picker and a box holding the KeyClone
 * marker, and tests then find the picker's buttons by names such as keyG. Choices live in
 * CacheUserParameter, which outlasts a scene reload, so saved values a test needs are written
 * before Boot.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "score/ChordKeyController.h"
#include "score/UIKeySongImpl.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

// Builds the button template. The child names are part of the contract: Label looks for "Text" and
// the tests for "ClickButton", which carries both the image and the clickable Button.
engine::GameObject& KeyButton(engine::Engine& e) {
    engine::GameObject& button = e.create("KeyClone");
    e.create("Text", &button.transform()).addComponent<ui::Text>();
    engine::GameObject& face = e.create("ClickButton", &button.transform());
    face.addComponent<ui::Image>();
    face.addComponent<ui::Button>();
    return button;
}

// A scene with a picker of type T under the canvas, its box holding the button marker.
template <class T>
void RegisterPickerScene(engine::Engine& engine) {
    engine.registerTemplate("KeyClone", KeyButton);
    engine.registerScene("Picker", [](engine::Engine& e) {
        engine::GameObject& canvas = e.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        engine::GameObject& picker = e.create("Picker", &canvas.transform());
        engine::GameObject& box = e.create("KeyBox", &picker.transform());
        engine::GameObject& list = e.create("KeyList", &box.transform());
        // This marker's position is the origin of the button grid; the coordinates expected in the
        // tests are derived from -400 and 100.
        e.create("KeyClone", &list.transform()).transform().setLocalPosition({-400, 100, 0});
        T& controller = picker.addComponent<T>();
        controller.keyBox = box.handle();
        // A blank sprite will do, because the tests just check that an unfinished key's image has
        // received one.
        controller.devSourceImage = std::make_shared<render::Sprite>();
    });
}

class PickerTest : public ::testing::Test {
  protected:
    template <class T>
    void Boot() {
        RegisterPickerScene<T>(driver.engine());
        ASSERT_TRUE(driver.boot("Picker"));
    }
    std::string Label(const std::string& button) { return driver.text(button + "/Text"); }
    // Null can mean that the object is absent or that it has no Button. Tests for greyed entries
    // therefore check the label as well, which shows that the entry exists.
    ui::Button* ButtonOf(const std::string& button) {
        auto* o = driver.object(button);
        return o ? o->getComponentInChildren<ui::Button>(true) : nullptr;
    }
    // Invokes the click handler directly, then runs two frames so that the scene reload it asks
    // for can take place. Use it for entries that have a Button; for a greyed one ButtonOf gives
    // null.
    void Choose(const std::string& button) {
        ButtonOf(button)->onClick.invoke();
        driver.frames(2);
    }
    engine::Vec3 At(const std::string& button) {
        return driver.object(button)->transform().localPosition();
    }
    // The pickers keep static state, which would leak into the next test. This body runs before
    // the members are destroyed, so the driver still exists here.
    ~PickerTest() override {
        UIKeyController::ResetForTests();
        ChordKeyController::ResetForTests();
    }

    PracticeStores stores;
    testing_support::SceneDriver driver;
    CacheUserParameter& settings = CacheUserParameter::Instance();
};

TEST_F(PickerTest, TheStaveBoxListsTheMajorKeysAndSavesTheChoice) {
    // Levels are stored under the mode's prefix joined to the full key text: "stave" plus
    // "01|E|2|4".
    settings.setModelMaxLevel("stave01|E|2|4", 6);
    Boot<UIKeyController>();
    EXPECT_EQ(Label("keyC"), "C  1级");  // never practised
    EXPECT_EQ(Label("keyE"), "E  6级");
    // The label means "in development": such a key is listed but has no Button and shows the
    // substitute image.
    EXPECT_EQ(Label("keyD$"), "开发中...");
    EXPECT_EQ(ButtonOf("keyD$"), nullptr);
    EXPECT_NE(driver.object("keyD$/ClickButton")->getComponent<ui::Image>()->sprite, nullptr);
    EXPECT_FALSE(driver.active("Picker/KeyBox/KeyList/KeyClone"));
    EXPECT_FLOAT_EQ(At("keyC").x, -400);
    // The first row lies 50 below the marker: 100 - 50 = 50. G starts another row at the same x,
    // 110 lower, at -60.
    EXPECT_FLOAT_EQ(At("keyC").y, 50);
    EXPECT_FLOAT_EQ(At("keyF").x, 350);
    EXPECT_FLOAT_EQ(At("keyG").x, -400);
    EXPECT_FLOAT_EQ(At("keyG").y, -60);

    const uint64_t before = driver.engine().sceneGeneration();
    Choose("keyG");
    EXPECT_EQ(settings.GetCurrentModeAndKey(), "01|G|4|1");
    EXPECT_GT(driver.engine().sceneGeneration(), before);  // the mode starts again
    // This label belongs to the picker built by the reload, so the buttons must come back after a
    // choice.
    EXPECT_EQ(Label("keyG"), "G  1级");
}

TEST_F(PickerTest, TheSongPickerKeepsItsOwnText) {
    settings.SetCurrentModeAndKey(CacheUserParameter::MODEL_SONG, "01|F|3|-1");
    Boot<UIKeySongImpl>();
    EXPECT_EQ(Label("keyF"), "F 调");
    EXPECT_EQ(Label("keyB"), "B 调");
    Choose("keyA");
    // The "x" would show up if nothing had been saved for songs. The check after it makes sure
    // that the song choice left the other mode's entry at its default.
    EXPECT_EQ(settings.GetCurrentModeAndKey(CacheUserParameter::MODEL_SONG, "x"), "01|A|5|3");
    EXPECT_EQ(settings.GetCurrentModeAndKey(), UIKeyController::MODE_DEFAULT_MODEKEY);
}

TEST_F(PickerTest, ABrokenSavedTextReadsAsTheDefault) {
    // H is no key letter, and 9 and 99 are out of range. The picker falls back to the default in
    // modeKey, and the next choice replaces the broken text with a valid one.
    settings.SetCurrentModeAndKey("01|H|9|99");
    Boot<UIKeyController>();
    auto* picker = driver.object("Picker")->getComponent<UIKeyController>();
    EXPECT_EQ(picker->modeKey, UIKeyController::MODE_DEFAULT_MODEKEY);
    Choose("keyD");
    EXPECT_EQ(settings.GetCurrentModeAndKey(), "01|D|1|2");
}

TEST_F(PickerTest, TheChordPickerShowsItsGroupAndAGreyedSecondButton) {
    settings.setModelMaxLevel("chordMajor3AndMinor3", 3);
    // An unknown chord group is handled like a broken key: modeKey becomes the default group,
    // whose level is looked up under "chord" plus the group name.
    settings.SetCurrentChordKey(CacheUserParameter::MODEL_CHORD, "bogus");
    Boot<ChordKeyController>();
    auto* picker = driver.object("Picker")->getComponent<ChordKeyController>();
    EXPECT_EQ(picker->modeKey, ChordKeyController::MODE_DEFAULT_CHORDKEY);
    EXPECT_EQ(Label("keyMajor3AndMinor3"), "大小三和弦 3级");
    EXPECT_EQ(Label("keytest"), "开发中...");
    EXPECT_EQ(ButtonOf("keytest"), nullptr);
    // The second entry sits 350 to the right of the marker: -400 + 350 = -50.
    EXPECT_FLOAT_EQ(At("keytest").x, -50);
    EXPECT_EQ(ChordKeyController::KeyToDisplay("test"), "开发中");
    EXPECT_EQ(ChordKeyController::KeyToDisplay("nothing"), "");
    Choose("keyMajor3AndMinor3");
    EXPECT_EQ(settings.GetCurrentChordKey(CacheUserParameter::MODEL_CHORD), "Major3AndMinor3");
}

TEST_F(PickerTest, TheBoxTogglesAndThePickerHidesItself) {
    Boot<UIKeyController>();
    engine::GameObject* object = driver.object("Picker");
    auto* picker = object->getComponent<UIKeyController>();
    // The box starts out shown, so the first call hides it and the second brings it back.
    picker->ShowKeyBox();
    EXPECT_FALSE(driver.active("Picker/KeyBox"));
    picker->ShowKeyBox();
    EXPECT_TRUE(driver.active("Picker/KeyBox"));
    picker->closeMyself();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
