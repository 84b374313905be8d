/*
 * Shows one tutorial step at a time: it finds the step's target in the scene, converts its
 * position to the canvas, and places the dialog, finger and mask around it. Init() registers the
 * panel for Instance() and starts the fading hints. ShowTutorialById() remembers the step in
 * curtid, from which ClickNext() finds the next one or hides the panel.
 */
#include "shell/Tutorial/TutorialPanel.h"

#include <algorithm>

#include "foundation/Util/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Graphic.h"
#include "shell/PopupLayout.h"
#include "shell/Tutorial/TutorialMask.h"
#include "shell/Tutorial/TutorialTextData.h"

namespace {

// A weak pointer, so the registration does not keep the panel alive.
std::weak_ptr<TutorialPanel>& Slot() {
    static std::weak_ptr<TutorialPanel> instance;
    return instance;
}

void SetShown(const std::weak_ptr<engine::GameObject>& object, bool shown) {
    if (auto o = object.lock()) {
        o->setActive(shown);
    }
}

}  // namespace

TutorialPanel* TutorialPanel::Instance() {
    auto panel = Slot().lock();
    // A destroyed panel can still be held by someone, so a successful lock alone is not enough.
    return panel && !panel->destroyed() ? panel.get() : nullptr;
}

// Moves the graphic's alpha from its present value to the given one in 1 second, over and over.
// The tween is given the object as its owner, since its two functions hold only a bare pointer to
// the graphic.
void TutorialPanel::fadeLoop(const std::weak_ptr<engine::GameObject>& object, float alpha) {
    auto o = object.lock();
    auto* graphic = o ? o->getComponent<ui::Graphic>() : nullptr;
    if (!graphic) {
        return;
    }
    engine()
        .tweens()
        .to<float>(
            o.get(), [graphic] { return graphic->color.a; },
            [graphic](float a) { graphic->color.a = a; }, alpha, 1)
        .setLoops(-1);
}

void TutorialPanel::Init() {
    // Registered here because the controller asks for Instance() right after it activates the
    // panel.
    Slot() = handle<TutorialPanel>();
    fadeLoop(fingerBox, 0.7f);
    if (auto box = nextBox.lock()) {
        if (engine::GameObject* button = box->find("Next Button")) {
            fadeLoop(button->handle(), 0.5f);
        }
        if (engine::GameObject* text = box->find("Next Text")) {
            fadeLoop(text->handle(), 0.5f);
        }
    }
    BasePanel::Init();
}

void TutorialPanel::Hide() {
    gameObject().setActive(false);
}

void TutorialPanel::setAvatarLeft() {
    SetShown(leftAvatarSprite, true);
    SetShown(leftArrow, true);
    SetShown(rightAvatarSprite, false);
    SetShown(rightArrow, false);
}

void TutorialPanel::setAvatarRight() {
    SetShown(leftAvatarSprite, false);
    SetShown(leftArrow, false);
    SetShown(rightAvatarSprite, true);
    SetShown(rightArrow, true);
}

