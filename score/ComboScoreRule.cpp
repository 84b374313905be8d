/*
 * Thresholds must ascend: a combo of 2 passes {2, 10} and earns 13.
 */
#include "score/ComboScoreRule.h"

std::optional<int> ComboScoreRule::Points(int comboCount) {
    for (const Row& row : singleSceneComboScoreRule)
        if (row.threshold > comboCount)
            return row.points;
    return std::nullopt;
}
