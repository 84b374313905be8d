#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"
#include "score/DrawSymbol/Measure.h"

class CommonParams;
class ParamsGetter;

// The Rhythm mode's state for the whole run of the app: the beat clock's counters, the sound
// ids, the hands mode and the cell weights per level that the backend supplies, and the
// exercise drawn from them.
class RhythmModel : public BaseSingletonManager<RhythmModel> {
  public:
    // Its names are stored texts: the hands mode is saved by name, and level keys are made
    // with it ("rhythm" + "Right").
    enum class HandsModel { None = 0, Left = 1, Right = 2, Both = 3 };
    using WeightList = std::vector<std::vector<int>>;

    static constexpr const char* kModeName = "rhythm";
    static constexpr int kMeasureBeats = 4;
    // Draws of one measure, redraws of a cell that starts with a rest included.
    static constexpr int kMaxDrawsPerMeasure = 1000;

    static std::string HandsName(HandsModel hands);
    // Nothing for a text that names no hands mode.
    static std::optional<HandsModel> ParseHands(const std::string& name);
    static bool UsesRight(HandsModel hands) {
        return hands == HandsModel::Right || hands == HandsModel::Both;
    }
    static bool UsesLeft(HandsModel hands) {
        return hands == HandsModel::Left || hands == HandsModel::Both;
    }

    // The saved hands mode, read on every use; "Right" when none or an unknown one is saved.
    HandsModel CurrenMode() const;
    // Beats per minute of the saved speed type: 1 gives 30, 3 gives 90, anything else 60.
    static float RhythmSpeedValue();
    // Every level up to max is open for both hands modes.
    static void SetModelMaxLevel(int max);
    // The shared templates and the layout unit of the mode, when its scene starts.
    void Start();

    // True when the weights hold a row for the current level for every hand the mode needs.
    bool HasLevelRows() const;
    // Builds scoreList from CommonParams::xmlText. False, with scoreList empty, when the
    // template cannot be read or has no pool of a hand the mode needs, when the level has no
    // weight row for such a hand, or when the weights cannot fill a measure within
    // kMaxDrawsPerMeasure draws.
    bool CreateScore();
    // Links the beam groups of a cell's note again.
    static void editNote(const std::shared_ptr<Symbol>& symbol);

    float firstNoteX = 0;
    int drawMeasureNumber = 4;
    int currenLevel = 1;
    MeasureList scoreList;
    float progressBarColorAnimationStepping = 0;
    float oneBeatDuration = -1;
    float oneBeatDurationCountDownTimer = 0;
    bool theFirstPorint = false;
    int listenBeatCount = -1;
    float auditionCountDownTimer = 0;
    int rhythmDrum1AudioFildId = 0;
    int rightAudioFildId = 0;
    int leftAudioFildId = 0;
    int rhythmDrum2AudioFildId = 0;
    int audioBeatCount = -1;
    float intervalTime = 0;
    float rightLineTime = 0;
    WeightList rhyhmLevelShowNoteRightWeightList;
    WeightList rhyhmLevelShowNoteLeftWeightList;

  private:
    friend class BaseSingletonManager<RhythmModel>;
    RhythmModel();

    struct Pool {
        std::vector<SymbolList> cells;
        std::vector<int> weights;
    };
    enum class Draw { Drawn, Restart, Failed };
    // Draws one cell for a hand and appends it when it fits the measure. Restart: the first
    // pass drew a cell that starts with a rest. Failed: no cell can be drawn, or the
    // measure's draws are used up.
    static Draw FillHand(const Pool& pool, SymbolList& list, float& sum, bool first, int& draws);
    const std::vector<int>* LevelRow(const WeightList& list) const;

    CommonParams* _commonParams;
    ParamsGetter* _paramsGetter;
};
