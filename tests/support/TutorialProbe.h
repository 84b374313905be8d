#pragma once

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/SceneDriver.h"

namespace testing_support {

// A scene's tutorial overlay as the user meets it: whether it shows, the text of its dialog,
// whether its highlight lies on a step's target, and its next control.
class TutorialProbe {
  public:
    static constexpr const char* kPanel = "Canvas/TutorialPanel";

    explicit TutorialProbe(SceneDriver& driver) : driver_(driver) {}

    bool shown() { return driver_.active(kPanel); }
    std::string text() { return driver_.text(std::string(kPanel) + "/TutorialDialog"); }
    bool next() {
        return driver_.click(std::string(kPanel) + "/TutorialDialog/TextBox/NextBox/Next Button");
    }
    // The shown highlight (`mask` "RectMask" or "CircleMask") stands on the object named
    // `target`, with its size.
    bool highlights(const std::string& target, const std::string& mask = "RectMask") {
        const engine::GameObject* hole = driver_.object(std::string(kPanel) + "/" + mask);
        const engine::GameObject* over = driver_.engine().find(target);
        const engine::GameObject* canvas = driver_.object("Canvas");
        if (!hole || !over || !canvas || !hole->activeInHierarchy()) {
            return false;
        }
        const engine::Vec2 centre =
            canvas->transform().localToWorld().inverse().apply(over->transform().position().xy());
        const engine::Vec3 at = hole->transform().localPosition();
        const engine::Vec2 size = hole->transform().rectSize();
        const engine::Vec2 wanted = over->transform().rectSize();
        return near(at.x, centre.x) && near(at.y, centre.y) && near(size.x, wanted.x) &&
               near(size.y, wanted.y);
    }

  private:
    static bool near(float a, float b) { return std::abs(a - b) < 0.5f; }

    SceneDriver& driver_;
};

}  // namespace testing_support
