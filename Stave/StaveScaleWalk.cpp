/*
 * Generates note pitches one at a time as a random walk over white keys. Each Next call sounds the
 * degree that the previous call prepared, then moveOn prepares the following one. The direction
 * lean is kept in the shared model's step weights, so whatever else writes those weights also
 * steers the walk.
 */
#include "Stave/StaveScaleWalk.h"

#include <cstddef>

#include "Stave/StaveModel.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"

namespace {

// The degree of the walk's first note an octave up.
constexpr int OCTAVE = 7;
constexpr int LEAN_STRONG = 200;
constexpr int LEAN_WEAK = 100;

}  // namespace

StaveScaleWalk::StaveScaleWalk(StaveModel& model, int keyOffset)
    : staveModel(model), keyOffset(keyOffset) {}

std::string StaveScaleWalk::FreeStepName(int index) {
    const auto& steps = CommonParams::freeStep;
    if (index < 0 || static_cast<std::size_t>(index) >= steps.size())
        return {};
    return std::string(steps[static_cast<std::size_t>(index)]);
}

std::optional<StaveScaleWalk::Pitch> StaveScaleWalk::Next(bool hasPreviousInBeam) {
    Pitch pitch;
    int degree = scaleLastIndex;
    bool startsWalk = scaleLastIndex < 0;
    // Inside a beam no new walk may start, so degree 7 is pulled down to 6 and, say, 9 to 8.
    // Outside a beam, 7 is still sounded and anything above it starts a new walk.
    if (scaleLastIndex == OCTAVE && hasPreviousInBeam) {
        scaleLastIndex = OCTAVE - 1;
        degree = scaleLastIndex;
    } else if (scaleLastIndex > OCTAVE) {
        if (hasPreviousInBeam) {
            scaleLastIndex -= 1;
            degree = scaleLastIndex;
        } else {
            startsWalk = true;
        }
    }
    if (startsWalk) {
        if (!startWalk())
            return std::nullopt;
        pitch.isHeadNote = true;
        degree = 0;
    }
    const int key = scaleBeginIndex + degree;
    if (key < 0 || key >= StaveModel::WHITE_KEY_COUNT)
        return std::nullopt;
    pitch.name = FreeStepName(key);
    pitch.isHight = isHight;
    if (!moveOn())
        return std::nullopt;
    return pitch;
}

bool StaveScaleWalk::startWalk() {
    const int start = RandomScript::RandomByWeight(staveModel.freeStepWeight);
    if (start < 0)
        return false;
    changeRangeCount += 1;
    scaleLastIndex = 0;
    scaleBeginIndex = start + keyOffset;
    // This check must precede the name lookup, which yields an empty text past the last key. Start
    // 23 with offset 2 gives 25, "E4", whose digit puts the whole walk on the treble staff.
    if (scaleBeginIndex >= StaveModel::WHITE_KEY_COUNT)
        return false;
    const std::string first = FreeStepName(scaleBeginIndex);
    isHight = first.back() >= '4';
    return true;
}

bool StaveScaleWalk::moveOn() {
    if (scaleLastIndex == 0) {
        // From its first degree a walk always rises.
        scaleLastIndex = 1;
        staveModel.setFreeBlackWeight(LEAN_STRONG, LEAN_WEAK);
    } else {
        const auto& steps = staveModel.freeBlack;
        const auto& weights = staveModel.freeBlackWeight;
        bool canMove = false;
        // Without a weighted step that stays at degree 0 or above, the draw below would repeat
        // forever: at degree 1 with only -2 weighted, each draw gives -1.
        for (std::size_t i = 0; i < steps.size() && i < weights.size(); ++i)
            canMove = canMove || (weights[i] > 0 && scaleLastIndex + steps[i] >= 0);
        if (!canMove)
            return false;
        int step = 0;
        do {
            step = steps[static_cast<std::size_t>(RandomScript::RandomByWeight(weights))];
        } while (scaleLastIndex + step < 0);
        scaleLastIndex += step;
        if (step >= 1)
            staveModel.setFreeBlackWeight(LEAN_STRONG, LEAN_WEAK);
        else
            staveModel.setFreeBlackWeight(LEAN_WEAK, LEAN_STRONG);
    }
    // Replaces the lean just set, so from the octave up one step up and one step down weigh the
    // same.
    if (scaleLastIndex >= OCTAVE)
        staveModel.setFreeBlackWeight(LEAN_WEAK, LEAN_WEAK);
    return true;
}
