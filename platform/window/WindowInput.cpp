/*
 * Feeds SDL events into the engine one at a time, and posts key events the other way so that they
 * come back through the same path. Mouse positions go through toScreen, which relies on the scale
 * and pixel height last given to setSizes, so the sizes must be kept current before events are
 * handled. Keys pass through one mapping, keyOf, which codeOf searches backwards, so a posted key
 * decodes to the engine key it was made from.
 */
#include "platform/window/WindowInput.h"

#include <optional>

#include "platform/engine/Engine.h"

namespace window {

namespace {

// Folds several SDL keys into one engine key, such as Return and the keypad's Enter. An empty
// result makes handle ignore the key.
std::optional<engine::Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::Return;
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_f:
            return engine::Key::F;
        case SDLK_j:
            return engine::Key::J;
        default:
            return std::nullopt;
    }
}

// Inverts keyOf by trying one code per engine key, so the pairs are written only once. An engine
// key added to keyOf must also get a code in this list, or postKey refuses it.
SDL_Keycode codeOf(engine::Key key) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_LEFT, SDLK_RIGHT,
                             SDLK_UP, SDLK_DOWN, SDLK_SPACE, SDLK_f, SDLK_j}) {
        if (keyOf(code) == key) {
            return code;
        }
    }
    return SDLK_UNKNOWN;
}

}  // namespace

bool postKey(engine::Key key, bool down) {
    const SDL_Keycode code = codeOf(key);
    if (code == SDLK_UNKNOWN) {
        return false;
    }
    // Zeroing leaves key.repeat at 0, so handle takes each posted press as a new one.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = code;
    event.key.timestamp = SDL_GetTicks();
    // SDL returns 1 when the event is queued, 0 when a filter dropped it and a negative number on
    // failure.
    return SDL_PushEvent(&event) == 1;
}

void WindowInput::setSizes(engine::Vec2 windowSize, engine::Vec2 pixelSize) {
    // A window 800 points wide with 1600 pixels gives a scale of 2. A zero size, which would
    // divide by zero, gives 1.
    scale_ = {windowSize.x > 0 ? pixelSize.x / windowSize.x : 1.f,
              windowSize.y > 0 ? pixelSize.y / windowSize.y : 1.f};
    pixelHeight_ = pixelSize.y;
}

// Flips y: at scale 1 and a height of 600 pixels, row 0 becomes 599.5 and row 599 becomes 0.5.
engine::Vec2 WindowInput::toScreen(int x, int y) const {
    // The centre of the pixel under the pointer.
    return {(static_cast<float>(x) + 0.5f) * scale_.x,
            pixelHeight_ - (static_cast<float>(y) + 0.5f) * scale_.y};
}

void WindowInput::handle(const SDL_Event& event, engine::Engine& engine) {
    auto& input = engine.input();
    switch (event.type) {
        case SDL_QUIT:
            engine.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // held_ pairs each down with one up, so a release whose press was not seen here is
            // dropped.
            if (event.button.button == SDL_BUTTON_LEFT && !held_) {
                held_ = true;
                input.pointerDown(toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && held_) {
                held_ = false;
                input.pointerUp(toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (held_)
                input.pointerMove(toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            // A held Backspace keeps deleting; other keys count once per press.
            if (auto key = keyOf(event.key.keysym.sym);
                key && (!event.key.repeat || *key == engine::Key::Backspace))
                input.keyDown(*key);
            break;
        case SDL_KEYUP:
            if (auto key = keyOf(event.key.keysym.sym))
                input.keyUp(*key);
            break;
        case SDL_TEXTINPUT:
            input.typeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // SDL also reports RESTORED when a maximized window returns to its normal size, so
            // sendPause(false) can come without a sendPause(true) before it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine.sendFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine.sendFocus(false);
            else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                engine.sendPause(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                engine.sendPause(false);
            break;
        default:
            break;
    }
}

}  // namespace window
