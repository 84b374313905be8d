/*
 * Lays four dimmed pieces around the mask's rectangle at each late update, so the hole follows
 * when the panel moves or resizes it.
 */
#include "shell/Tutorial/TutorialMask.h"

#include "platform/engine/GameObject.h"

namespace {

// Far enough to cover any screen around the hole.
constexpr float kReach = 4000;

}  // namespace

void TutorialMask::lateUpdate() {
    const engine::Vec2 size = transform().rectSize();
    const float w = size.x;
    const float h = size.y;
    _corners = {engine::Vec2{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    struct Piece {
        const char* name;
        engine::Vec2 centre, size;
    };
    // For a 200 by 100 hole, "Top" is centred at y 2050 and covers 50 to 4050, and "Left" covers x
    // from -4100 to -100. The side pieces are only as high as the hole, so they do not overlap the
    // wide ones and darken the corners twice.
    const Piece pieces[] = {
        {"Top", {0, h / 2 + kReach / 2}, {w + 2 * kReach, kReach}},
        {"Bottom", {0, -h / 2 - kReach / 2}, {w + 2 * kReach, kReach}},
        {"Left", {-w / 2 - kReach / 2, 0}, {kReach, h}},
        {"Right", {w / 2 + kReach / 2, 0}, {kReach, h}},
    };
    for (const Piece& piece : pieces) {
        if (engine::GameObject* part = gameObject().find(piece.name)) {
            part->transform().setLocalPosition({piece.centre.x, piece.centre.y, 0});
            part->transform().setSizeDelta(piece.size);
        }
    }
}
