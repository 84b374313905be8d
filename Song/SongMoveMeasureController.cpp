/*
 * Turns finger movement into a speed and applies that speed to the score's position once per fixed
 * step. HandleMouseInput sets Speed from the drag, or lets it decay after release, and passes it
 * to Move, which shifts the score or ends the motion. The rest of the Song mode learns of a motion
 * through isFingerMoveing in SongModel and isMoveBool in CommonParams: the first step of a drag
 * switches them and Move switches them back.
 */
#include "Song/SongMoveMeasureController.h"

#include <cmath>
#include <string>

#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongView.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Compared with a squared length, so it stands for a movement of 0.00001 units.
constexpr float kStillSquared = 1e-10f;
constexpr float kGlideEnd = 1;

float Length(engine::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

// Area and width are measured once, so the touch area stays where it was on screen while the score
// itself moves away.
void SongMoveMeasureController::start() {
    const engine::Rect r = transform().localRect();
    const engine::Affine toWorld = transform().localToWorld();
    const engine::Vec2 corners[4] = {
        toWorld.apply({r.x, r.y}),
        toWorld.apply({r.x, r.y + r.h}),
        toWorld.apply({r.x + r.w, r.y + r.h}),
        toWorld.apply({r.x + r.w, r.y}),
    };
    for (size_t i = 0; i < _corners.size(); ++i) {
        _corners[i] = {corners[i].x, corners[i].y, 0};
    }
    width = r.w;
}

// Uses two opposite corners with min and max, so a mirrored transform still gives a proper range.
bool SongMoveMeasureController::IsInRange(engine::Vec2 p) const {
    const float x0 = std::min(_corners[0].x, _corners[2].x);
    const float x1 = std::max(_corners[0].x, _corners[2].x);
    const float y0 = std::min(_corners[0].y, _corners[2].y);
    const float y1 = std::max(_corners[0].y, _corners[2].y);
    return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

bool SongMoveMeasureController::ignoresInput() {
    SongView* view = SongView::Instance();
    if (!view) {
        return true;
    }
    auto play = view->playButton.lock();
    return (play && play->activeInHierarchy()) ||
           engine().find("Canvas/PopupBackground") != nullptr;
}

void SongMoveMeasureController::fixedUpdate() {
    HandleMouseInput();
}

// While input is ignored the whole step is skipped, so a glide under way stands still with its
// Speed kept and goes on afterwards.
void SongMoveMeasureController::HandleMouseInput() {
    if (ignoresInput()) {
        return;
    }
    const engine::Input& input = engine().input();
    const engine::Vec2 pointer = input.pointerPosition();
    const engine::Vec3 at{pointer.x, pointer.y, 0};
    const float dt = engine().time().fixedDeltaTime;
    // Without this the first offset would be measured from where the previous touch ended, and the
    // score would jump.
    if (input.pointerWentDown()) {
        prevMousePos = at;
    }
    if (input.pointerHeld()) {
        if (!IsInRange(pointer)) {
            return;
        }
        // In the score's own units, so that it follows the finger at any window size.
        const engine::Transform* parent = transform().parent();
        const engine::Vec2 scale = parent ? parent->lossyScale() : engine::Vec2{1, 1};
        offSet = {(at.x - prevMousePos.x) / scale.x, (at.y - prevMousePos.y) / scale.y, 0};
        // A resting finger leaves before Move, so the score stands still but Speed keeps its last
        // value, from which the glide after release starts.
        if (offSet.x * offSet.x + offSet.y * offSet.y < kStillSquared) {
            return;
        }
        prevMousePos = at;
        // Move multiplies by the same dt, so the score shifts by exactly the offset: 5 units in a
        // 0.02 second step become 250 per second and then 5 units again.
        Speed = {offSet.x / dt, offSet.y / dt, 0};
        SongModel& model = SongModel::Instance();
        SongController* controller = SongController::Instance();
        // Tests the flag before it is set below, so the score is counted and the keyboard hidden
        // on the first step of a motion, not on each one.
        if (!model.isFingerMoveing) {
            // The measures played so far are counted before the score moves away.
            if (controller) {
                controller->CountScore();
            }
            EventManager::TriggerEvent(EventType::HiddenKeyBoard88, std::string());
            if (controller) {
                controller->EnableNoteCollsionSong();
            }
        }
        model.comboNumber = 2;
        model.isFingerMoveing = true;
        // The score stands under the finger instead of scrolling on beneath it.
        CommonParams::Instance().isMoveBool = false;
        isClickDown = true;
        model.ClearIntellectData();
    } else {
        // The power of dt makes the decay independent of the step length. With a rate of 0.1, a
        // release at 1000 per second is down to 100 after one second, where Move ends the motion.
        const float keep = std::pow(decelerationRate, dt);
        Speed = {Speed.x * keep, Speed.y * keep, Speed.z * keep};
        if (Length(Speed) < kGlideEnd) {
            Speed = {};
        }
    }
    Move(Speed);
}

void SongMoveMeasureController::Move(engine::Vec3 speed) {
    SongModel& model = SongModel::Instance();
    // Applies while the finger is down too: at 0.02 seconds a step, a drag of 1 unit is 50 per
    // second and counts as stopped. The vertical part adds to this length although only x is
    // moved.
    if (Length(speed) < kStopSpeed) {
        // isClickDown lets the ending run once per motion; idle steps return here.
        if (!isClickDown) {
            return;
        }
        model.isFingerMoveing = false;
        isClickDown = false;
        SongController* controller = SongController::Instance();
        if (model.intellectValue > 0) {
            model.isFingerMoved = true;
            if (controller) {
                controller->LoopHidden();
            }
        }
        if (controller) {
            controller->ActiveNoteCollsionSong();
        }
        CommonParams::Instance().isMoveBool = true;
        const auto& song = model.currentSongDataBean;
        StatlyManager::Event("song", "手动移动:" + (song ? song->SongName().value_or("") : ""));
        return;
    }
    const float dt = engine().time().fixedDeltaTime;
    engine::Vec3 p = transform().localPosition();
    float s = speed.x;
    // Near a bound the speed becomes the distance left, so the score slides softly to it.
    if (s > 0 && s * dt > kStartBound - p.x) {
        s = kStartBound - p.x;
    }
    if (s < 0 && s * dt < -width - p.x) {
        s = -width - p.x;
    }
    p.x += s * dt;
    transform().setLocalPosition(p);
}
