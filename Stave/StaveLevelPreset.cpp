#include "Stave/StaveLevelPreset.h"

#include "Stave/StaveModel.h"

namespace {

constexpr int WEIGHT = 100;
constexpr int FASTER_VALUE_WEIGHT = 60;

void SetStarts(StaveModel& model, bool low, bool high) {
    model.freeStepWeight[StaveLevelPreset::LOW_START_C2] = low ? WEIGHT : 0;
    model.freeStepWeight[StaveLevelPreset::LOW_START_C3] = low ? WEIGHT : 0;
    model.freeStepWeight[StaveLevelPreset::HIGH_START_C4] = high ? WEIGHT : 0;
    model.freeStepWeight[StaveLevelPreset::HIGH_START_C5] = high ? WEIGHT : 0;
}

}  // namespace

void StaveLevelPreset::Apply(StaveModel& model, int level) {
    if (level < 1 || level > 6)
        return;
    SetStarts(model, level != 1, level != 2);
    model.durationWeight[0] = WEIGHT;
    if (level >= 5)
        model.durationWeight[1] = FASTER_VALUE_WEIGHT;
    if (level == 6) {
        model.durationWeight[2] = FASTER_VALUE_WEIGHT;
        model.durationWeight[3] = FASTER_VALUE_WEIGHT;
    }
    // Leaps of two degrees belong to levels 4 to 6 and to them only, whatever level ran
    // before in this run of the app: the model outlives the exercises, so every level sets
    // all four step weights.
    const int leap = level >= 4 ? WEIGHT : 0;
    model.freeBlackWeight = {WEIGHT, WEIGHT, leap, leap};
}

void StaveLevelPreset::SwitchRegister(StaveModel& model, int level, int changeRangeCount) {
    if (level < 3 || level > 6)
        return;
    const bool low = changeRangeCount % 2 != 0;
    SetStarts(model, low, !low);
}
