/*
 * Boots small scenes around the 7-key board, the 88-key hint board and the fingering chart, and
 * checks the keys they build. Key templates must be registered before the scene boots, because the
 * boards create their keys from them. Saved settings such as the label type or the mode and key
 * are likewise stored before the boot. The tests then read labels, colours, positions and finger
 * numbers back from the object tree, or click a key and look at SingleModel.
 */
#include <gtest/gtest.h>

#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "score/FingeringController.h"
#include "score/KBEvent.h"
#include "score/KBInit7.h"
#include "score/KBInit88.h"
#include "tests/practice/PracticeStores.h"
#include "tests/support/SceneDriver.h"

namespace {

// Builds the parts a key template needs. Only white keys get a StepShowText child, while both
// kinds get a FingeringText. The audio source must not play on awake, or a test that expects
// silence after a click would hear the key's own start.
engine::GameObject& Key(engine::Engine& e, const std::string& name, bool white) {
    engine::GameObject& key = e.create(name);
    key.transform().setRectSize({100, 400});
    key.addComponent<ui::Image>();
    key.addComponent<ui::Button>();
    key.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    key.addComponent<KBEvent>();
    if (white)
        e.create("StepShowText", &key.transform()).addComponent<ui::Text>();
    e.create("FingeringText", &key.transform()).addComponent<ui::Text>();
    return key;
}

// Both boards and the chart look their keys up by these template names. The lambdas copy the name
// pointer, which is fine after this function returns because it points to a string literal.
void RegisterKeys(engine::Engine& e) {
    for (const char* name : {"WhiteKey", "FingeringWhiteKey"})
        e.registerTemplate(name, [name](engine::Engine& en) -> engine::GameObject& {
            return Key(en, name, true);
        });
    for (const char* name : {"BlackKey", "FingeringBlackKey"})
        e.registerTemplate(name, [name](engine::Engine& en) -> engine::GameObject& {
            return Key(en, name, false);
        });
}

template <class Board>
void RegisterBoardScene(engine::Engine& engine, float width) {
    RegisterKeys(engine);
    // Runs at boot, after RegisterBoardScene has returned, so the width is captured by value.
    engine.registerScene("Keys", [width](engine::Engine& e) {
        engine::GameObject& canvas = e.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        engine::GameObject& board = e.create("Board", &canvas.transform());
        board.transform().setRectSize({width, 400});
        board.addComponent<Board>();
    });
}

class KeyboardTest : public ::testing::Test {
  protected:
    engine::GameObject& Board() { return *driver.object("Board"); }
    // The name must belong to a key on the board, since the result of find is dereferenced
    // directly.
    engine::GameObject& KeyOf(const std::string& name) {
        return *Board().transform().find(name)->gameObject().handle().lock();
    }
    engine::Color ColourOf(const std::string& name) {
        return KeyOf(name).getComponent<ui::Image>()->color;
    }

