/*
 * Builds popup and toast objects out of the themed widgets and registers each builder with the
 * engine under a template name. The message popup starts from makePopupFrame, which other popup
 * templates can share; the toasts have a plain root of their own. Both toast builders register
 * under the same name, so pointerToastShower, which instantiates by that name, does not depend on
 * which look the scene has registered.
 */
#include "app/PopupTemplates.h"

#include <memory>

#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MessageToastController.h"
#include "shell/MountConfirmPopup.h"

namespace app {

// The returned references point into the new object and must not be used once it is gone. The
// lookup of the card relies on makePopup putting a child named "Panel" inside "Window".
PopupFrame makePopupFrame(engine::Engine& engine, const std::string& name, const std::string& title,
                          engine::Vec2 size) {
    auto& root = engine.create(name);
    auto& card =
        *makePopup(root.transform(), "Window", title, {0, 0}, size).transform().find("Panel");
    auto& popup = root.addComponent<Popup>();
    AddPopupAnimator(root);
    return {root, card, popup};
}

void registerMessagePopup(engine::Engine& engine, const std::string& name) {
    engine.registerTemplate(name, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{900, 520};
        auto [root, card, popup] = makePopupFrame(e, "MessagePopup", "", size);
        auto& content = root.addComponent<MountConfirmPopup>();
        content.TitleText = card.find("Title")->gameObject().handle();
        content.ContentText =
            makeText(card, "Content", "", {0, 10}, {size.x - 2 * sh.margin, 200}, kTheme.sizes.body)
                .gameObject()
                .handle();
        // The two buttons mirror each other about the card's middle: their centres lie (w +
        // spacing) / 2 to each side, which leaves a gap of exactly spacing between them. y puts
        // their lower edge one margin above the card's bottom.
        const float w = 320;
        const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
        auto& no = makeButton(card, "NoButton", "取消", {-(w + sh.spacing) / 2, y},
                              {w, sh.buttonHeight}, ButtonStyle::Secondary);
        auto& yes =
            makeButton(card, "YesButton", "确定", {(w + sh.spacing) / 2, y}, {w, sh.buttonHeight});
        content.NoButton = no.gameObject().handle();
        content.YesButton = yes.gameObject().handle();
        ui::bindClick(yes, popup.handle<Popup>(), &Popup::yesCloseCallBack);
        ui::bindClick(no, popup.handle<Popup>(), &Popup::noCloseCallBack);
        // Handed over switched off, so nothing shows until it is activated; the toasts below are
        // not switched off.
        root.setActive(false);
        return root;
    });
}

void registerMessageToast(engine::Engine& engine) {
    engine.registerTemplate(
        MessageToastController::kTemplate, [](engine::Engine& e) -> engine::GameObject& {
            const auto& p = kTheme.palette;
            auto& root = e.create("MessageToast");
            root.transform().setSizeDelta({1200, 90});
            auto& toast = root.addComponent<MessageToastController>();
            auto& bubble = makePanel(root.transform(), "Bubble", {0, 0}, {1200, 90}, p.secondary,
                                     kTheme.shapes.cornerRadius);
            // Anchored to the root's corners with no extra size, the bubble takes whatever size
            // the caller gives the root.
            bubble.transform().setAnchors({0, 0}, {1, 1});
            bubble.transform().setSizeDelta({0, 0});
            bubble.raycastTarget = false;
            auto& text =
                makeText(bubble.transform(), "Text", "", {-30, 0}, {1100, 80}, kTheme.sizes.caption,
                         ui::TextAnchor::MiddleCenter, p.onSecondary);
            text.transform().setAnchors({0, 0}, {1, 1});
            // The text is 120 narrower than the bubble and sits 30 left of its middle. In a bubble
            // 1200 wide that leaves 30 free on the left and 90 on the right, where the close
            // button takes up the strip from 16 to 80 inside the edge.
            text.transform().setSizeDelta({-120, 0});
            toast.toastText = text.gameObject().handle();
            // A small diamond under the bubble's middle, half hidden behind it.
            auto& arrow = makePanel(root.transform(), "Arrow", {0, -45}, {30, 30}, p.secondary, 0);
            arrow.transform().setLocalRotation(45);
            // As the root's first child the diamond is drawn before the bubble, which then covers
            // its upper half.
            arrow.transform().setSiblingIndex(0);
            arrow.raycastTarget = false;
            toast.toastArrow = arrow.gameObject().handle();
            auto& close = makeButton(bubble.transform(), "CloseButton", "×", {0, 0}, {64, 64},
                                     ButtonStyle::Secondary);
            close.transform().setAnchors({1, 0.5f}, {1, 0.5f});
            // Set after the anchors because it counts from them: 48 inside the right edge,
            // whatever the bubble's width.
            close.transform().setAnchoredPosition({-48, 0});
            ui::bindClick(close, toast.handle<MessageToastController>(),
                          &MessageToastController::closeToast);
            return root;
        });
}

void registerPointerToast(engine::Engine& engine) {
    engine.registerTemplate(
        MessageToastController::kTemplate, [](engine::Engine& e) -> engine::GameObject& {
            auto& root = e.create("MessageToast");
            root.transform().setSizeDelta({640, 200});
            auto& panel = makePanel(root.transform(), "Panel", {0, 0}, {640, 200},
                                    kTheme.palette.ink, kTheme.shapes.cornerRadius);
            panel.color.a = 0.88f;
            auto& toast = root.addComponent<MessageToastController>();
            toast.toastText =
                makeText(panel.transform(), "Text", "", {0, 0}, {600, 180}, kTheme.sizes.caption,
                         ui::TextAnchor::MiddleCenter, kTheme.palette.onPrimary)
                    .gameObject()
                    .handle();
            // The panel's top edge is at y = 100 and its right edge at x = 320, so the arrow's
            // centre lies 10 above the card and 60 in from its right side.
            auto& arrow =
                makePanel(root.transform(), "Arrow", {260, 110}, {36, 36}, kTheme.palette.ink, 4);
            arrow.transform().setLocalRotation(45);
            toast.toastArrow = arrow.gameObject().handle();
            // The button sits on the root and the panel still takes raycasts, so the whole card
            // can be tapped, not just a close button.
            ui::bindClick(root.addComponent<ui::Button>(), toast.handle<MessageToastController>(),
                          &MessageToastController::closeToast);
            return root;
        });
}

// The returned function holds a plain reference to the engine, which has to outlive it, but a weak
// handle to the canvas, looked up again at each call. A call makes a new toast and leaves earlier
// ones alone.
ToastShower pointerToastShower(engine::Engine& engine, engine::GameObject& canvas) {
    return [&engine, weakCanvas = canvas.handle()](const std::string& text, engine::Vec3 at,
                                                   bool arrow) {
        engine::GameObject* c = weakCanvas.get();
        engine::GameObject* toast =
            c ? engine.instantiate(MessageToastController::kTemplate, &c->transform()) : nullptr;
        if (!toast) {
            return;
        }
        // The toast is a child of the canvas, so the position is in the canvas's local
        // coordinates.
        toast->transform().setLocalPosition(at);
        if (auto* controller = toast->getComponent<MessageToastController>()) {
            controller->setToastText(text);
            if (auto a = controller->toastArrow.lock()) {
                a->setActive(arrow);
            }
        }
    };
}

}  // namespace app
