#pragma once

#include <array>
#include <optional>
#include <string>

#include "score/ModeModelLink.h"

// The single-note drill's model as the practice core sees it: the counters that the combo
// counter, the result popup, the keyboard and the test hook read and write, and the level rules
// the result popup needs. The Single mode's model derives from it; the defaults are the drill's
// when the mode is not wired (level 1, no stars, no songs).
class SingleDrillModel {
  public:
    struct ComboRule {
        int threshold;
        int points;
    };
    static constexpr std::array<ComboRule, 8> singleSceneComboScoreRule{
        {{2, 10}, {10, 13}, {20, 20}, {30, 35}, {40, 60}, {50, 100}, {60, 180}, {999, 300}}};

    int inSecondBGComboNumber = 10;
    int musicalInstruments = 1;
    int rightNumberWeight = 1;
    // The on-screen key just pressed, without octave ("C", "F#"); empty once consumed.
    std::optional<std::string> hasPitch;
    int rightNumber = 0;
    int errorNumber = 0;
    int errorComboNumber = 0;
    float noteBegin = 0;
    bool isShowKBToast = false;
    bool isPause = false;

    SingleDrillModel() = default;
    SingleDrillModel(const SingleDrillModel&) = delete;
    SingleDrillModel& operator=(const SingleDrillModel&) = delete;
    virtual ~SingleDrillModel() = default;

    virtual int CurrentLevel() const { return 1; }
    virtual int StarNumber1() const { return 0; }
    virtual int StarNumber2() const { return 0; }
    virtual int StarNumber3() const { return 0; }
    // The mode name the levels of the current instrument are saved under ("single1" ...).
    virtual std::string LevelModelName() const { return "single1"; }
    // The children's song ("title*score file") offered once `level` is reached, if any.
    virtual std::optional<std::string> SongOfLevel(int) const { return std::nullopt; }

    // Points of an answer that makes a combo of comboCount; none from 999 on.
    static std::optional<int> ComboPoints(int comboCount);
};

using SingleDrillLink = ModeModelLink<SingleDrillModel>;
