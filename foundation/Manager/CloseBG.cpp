#include "foundation/Manager/CloseBG.h"

#include "foundation/Manager/PopupControlScale.h"
#include "platform/engine/Engine.h"

void CloseBG::start() {
    if (!closeObject)
        return;
    // Sized against the popup's scale so that it covers the screen under the scaled popup.
    const engine::Vec3 s = closeObject->transform().localScale();
    const engine::Vec2 screen = engine().screenSize();
    transform().setSizeDelta({(2 - s.x) * screen.x, (2 - s.y) * screen.y});
}

void CloseBG::closeMyself() {
    if (!closeObject)
        return;
    if (auto* popup = closeObject->getComponent<PopupControlScale>())
        popup->Close();
}
