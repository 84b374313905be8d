/*
 * Covers run scripts in two halves: parsing the text into timed steps, and a ScriptPlayer feeding
 * those steps to an engine as input. The parser gives either steps or an error, and the steps come
 * out sorted by time, ready to be handed to the player. The player test drives a small scene by
 * advancing the engine's clock by hand and looks at clicks and key events between the advances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace app {
namespace {

TEST(RunScriptTest, ReadsTapsAndKeysInTimeOrder) {
    const RunScriptResult read = parseRunScript(
        "# start, then leave\n"
        "\n"
        "60 key Escape\n"
        "  1.5 tap Canvas/PlayButton   \n"
        "1.5 key Return\n"
        "70 tap Canvas/Scroll%20View/Select%20Button\n");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.steps.size(), 4u);
    EXPECT_DOUBLE_EQ(read.steps[0].seconds, 1.5);
    EXPECT_EQ(read.steps[0].kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(read.steps[0].path, "Canvas/PlayButton");
    EXPECT_EQ(read.steps[0].line, 4);
    // Steps due at one time keep the file's order.
    EXPECT_EQ(read.steps[1].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(read.steps[1].key, engine::Key::Return);
    EXPECT_EQ(read.steps[2].key, engine::Key::Escape);
    EXPECT_DOUBLE_EQ(read.steps[2].seconds, 60);
    // A space in an object's name is written %20.
    EXPECT_EQ(read.steps[3].path, "Canvas/Scroll View/Select Button");
}

TEST(RunScriptTest, ABadLineIsNamedAndNothingRuns) {
    struct Case {
        std::string text;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"1 tap A\nsoon tap Canvas/PlayButton\n", "line 2: \"soon\""},
        {"-1 tap Canvas/PlayButton\n", "line 1"},
        {"nan key Escape\n", "line 1"},
        {"2 press Canvas/PlayButton\n", "SECONDS tap OBJECT-PATH"},
        {"2 tap\n", "one object path"},
        {"2 tap Canvas/Play Button\n", "one object path"},
        {"2 key Space\n", "no key \"Space\" (keys: Escape, Return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RunScriptResult read = parseRunScript(c.text);
        EXPECT_TRUE(read.steps.empty());
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
    }
    // A file that cannot be read is reported through the same error field, with its path.
    EXPECT_NE(readRunScript("/nonexistent/run.txt").error.find("/nonexistent/run.txt"),
              std::string::npos);
}

// A button on a canvas, pressed by the script as a finger would: down in one frame, up in the
// next, on the button itself; a tap on a missing object is skipped and the rest still runs.
TEST(RunScriptTest, ThePlayerPressesAndReleasesAtTheirTimes) {
    engine::Engine engine;
    ui::EventSystem events(engine);
    engine.setScreenSize({540, 960});
    int clicks = 0;
    // The names and the parent link made here form the path Canvas/PlayButton that the script
    // taps.
    engine.registerScene("S", [&](engine::Engine& e) {
        engine::GameObject& canvas = e.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        engine::GameObject& button = e.create("PlayButton", &canvas.transform());
        button.transform().setRectSize({400, 120});
        button.transform().setAnchoredPosition({0, 300});
        button.addComponent<ui::Image>();
        button.addComponent<ui::Button>().onClick.addListener([&] { ++clicks; });
    });
    ASSERT_TRUE(engine.loadScene("S"));
    // The tap on the missing object is due at the same moment as the real one and stands first, so
    // a player that stopped at it would never reach the button.
    const RunScriptResult read =
        parseRunScript("0.5 tap Canvas/Nothing\n0.5 tap Canvas/PlayButton\n1 key Escape\n");
    ASSERT_EQ(read.error, "");
    const auto player = ScriptPlayer::attach(engine, read.steps);
    std::vector<engine::InputEvent::Type> escape;
    // The hook notes each Escape event as the engine's input reports it, so a press and a release
    // in different frames both show up, in order.
    engine.addHook(engine::Engine::Hook::Input, [&] {
        for (const engine::InputEvent& e : engine.input().events()) {
            if (e.key == engine::Key::Escape) {
                escape.push_back(e.type);
            }
        }
    });
    // The advances add up: 0.45 is just before the taps at 0.5, 0.65 is after them but before the
    // key at 1, and 1.15 leaves time for both the key's press and its release.
    engine.advance(0.45f);
    EXPECT_EQ(clicks, 0);
    engine.advance(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(escape.empty());
    engine.advance(0.5f);
    EXPECT_EQ(escape,
              (std::vector{engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}));
    EXPECT_TRUE(player->finished());
}

}  // namespace
}  // namespace app
