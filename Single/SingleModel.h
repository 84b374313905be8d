#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "foundation/Util/BaseSingletonManager.h"

// The rule book and the running counters of the single-note drill: per instrument the notes it
// may ask for and their draw weights, the level table (seconds and star thresholds), the combo
// score rule, the children's songs offered after some piano levels. It outlives scene reloads,
// so each drill start resets the counters it uses.
//
// Notes are written as letter, '#' or '$' (flat), octave digit: "C4", "F#3", "B$4".
class SingleModel : public BaseSingletonManager<SingleModel> {
  public:
    static constexpr int kPianoNotes = 105;
    struct ComboRule {
        int threshold;
        int points;
    };
    struct LevelRule {
        int level;
        int seconds;
        int star1;
        int star2;
        int star3;
    };

    bool isSecondBG = false;
    int inSecondBGComboNumber = 10;
    int musicalInstruments = 1;
    bool isSong = false;
    // Object name of the bubble answered last, "" after a miss.
    std::string destroyNoteLast;
    int showRange = 7;
    static const std::array<std::string, kPianoNotes> freeStepPiano;
    static const std::array<std::string, 66> freeStepViolin;
    static const std::array<std::string, 67> freeStepGuitar;
    static const std::array<std::string, 56> freeStepHarmonica;
    // Draw weights of the current instrument's list, index for index.
    std::array<int, kPianoNotes> freeStepWeight{};
    static constexpr std::array<ComboRule, 8> singleSceneComboScoreRule{
        {{2, 10}, {10, 13}, {20, 20}, {30, 35}, {40, 60}, {50, 100}, {60, 180}, {999, 300}}};
    static const std::array<LevelRule, 88> singleSceneLevelPlayRule;
    int rightNumberWeight = 1;
    // The on-screen key just pressed, without octave ("C", "F#"); empty once consumed.
    std::optional<std::string> hasPitch;
    // Level (decimal text) to "title*score file".
    static const std::map<std::string, std::string> singleSongList;
    float increase = 0.12f;
    int rightNumber = 0;
    int errorNumber = 0;
    int errorComboNumber = 0;
    float noteBegin = 0;
    bool isShowKBToast = false;
    int toastShakeTimes = 3;
    std::array<std::string, 7> whiteKBNames{"C", "D", "E", "F", "G", "A", "B"};
    std::array<std::string, 5> blackKBNames{"C#", "D#", "F#", "G#", "A#"};
    bool isPause = false;
    int addShow = 0;

    // The saved level of the current instrument, never below 1; read anew each time, since the
    // result popup writes the store directly.
    int CurrentLevel() const;
    void CurrentLevel(int level);
    int MaxLevel() const;
    int LevelPlayTime() const;
    int StarNumber1() const { return levelRule().star1; }
    int StarNumber2() const { return levelRule().star2; }
    int StarNumber3() const { return levelRule().star3; }
    int SingleAudioSourceStatic() const { return singleAudioSourceStatic; }
    // 1 on-screen keyboard, 2 real instrument; the detector listens only for the latter.
    void SingleAudioSourceStatic(int source);
    // The note list of the current instrument.
    std::span<const std::string> FreeStep() const;
    void restfreeStepWeight(int levelInt);

    // Points of an answer that makes a combo of comboCount; none from 999 on.
    static std::optional<int> ComboPoints(int comboCount);
    // The mode name the levels of the current instrument are saved under ("single1" ...).
    std::string LevelModelName() const;

  private:
    friend class BaseSingletonManager<SingleModel>;
    SingleModel() = default;
    // The level table's row of the current level; levels past the table read its last row.
    const LevelRule& levelRule() const;

    int singleAudioSourceStatic = 0;
};
