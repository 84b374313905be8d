/*
 * Builds the tutorial layer of a canvas and the callbacks that start it. MakeTutorialOverlay makes
 * an inactive panel with a touch catcher, two masks, a finger and a dialog, and stores their
 * handles in TutorialPanel, while the controller it adds to the canvas gets the panel.
 * TutorialChain wraps a controller method as a plain function for the modes to call.
 * MarkTutorialTarget leaves named rectangles in the scene for the steps to point at.
 */
#include "app/TutorialOverlay.h"

#include <memory>
#include <string>

#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Tutorial/TutorialInfoController.h"
#include "shell/Tutorial/TutorialMask.h"
#include "shell/Tutorial/TutorialPanel.h"

namespace app {

namespace {

const engine::Color kDim = engine::Color::rgb(0x101624, 0.62f);

// The rectangular and the round mask differ only in component type and rim radius, so one template
// builds both. The sizes given here are starting values; nothing in this function places the
// pieces around a target.
template <class Mask>
Mask& MakeMask(engine::Transform& panel, const std::string& name, float radius,
               engine::GameObject& canvas) {
    auto& object = makeChild(panel, name, {0, 0}, {100, 100});
    for (const char* piece : {"Top", "Bottom", "Left", "Right"}) {
        makePanel(object.transform(), piece, {0, 0}, {10, 10}, kDim, 0);
    }
    // A bright rim marks the hole.
    auto& rim = makePanel(object.transform(), "Rim", {0, 0}, {100, 100},
                          engine::Color::rgb(0xFFFFFF, 0.18f), radius);
    // Replaces the 100 by 100 size, so the rim follows the mask object when that is resized.
    rim.transform().fillParent();
    rim.raycastTarget = false;
    auto& mask = object.addComponent<Mask>();
    mask.canvas = canvas.handle();
    // Each mask starts inactive by itself, apart from the panel that holds it.
    object.setActive(false);
    return mask;
}

}  // namespace

TutorialInfoController& MakeTutorialOverlay(engine::Transform& canvas) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& panelObject = makeChild(canvas, "TutorialPanel", {0, 0}, {10, 10});
    panelObject.transform().fillParent();
    auto& panel = panelObject.addComponent<TutorialPanel>();
    panel.canvas = canvas.gameObject().handle();
    // Takes every touch outside the dialog; the masks carry the dimming.
    auto& dimed = makePanel(panelObject.transform(), "Dimed", {0, 0}, {10, 10},
                            engine::Color{0, 0, 0, 0.01f}, 0);
    dimed.transform().fillParent();
    panel.dimed = dimed.gameObject().handle();
    panel.rectMask =
        MakeMask<RectTutorialController>(panelObject.transform(), "RectMask",
                                         kTheme.shapes.cornerRadius, canvas.gameObject())
            .handle<RectTutorialController>();
    // A radius of 400 is at least half the side of any hole up to 800 units across, as a full
    // circle needs.
    panel.circleMask = MakeMask<CircleTutorialController>(panelObject.transform(), "CircleMask",
                                                          400, canvas.gameObject())
                           .handle<CircleTutorialController>();

    auto& finger = makeText(panelObject.transform(), "FingerBox", "◀", {0, 0}, {90, 90}, sz.title,
                            ui::TextAnchor::MiddleCenter, p.accent);
    panel.fingerBox = finger.gameObject().handle();

    auto& dialog = makeChild(panelObject.transform(), "TutorialDialog", {0, 0}, {760, 300});
    panel.tutorialDialog = dialog.handle();
    auto& box = makePanel(dialog.transform(), "TextBox", {0, 0}, {760, 300}, p.surface,
                          kTheme.shapes.panelRadius);
    auto& text = makeText(box.transform(), "DisplayText", "", {40, 20}, {600, 220}, sz.caption,
                          ui::TextAnchor::MiddleLeft);
    panel.displayText = text.gameObject().handle();
    for (const bool left : {true, false}) {
        const float x = left ? -380 : 380;
        // The avatars are centred on the top corners of the 760 by 300 box, at x -380 or 380 and y
        // 150. Radius 60 makes a disc of the 120 square.
        auto& avatar = makePanel(box.transform(), left ? "LeftAvatar" : "RightAvatar", {x, 150},
                                 {120, 120}, p.primary, 60);
        makeText(avatar.transform(), "Face", "♪", {0, 0}, {120, 120}, sz.heading,
                 ui::TextAnchor::MiddleCenter, p.onPrimary);
        (left ? panel.leftAvatarSprite : panel.rightAvatarSprite) = avatar.gameObject().handle();
        auto& arrow = makePanel(box.transform(), left ? "LeftArrow" : "RightArrow",
                                {left ? -300.f : 300.f, 150}, {36, 36}, p.surface, 4);
        // Turned by 45 degrees, the square is a diamond centred on the box's top edge. It has the
        // box's colour, so only its upper half stands out, as a pointer.
        arrow.transform().setLocalRotation(45);
        (left ? panel.leftArrow : panel.rightArrow) = arrow.gameObject().handle();
    }
    auto& next = makeChild(box.transform(), "NextBox", {290, -105}, {150, 60});
    panel.nextBox = next.handle();
    auto& nextButton = makeButton(next.transform(), "Next Button", "", {0, 0}, {150, 60});
    // The caption is a sibling of the button, whose own label is empty. makeText turns raycasts
    // off, so a press on the caption still reaches the button.
    makeText(next.transform(), "Next Text", "下一步 ▶", {0, 0}, {150, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.onPrimary);
    std::weak_ptr<TutorialPanel> weak = panel.handle<TutorialPanel>();
    Bind(nextButton, [weak] {
        // A component can be destroyed while something still holds it, so a successful lock is not
        // enough and destroyed() is checked too.
        if (auto t = weak.lock(); t && !t->destroyed()) {
            t->ClickNext();
        }
    });
    panelObject.setActive(false);

    // The controller sits on the canvas because the panel has just been made inactive.
    auto& controller = canvas.gameObject().addComponent<TutorialInfoController>();
    controller.tutorialPanel = panelObject.handle();
    return controller;
}

std::function<void()> TutorialChain(TutorialInfoController& tutorials,
                                    void (TutorialInfoController::*chain)()) {
    std::weak_ptr<TutorialInfoController> weak = tutorials.handle<TutorialInfoController>();
    return [weak, chain] {
        if (auto t = weak.lock(); t && !t->destroyed()) {
            ((*t).*chain)();
        }
    };
}

void MarkTutorialTarget(engine::GameObject& target, const std::string& name) {
    const engine::Transform& from = target.transform();
    // The mark shares the target's parent, so the copied anchors and position mean the same place.
    // They are copied once: call this after the target is laid out, since later moves are not
    // followed.
    auto& mark = target.engine().create(name, from.parent());
    mark.transform().setAnchors(from.anchorMin(), from.anchorMax());
    mark.transform().setPivot(from.pivot());
    mark.transform().setSizeDelta(from.sizeDelta());
    mark.transform().setAnchoredPosition(from.anchoredPosition());
}

}  // namespace app
