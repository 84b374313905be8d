/*
 * Logs failed writes to stderr and, the first time an engine is there to show it, puts a panel
 * over the scene.
 */
#include "app/StoreNotice.h"

#include "app/Widgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

#include <cstdio>

namespace app {

void StoreNotice::writeFailed(const std::string& reason) {
    std::fprintf(stderr, "sightreader: store: a write failed: %s\n", reason.c_str());
    engine::Engine* engine = engine::Engine::current();
    // A failure with no current engine is only logged and leaves shown_ false, so a later one can
    // still show the notice.
    if (shown_ || engine == nullptr) {
        return;
    }
    shown_ = true;
    show(*engine);
}

void StoreNotice::show(engine::Engine& engine) {
    auto& canvasObject = engine.create("StoreNoticeCanvas");
    auto& canvas = canvasObject.addComponent<ui::Canvas>();
    canvas.sortingOrder = 900;  // over the scene, under a scene change's fade
    canvas.fitToScreen();
    engine.keepOnLoad(canvasObject);
    const auto& sh = kTheme.shapes;
    const engine::Vec2 size{960, 200};
    // Measured from the canvas's middle: at a reference height of 1920, y is 960 - 48 - 100 = 812,
    // which leaves the margin of 48 above the panel.
    const engine::Vec2 centre{0, canvas.referenceResolution.y / 2 - sh.margin - size.y / 2};
    auto& panel = makePanel(canvasObject.transform(), "Notice", centre, size, kTheme.palette.danger,
                            sh.panelRadius);
    makeText(panel.transform(), "Text", kText, {-90, 0}, {700, size.y}, kTheme.sizes.body,
             ui::TextAnchor::MiddleCenter, kTheme.palette.onPrimary);
    auto& close = makeButton(panel.transform(), "CloseButton", "关闭", {size.x / 2 - 130, 0},
                             {200, sh.buttonHeight}, ButtonStyle::Secondary);
    // The listener tests a Ref, so a click after the canvas is gone does nothing.
    close.onClick.addListener([notice = engine::Ref<engine::GameObject>(canvasObject.handle())] {
        if (engine::GameObject* shown = notice.get()) {
            shown->engine().destroy(*shown);
        }
    });
}

}  // namespace app
