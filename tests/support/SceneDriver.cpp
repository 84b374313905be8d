/*
 * Plays the user against a scene by putting input on the engine and stepping it, so that a press
 * and its release fall into separate frames. Clicks, drags and reads by path all resolve it
 * through object(). An unknown path gives false or an empty string, so a test has to check the
 * result to notice a misspelt name.
 */
#include "tests/support/SceneDriver.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace testing_support {

SceneDriver::SceneDriver(engine::Vec2 screen) {
    engine_.setScreenSize(screen);
}

bool SceneDriver::boot(const std::string& scene) {
    if (!engine_.loadScene(scene))
        return false;
    engine_.step();
    return true;
}

void SceneDriver::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.step();
}

engine::GameObject* SceneDriver::object(const std::string& path) const {
    if (auto* o = engine_.find(path))
        return o;
    // a path below the first match of its first name, as scene objects are looked up
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return nullptr;
    // "Canvas/Panel/Next" is retried as "Panel/Next" below whatever find("Canvas") returns.
    auto* root = engine_.find(path.substr(0, slash));
    return root ? root->find(path.substr(slash + 1)) : nullptr;
}

bool SceneDriver::click(const std::string& path) {
    auto* o = object(path);
    return o && click(*o);
}

// A refused click runs no frame, a delivered one takes three. True means the pointer went down and
// up there, not that a control reacted.
bool SceneDriver::click(engine::GameObject& o) {
    if (!o.activeInHierarchy())
        return false;
    engine_.step();  // layouts settle before the pointer lands
    const engine::Rect r = ui::Canvas::screenRect(o);
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    engine_.input().pointerDown(centre);
    engine_.step();
    engine_.input().pointerUp(centre);
    engine_.step();
    return true;
}

bool SceneDriver::drag(const std::string& path, engine::Vec2 delta, int steps) {
    auto* o = object(path);
    if (!o || !o->activeInHierarchy() || steps < 1)
        return false;
    const engine::Rect r = ui::Canvas::screenRect(*o);
    const engine::Vec2 start{r.x + r.w / 2, r.y + r.h / 2};
    engine_.input().pointerDown(start);
    engine_.step();
    for (int i = 1; i <= steps; ++i) {
        // Each move is measured from the start, so rounding does not add up: a delta of 100 in 5
        // steps visits 20, 40, 60, 80 and 100.
        engine_.input().pointerMove(start + delta * (static_cast<float>(i) / steps));
        engine_.step();
    }
    engine_.input().pointerUp(start + delta);
    engine_.step();
    return true;
}

void SceneDriver::pressBack() {
    pressKey(engine::Key::Escape);
}

void SceneDriver::pressKey(engine::Key key) {
    engine_.input().keyDown(key);
    engine_.step();
    engine_.input().keyUp(key);
    engine_.step();
}

void SceneDriver::type(const std::string& utf8) {
    engine_.input().typeText(utf8);
    engine_.step();
}

std::string SceneDriver::text(const std::string& path) const {
    auto* o = object(path);
    if (!o)
        return {};
    auto* t = o->getComponentInChildren<ui::Text>(true);
    return t ? t->text : std::string{};
}

bool SceneDriver::active(const std::string& path) const {
    auto* o = object(path);
    return o && o->activeInHierarchy();
}

}  // namespace testing_support