    PracticeStores stores;
    testing_support::SceneDriver driver;
};

// Compares exactly, with no tolerance: the colours are expected to be assigned from constants, not
// calculated.
bool Same(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(KeyboardTest, TheSmallKeyboardLabelsItsWhiteKeysByTheSavedType) {
    CacheUserParameter::Instance().setSingleShowNoteType(1);
    RegisterBoardScene<KBInit7>(driver.engine(), 710);
    ASSERT_TRUE(driver.boot("Keys"));
    // Seven white keys and five black ones.
    ASSERT_EQ(Board().transform().children().size(), 12u);
    const char* solfa[] = {"do", "re", "mi", "fa", "sol", "la", "ti"};
    const char* letters[] = {"C", "D", "E", "F", "G", "A", "B"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(driver.text(std::string("Board/") + letters[i] + "/StepShowText"), solfa[i]);
        // White keys stand 100 apart from a left edge of 6, so G, the fifth, is at 406.
        EXPECT_FLOAT_EQ(KeyOf(letters[i]).transform().localPosition().x, 100.f * i + 6);
        EXPECT_EQ(KeyOf(letters[i]).getComponent<KBEvent>()->pitchString, letters[i]);
    }
    EXPECT_FLOAT_EQ(KeyOf("C").transform().rectSize().x, 100);
    EXPECT_FLOAT_EQ(KeyOf("C#").transform().rectSize().x, 70);
    EXPECT_FLOAT_EQ(KeyOf("A#").transform().localPosition().x, 915);
    EXPECT_EQ(KeyOf("C#").transform().find("StepShowText"), nullptr);

    // Type 3 blanks the labels. A saved type takes effect on a board already built only when
    // updateKBShowText is called.
    CacheUserParameter::Instance().setSingleShowNoteType(3);
    Board().getComponent<KBInit7>()->updateKBShowText();
    EXPECT_EQ(driver.text("Board/G/StepShowText"), "");
    // Type 7 must leave the labels as type 3 left them, so blank is expected again and not a
    // default naming.
    CacheUserParameter::Instance().setSingleShowNoteType(7);  // unknown: labels stay
    Board().getComponent<KBInit7>()->updateKBShowText();
    EXPECT_EQ(driver.text("Board/G/StepShowText"), "");
}

TEST_F(KeyboardTest, AKeyPressWithoutTheBubbleAreaIsHeardByNothingButTheChecker) {
    RegisterBoardScene<KBInit7>(driver.engine(), 710);
    ASSERT_TRUE(driver.boot("Keys"));
    // The click goes through the button as a player's press would. With no bubble area in the
    // scene no clip plays, but the pitch still reaches SingleModel for the answer check.
    KeyOf("F#").getComponentInChildren<ui::Button>()->onClick.invoke();
    EXPECT_FALSE(KeyOf("F#").getComponent<audio::AudioSourceComponent>()->isPlaying());
    EXPECT_EQ(SingleModel::Instance().hasPitch, "F#");
}

TEST_F(KeyboardTest, TheHintBoardColoursAndRestoresItsKeys) {
    RegisterBoardScene<KBInit88>(driver.engine(), 100);
    ASSERT_TRUE(driver.boot("Keys"));
    driver.frames(1);
    ASSERT_EQ(Board().transform().children().size(), 88u);
    // The board sets its own width from its 52 white keys, whatever width the scene gave it (100
    // here).
    EXPECT_FLOAT_EQ(Board().transform().rectSize().x, 52 * 42.173f);
    // C8 is the last white key, index 51, so it stands at 42 * 51 = 2142.
    EXPECT_FLOAT_EQ(KeyOf("C8").transform().localPosition().x, 42 * 51);
    EXPECT_FLOAT_EQ(KeyOf("D#2").transform().localPosition().x, 450);  // black key 7
    EXPECT_FLOAT_EQ(KeyOf("D#2").transform().localPosition().y, -10);
    EXPECT_EQ(driver.text("Board/A0/StepShowText"), "A0");
    // The template carries a KBEvent, but the keys of the hint board must end up without one, as
    // they only display.
    EXPECT_EQ(KeyOf("A0").getComponent<KBEvent>(), nullptr);

    auto* board = Board().getComponent<KBInit88>();
    board->ShowKeyBoard("C4|E4|G4", true);
    for (const char* n : {"C4", "E4", "G4"})
        EXPECT_TRUE(Same(ColourOf(n), KBInit88::kHintWhite)) << n;
    // X9, H2 and the empty part between the two bars name no key. They are passed over without
    // stopping the rest, yet stay in the collected text.
    board->ShowKeyBoard("F#4|X9||H2", true);
    EXPECT_TRUE(Same(ColourOf("F#4"), KBInit88::kHintBlack));
    EXPECT_EQ(board->noteListLast, "C4|E4|G4|F#4|X9||H2");
    board->ShowKeyBoard("E4", false);  // uncolouring a list keeps what was collected
    EXPECT_TRUE(Same(ColourOf("E4"), KBInit88::kPlainWhite));
    EXPECT_EQ(board->noteListLast, "C4|E4|G4|F#4|X9||H2");
    // An empty list with false restores every key collected so far, then empties the collection.
    // E4 is already plain, so only the other keys are checked.
    board->ShowKeyBoard("", false);
    for (const char* n : {"C4", "G4"})
        EXPECT_TRUE(Same(ColourOf(n), KBInit88::kPlainWhite)) << n;
    EXPECT_TRUE(Same(ColourOf("F#4"), KBInit88::kPlainBlack));
    EXPECT_EQ(board->noteListLast, "");
}

// Adds a scene holding the fingering chart and counts the usage reports it sends. The chart's
// children are the 14 white keys of two octaves first, then the black keys from index 14.
class FingeringTest : public KeyboardTest {
  protected:
    // Stores the mode and key, then boots the chart on them. The reporter is swapped in before the
    // boot so that reports sent while the chart opens are counted.
    void Open(const std::string& modeAndKey) {
        CacheUserParameter::Instance().SetCurrentModeAndKey(modeAndKey);
        RegisterKeys(driver.engine());
        driver.engine().registerScene("Chart", [this](engine::Engine& e) {
            engine::GameObject& canvas = e.create("Canvas");
            canvas.addComponent<ui::Canvas>();
            engine::GameObject& popup = e.create(FingeringController::kPopup, &canvas.transform());
            engine::GameObject& area =
                e.create(FingeringController::kKeyboardArea, &popup.transform());
            area.transform().setRectSize({2110, 400});
            auto& chart = popup.addComponent<FingeringController>();
            chart.keyText =
                e.create("Key", &popup.transform()).addComponent<ui::Text>().handle<ui::Text>();
            chart.handText =
                e.create("Hand", &popup.transform()).addComponent<ui::Text>().handle<ui::Text>();
            chart.modeText =
                e.create("Mode", &popup.transform()).addComponent<ui::Text>().handle<ui::Text>();
            // These sprites belong to the fixture, which is why the scene lambda captures this.
            chart.keyWhiteSprite = firstWhite;
            chart.keyBlackSprite = firstBlack;
        });
        previous = StatlyManager::SetReporter([this](const std::string& k, const std::string& v) {
            if (k == "stave" && v == "打开指法")
                ++opened;
        });
        ASSERT_TRUE(driver.boot("Chart"));
    }
    // The installed reporter points into this fixture, so the previous one has to be back before
    // the fixture is gone.
    ~FingeringTest() override { StatlyManager::SetReporter(previous); }
    // Takes the position among the children, not a key name: names repeat over the two octaves.
    // Index 0 is the first C, 7 the second C, 14 the first C#.
    std::string Finger(int child) {
        auto* area = driver.object(std::string(FingeringController::kPopup) + "/" +
                                   FingeringController::kKeyboardArea);
        return area->transform()
            .children()[static_cast<size_t>(child)]
            ->find("FingeringText")
            ->gameObject()
            .getComponent<ui::Text>()
            ->text;
    }
    std::string Popup(const char* part) {
        return driver.text(std::string(FingeringController::kPopup) + "/" + part);
    }

    std::shared_ptr<render::Sprite> firstWhite = std::make_shared<render::Sprite>();
    std::shared_ptr<render::Sprite> firstBlack = std::make_shared<render::Sprite>();
    StatlyManager::Reporter previous;
    int opened = 0;
};

TEST_F(FingeringTest, TheChartOfCForTheRightThenTheLeftHand) {
    Open("01|C|0|0");
    EXPECT_EQ(opened, 14);
    EXPECT_EQ(Popup("Mode"), "伊奥尼亚");
    EXPECT_EQ(Popup("Key"), "C");
    EXPECT_EQ(Popup("Hand"), "右手");
    // C right hand "102031020304": C 1, D 2, E 3, F 1 ...; the second C is past 500 px.
    const char* right[] = {"1", "2", "3", "1", "2", "3", "4", "1", "2", "3", "1", "2", "3", "4"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Finger(i), right[i]) << i;
    EXPECT_EQ(Finger(14), "");  // C# is not in the scale

    driver.object(FingeringController::kPopup)
        ->getComponent<FingeringController>()
        ->ClickLeftHand();
    EXPECT_EQ(Popup("Hand"), "左手");
    EXPECT_EQ(Finger(0), "5");  // the left hand's head group starts on the little finger
    EXPECT_EQ(Finger(7), "1");
}

TEST_F(FingeringTest, AFlatKeyStartsOnItsBlackKeyAndKeysLeftOfItShowNothing) {
    Open("01|B$|6|-2");
    EXPECT_EQ(Popup("Key"), "bB");
    // B$ right hand "102301020320|102301020340"; A# is black key 4 at x 915.
    for (int white = 0; white < 7; ++white)
        EXPECT_EQ(Finger(white), "") << white;
    // The black keys run C#, D#, F#, G#, A#, so 14 + 4 is the first A# and 14 + 9 the one an
    // octave higher. The two show different fingers because the lower one belongs to the head
    // group.
    EXPECT_EQ(Finger(14 + 4), "2");  // A#, the scale's first note
    EXPECT_EQ(Finger(7), "1");       // the second C, within 500 px: head group
    EXPECT_EQ(Finger(14 + 9), "4");  // the second A#, further up
}

TEST_F(FingeringTest, ABrokenSavedKeyShowsTheChartOfC) {
    // Z is no key, so the chart falls back to C with the right hand's fingers, ignoring the
    // numbers saved after it.
    Open("01|Z|1|1");
    EXPECT_EQ(Popup("Key"), "C");
    EXPECT_EQ(Finger(0), "1");
}

}  // namespace
