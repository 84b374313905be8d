/*
 * Turns a mode's saved speed type into a tempo and keeps running answer totals beside a sliding
 * window of the latest answers.
 */
#include "score/BaseCommonParamsFlow.h"

#include "foundation/CacheData/CacheUserParameter.h"

float BaseCommonParamsFlow::SpeedValue(const std::string& modelName) const {
    switch (CacheUserParameter::Instance().getModelSpeedType(modelName)) {
        case 3:
            return 120;
        case 2:
            return 90;
        default:
            return 60;
    }
}

void BaseCommonParamsFlow::AddAnswer(bool right) {
    // With a length of 40, the 41st answer drops the first from the window, but the totals still
    // include it.
    if (!successQueue.empty() && static_cast<int>(successQueue.size()) >= CheckNumber())
        successQueue.pop_front();
    if (right)
        studyRightNote += 1;
    else
        studyErrorNote += 1;
    successQueue.push_back(right ? 1 : 0);
}
