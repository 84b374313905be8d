#include "score/ComboCounter.h"

#include <algorithm>

#include "score/SingleDrillModel.h"

bool ComboCounter::Hit(float now, int& bestCombo) {
    const bool goesOn = now <= lastHitTime + comboExpiredTime;
    bestCombo = std::max(bestCombo, comboCount);
    comboCount = goesOn ? comboCount + 1 : 1;
    // A combo of one is a combo too: a run of lone right answers has a best combo of 1.
    bestCombo = std::max(bestCombo, comboCount);
    lastHitTime = now;
    return goesOn;
}

int ComboCounter::Roll(int factor) {
    const auto points = SingleDrillModel::ComboPoints(comboCount);
    if (!points)
        return 0;
    toScore = static_cast<float>(score + factor * *points);
    score = static_cast<int>(toScore);
    return factor * *points;
}

void ComboCounter::Clear() {
    comboCount = 0;
    score = 0;
    toScore = 0;
}