void TutorialPanel::ShowTutorialById(int tid) {
    curtid = tid;
    const auto step = TutorialTextData::Instance().GetTutorialInfoById(tid);
    if (!step) {
        return;
    }
    SetShown(dimed, step->isShowBG);
    const std::string name = step->targetName.value_or("");
    engine::GameObject* target = name.empty() ? nullptr : engine().find(name);
    auto space = canvas.lock();
    if (!target || !space) {
        return;
    }
    const engine::Vec3 world = target->transform().position();
    // Brings the target into the canvas's own coordinates, in which the sizes and limits below are
    // measured.
    const engine::Vec2 local = space->transform().localToWorld().inverse().apply(world.xy());
    const engine::Vec3 p{local.x, local.y, 0};
    const engine::Vec2 size = target->transform().rectSize();
    auto dialog = tutorialDialog.lock();
    if (step->dialogDir != DialogDir::None && dialog) {
        dialog->setActive(true);
        PopupLayout::SetText(displayText, step->text.value_or(""));
        auto finger = fingerBox.lock();
        const bool withFinger = step->isShowFinger && finger;
        // Room between target and dialog for the finger: its height and a gap of 30, or nothing
        // when no finger is shown.
        const float allowance = withFinger ? finger->transform().rectSize().y + 30 : 0;
        // Half the canvas, so with the origin in the middle the screen runs from -room to +room.
        const engine::Vec2 room = space->transform().rectSize() * 0.5f;
        const engine::Vec2 dialogSize = dialog->transform().rectSize();
        // A dialog that would leave the screen on its side of the target stands on the other.
        const float reach = size.y / 2 + allowance + dialogSize.y;
        const bool fitsAbove = p.y + reach <= room.y;
        const bool fitsBelow = p.y - reach >= -room.y;
        // The preferred side is kept unless only the other one fits. With Top wanted, p.y 300,
        // reach 380 and room.y 640, above would need 680 but below only gets to -80, so the dialog
        // goes below. If neither side fits, the preference stands.
        const bool top =
            step->dialogDir == DialogDir::Top ? fitsAbove || !fitsBelow : !fitsBelow && fitsAbove;
        if (withFinger) {
            finger->setActive(true);
            finger->transform().setLocalRotation(top ? 90.f : -90.f);
            // The edge of the target that faces the dialog. The finger starts 20 above it and
            // moves onto it in each loop.
            const float y = top ? p.y + size.y / 2 : p.y - size.y / 2;
            finger->transform().setLocalPosition({p.x, y + 20, p.z});
            // The earlier step's endless move must stop first, or two tweens would pull the same
            // finger to different places.
            if (auto previous = fingerMove_.lock()) {
                previous->kill();
            }
            auto& move = engine().tweens().moveLocal(finger->transform(), {p.x, y, p.z}, 1);
            move.setLoops(-1);
            fingerMove_ = std::static_pointer_cast<engine::Tween>(engine().tweens().share(move));
        } else if (finger) {
            finger->setActive(false);
        }
        // The pivot is the dialog's edge nearest the target, so y places that edge and the dialog
        // grows away from the target whatever its height.
        dialog->transform().setPivot({0.5f, top ? 0.f : 1.f});
        const float y = top ? p.y + size.y / 2 + allowance : p.y - size.y / 2 - allowance;
        if (auto text = displayText.lock()) {
            if (engine::Transform* box = text->transform().parent()) {
                // The text's box gets the same pivot, so that it lines up with the dialog on
                // either side.
                box->setPivot({0.5f, top ? 0.f : 1.f});
                box->setLocalPosition({0, 0, 0});
            }
        }
        float x = p.x;
        if (step->avatarDir == AvatarDir::Right) {
            setAvatarRight();
            // Limits how far the dialog follows the target to the right; the left avatar has a
            // matching limit on the other side.
            x = std::min(x, 85.f);
        } else {
            setAvatarLeft();
            x = std::max(x, -30.f);
        }
        // Kept on the screen beside targets near its edges.
        x = std::clamp(x, dialogSize.x / 2 - room.x, room.x - dialogSize.x / 2);
        dialog->transform().setLocalPosition({x, y, p.z});
    } else if (dialog) {
        dialog->setActive(false);
    }
    if (step->showType != ShowType::Mask) {
        return;
    }
    auto circle = circleMask.lock();
    auto rect = rectMask.lock();
    // The casts give both masks their common base type. A mask type of None, or a mask that is
    // gone, yields null and ends the step here.
    TutorialMask* chosen = step->maskType == MaskType::Rect ? static_cast<TutorialMask*>(rect.get())
                           : step->maskType == MaskType::Circle ? circle.get()
                                                                : nullptr;
    if (!chosen) {
        return;
    }
    chosen->target = target->handle();
    // Only the mask's own rectangle is set; its late update arranges the dimmed pieces around it.
    chosen->transform().setLocalPosition(p);
    chosen->transform().setSizeDelta(size);
    chosen->gameObject().setActive(true);
    // The other shape is switched off, as an earlier step may have left it on and its pieces would
    // cover this hole.
    TutorialMask* other =
        chosen == rect.get() ? static_cast<TutorialMask*>(circle.get()) : rect.get();
    if (other) {
        other->gameObject().setActive(false);
    }
}

void TutorialPanel::ClickNext() {
    Debug::Log("Next Tutorial Coming");
    // Looks the step up again by curtid, so a click needs no other state; an unknown id leaves the
    // panel as it is.
    const auto step = TutorialTextData::Instance().GetTutorialInfoById(curtid);
    if (!step) {
        return;
    }
    if (step->nextID != 0) {
        ShowTutorialById(step->nextID);
    } else {
        // A nextID of 0 marks the end of the chain.
        gameObject().setActive(false);
    }
}
