/*
 * Opens and closes a popup with short scale sequences around the scale that fits its panel to the
 * canvas. Both overrides replace the base versions without calling them and use just its dim layer
 * and delayed destruction.
 */
#include "foundation/Manager/PopupControlScale.h"

#include "platform/engine/Engine.h"

namespace {
struct ScaleStep {
    float scale;
    float seconds;
};

void playSteps(engine::Transform& t, std::initializer_list<ScaleStep> steps) {
    auto& tweens = t.gameObject().engine().tweens();
    // Ends tweens still running on the object, so that closing during the opening does not leave
    // two sequences fighting over the scale.
    tweens.killAll(t.gameObject());
    auto& sequence = tweens.sequence(&t.gameObject());
    for (const ScaleStep& step : steps)
        sequence.append(tweens.share(tweens.scale(t, step.scale, step.seconds)));
}
}  // namespace

float PopupControlScale::FittingScale() const {
    const engine::GameObject* canvas = engine().find("Canvas");
    if (!canvas || !popupShadow)
        return 1;
    const float canvasHeight = canvas->transform().rectSize().y;
    const float panelHeight = popupShadow->transform().rectSize().y;
    // A 1000-high panel on a 750-high canvas gives 0.75; a 600-high one stays at 1.
    return panelHeight > canvasHeight ? canvasHeight / panelHeight : 1;
}

void PopupControlScale::Open() {
    const float s = FittingScale();
    // Grows past the target and settles: for s = 1 the steps are 0.9, 1.04 and 1, in 0.12 s.
    playSteps(transform(), {{s - 0.1f, 0.03f}, {s + 0.04f, 0.06f}, {s, 0.03f}});
    AddBackground();
}

void PopupControlScale::Close() {
    const float s = FittingScale();
    // Swells briefly, then shrinks to nothing in 0.13 s, well within the default destroyTime of
    // 0.5 s.
    playSteps(transform(), {{s + 0.04f, 0.03f}, {s / 3, 0.08f}, {0, 0.02f}});
    RemoveBackground();
    StartDestroy();
}
