/*
 * Takes a combo's points from the first rule row whose threshold lies above the count, or gives
 * nullopt when no row does.
 */
#include "score/SingleDrillModel.h"

std::optional<int> SingleDrillModel::ComboPoints(int comboCount) {
    for (const ComboRule& row : singleSceneComboScoreRule)
        if (row.threshold > comboCount)
            return row.points;
    return std::nullopt;
}
