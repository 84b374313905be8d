/*
 * Turns a text script into timed steps and plays them into the engine's input. Parsing either
 * gives the complete list sorted by time or an error and no steps. The player then walks that list
 * from a hook before the update, at most one press or release a frame, and keeps the release that
 * is due next between frames. Scene paths are looked up only when their tap is due, so a script
 * may name objects that do not exist yet when it is read.
 */
#include "app/RunScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace app {

namespace {

struct KeyName {
    std::string_view name;
    engine::Key key;
};

// The names a script may use, matched exactly and with case; keyList prints the same table in the
// error for an unknown key.
constexpr KeyName kKeys[] = {
    {"Escape", engine::Key::Escape},       {"Return", engine::Key::Return},
    {"Backspace", engine::Key::Backspace}, {"Left", engine::Key::Left},
    {"Right", engine::Key::Right},         {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},
};

std::string keyList() {
    std::string list;
    for (const KeyName& k : kKeys) {
        list += (list.empty() ? "" : ", ") + std::string(k.name);
    }
    return list;
}

// The number must fill the whole text, so "5s" fails because ptr stops at the "s". from_chars also
// reads "inf" and "nan", which isfinite turns away. A failed call may still have written to out.
bool parseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0;
}

// A path as the scene names it, or one below the first object of its first name.
engine::GameObject* findObject(const engine::Engine& engine, const std::string& path) {
    // For "Canvas/Panel/Button" the engine first gets the whole path; if that finds nothing,
    // "Canvas" is looked up and "Panel/Button" is searched below it.
    if (auto* found = engine.find(path)) {
        return found;
    }
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    auto* root = engine.find(path.substr(0, slash));
    return root ? root->find(path.substr(slash + 1)) : nullptr;
}

}  // namespace

RunScriptResult parseRunScript(std::string_view text) {
    RunScriptResult result;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        std::string seconds, verb, target, extra;
        fields >> seconds;
        // Only a # at the start of the first word makes a comment. After a complete step it lands
        // in extra, and the line is refused.
        if (seconds.empty() || seconds.front() == '#') {
            continue;
        }
        fields >> verb >> target >> extra;
        // Drops the steps read so far, so a caller never gets half a script. The number counts
        // skipped lines too and matches the place in the file.
        const auto fail = [&](const std::string& why) {
            result.steps.clear();
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        };
        ScriptStep step;
        step.line = number;
        if (!parseSeconds(seconds, step.seconds)) {
            return fail("\"" + seconds + "\" is no time in seconds");
        }
        if (verb != "tap" && verb != "key") {
            return fail("a step is \"SECONDS tap OBJECT-PATH\" or \"SECONDS key NAME\"");
        }
        if (target.empty() || !extra.empty()) {
            return fail(verb + " takes one " + (verb == "tap" ? "object path" : "key name"));
        }
        if (verb == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            // Object names may hold spaces ("Select Button"): the path writes them as %20.
            for (size_t at = target.find("%20"); at != std::string::npos;
                 at = target.find("%20", at + 1)) {
                target.replace(at, 3, " ");
            }
            step.path = target;
        } else {
            const auto* k = std::find_if(std::begin(kKeys), std::end(kKeys),
                                         [&](const KeyName& n) { return n.name == target; });
            if (k == std::end(kKeys)) {
                return fail("no key \"" + target + "\" (keys: " + keyList() + ")");
            }
            step.kind = ScriptStep::Kind::Key;
            step.key = k->key;
        }
        result.steps.push_back(std::move(step));
    }
    // A stable sort keeps steps with equal times in the order they were written.
    std::stable_sort(
        result.steps.begin(), result.steps.end(),
        [](const ScriptStep& a, const ScriptStep& b) { return a.seconds < b.seconds; });
    return result;
}

// An empty file is no error and gives an empty list, so callers have to look at error and not at
// steps.
RunScriptResult readRunScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return {{}, "cannot read the script " + path};
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    RunScriptResult result = parseRunScript(text);
    if (!result.error.empty()) {
        result.error = path + ": " + result.error;
    }
    return result;
}

std::unique_ptr<ScriptPlayer> ScriptPlayer::attach(engine::Engine& engine,
                                                   std::vector<ScriptStep> steps) {
    // The hook holds a bare pointer: the caller must keep the player while the engine may run its
    // hooks.
    std::unique_ptr<ScriptPlayer> player(new ScriptPlayer(engine, std::move(steps)));
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [p = player.get()] { p->onFrame(); });
    return player;
}

ScriptPlayer::ScriptPlayer(engine::Engine& engine, std::vector<ScriptStep> steps)
    : engine_(engine), steps_(std::move(steps)) {}

void ScriptPlayer::onFrame() {
    // A pending release goes first and takes the frame for itself. Two taps due at the same time
    // therefore need four frames: press, release, press, release. Steps that fall behind are
    // played late and not dropped.
    if (releasePending_) {
        engine_.input().queue(release_);
        releasePending_ = false;
        return;
    }
    if (next_ < steps_.size() && engine_.time().unscaledTime >= steps_[next_].seconds) {
        // The index moves on before the press, so a tap that finds no object is used up and not
        // tried again.
        press(steps_[next_++]);
    }
}

void ScriptPlayer::press(const ScriptStep& step) {
    if (step.kind == ScriptStep::Kind::Key) {
        engine_.input().keyDown(step.key);
        release_ = {engine::InputEvent::Type::KeyUp, {}, step.key, {}};
        releasePending_ = true;
        return;
    }
    const engine::GameObject* object = findObject(engine_, step.path);
    if (!object || !object->activeInHierarchy()) {
        std::fprintf(stderr, "sightreader: script line %d at %.2f s: no %s to tap\n", step.line,
                     engine_.time().unscaledTime, step.path.c_str());
        return;
    }
    const engine::Rect r = ui::Canvas::screenRect(*object);
    // A rectangle at 100, 40 that is 60 wide and 20 high is tapped at 130, 50.
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    engine_.input().pointerDown(centre);
    // The release reuses the point of the press, even if the object has moved by the next frame.
    release_ = {engine::InputEvent::Type::PointerUp, centre, engine::Key::Other, {}};
    releasePending_ = true;
}

}  // namespace app
