/*
 * Feeds hand-made SDL events to WindowInput and reads back the input events that the engine takes
 * in during its next frame. The checks cover three things: scaling and flipping of pointer
 * positions, the choice of which buttons, moves and key repeats pass, and the route of text and
 * quit requests.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/window/WindowInput.h"

namespace window {
namespace {

using Type = engine::InputEvent::Type;

// SDL events are plain structs: the translation is tested without a display.
class WindowInputTest : public ::testing::Test {
  protected:
    // The window measures 270 by 480 in SDL's coordinates but 540 by 960 in pixels, so one mouse
    // unit covers two pixels.
    void SetUp() override { input.setSizes({270, 480}, {540, 960}); }  // a HiDPI window

    void send(const SDL_Event& e) { input.handle(e, engine); }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
    void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        send(e);
    }
    // The events the engine takes in its next frame.
    std::vector<engine::InputEvent> frame() {
        // Sent events wait until a step takes them in, so a test sends its whole batch first.
        engine.step();
        return engine.input().events();
    }

    engine::Engine engine;
    WindowInput input;
};

TEST_F(WindowInputTest, PointerPositionsArePixelsFromTheBottomLeft) {
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, 269, 479);
    const auto events = frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_FLOAT_EQ(events[0].position.x, 1);
    // SDL counts y down from the top, the engine up from the bottom, and a position lands
    // mid-unit: 0 becomes 0 * 2 + 1 = 1 from the top, which is 960 - 1 = 959.
    EXPECT_FLOAT_EQ(events[0].position.y, 959);
    EXPECT_EQ(events[1].type, Type::PointerUp);
    EXPECT_FLOAT_EQ(events[1].position.x, 539);
    EXPECT_FLOAT_EQ(events[1].position.y, 1);
}

TEST_F(WindowInputTest, OnlyTheLeftButtonTouchesAndMovesCountWhileHeld) {
    mouse(SDL_MOUSEMOTION, 10, 10);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouse(SDL_MOUSEMOTION, 20, 10);
    mouse(SDL_MOUSEBUTTONUP, 20, 10, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 20, 10);
    mouse(SDL_MOUSEMOTION, 30, 10);
    const auto events = frame();
    // Seven events went in; the left press, the move during it and the left release remain.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[1].type, Type::PointerMove);
    // 20 * 2 + 1.
    EXPECT_FLOAT_EQ(events[1].position.x, 41);
    EXPECT_EQ(events[2].type, Type::PointerUp);
}

TEST_F(WindowInputTest, KeysTextAndClosing) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat is not a second press
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE, true);  // but a held Backspace keeps deleting
    key(SDL_KEYDOWN, SDLK_a);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text buffer has a fixed size, so the sample must stay short; this one takes six UTF-8
    // bytes and a terminator.
    std::strcpy(text.text.text, "你好");
    send(text);
    const auto events = frame();
    // Escape down and up, Backspace twice, and the text. The A key adds no event of its own, since
    // letters arrive as text input.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(engine.input().backKeyDown());
    EXPECT_EQ(events[1].type, Type::KeyUp);
    EXPECT_EQ(events[2].key, engine::Key::Backspace);
    EXPECT_EQ(events[3].key, engine::Key::Backspace);
    EXPECT_EQ(events[4].type, Type::Text);
    EXPECT_EQ(events[4].text, "你好");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    // The request shows without another frame being stepped.
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace window
