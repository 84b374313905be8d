/*
 * Rewrites the weight tables in place; the resets zero every entry but keep the lengths, so
 * indices into them stay valid.
 */
#include "Stave/StaveModel.h"

#include <algorithm>

void StaveModel::setFreeBlackWeight(int index1Value, int index2Value) {
    freeBlackWeight[0] = index1Value;
    freeBlackWeight[1] = index2Value;
}

void StaveModel::RestFreeStepWeight() {
    std::fill(freeStepWeight.begin(), freeStepWeight.end(), 0);
}

void StaveModel::RestDurationWeight() {
    std::fill(durationWeight.begin(), durationWeight.end(), 0);
}
