#pragma once

#include <array>
#include <optional>

// Points per right answer by combo length: the first row whose threshold is above the combo
// (counted with the answer) gives the points; a combo of 999 or more matches no row.
class ComboScoreRule {
  public:
    struct Row {
        int threshold;
        int points;
    };
    static constexpr std::array<Row, 8> singleSceneComboScoreRule{
        {{2, 10}, {10, 13}, {20, 20}, {30, 35}, {40, 60}, {50, 100}, {60, 180}, {999, 300}}};

    static std::optional<int> Points(int comboCount);
};
