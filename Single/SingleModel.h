#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "foundation/Util/BaseSingletonManager.h"
#include "score/SingleDrillModel.h"

// The rule book and the running counters of the single-note drill: per instrument the notes it
// may ask for and their draw weights, the level table (seconds and star thresholds), the combo
// score rule, the children's songs offered after some piano levels. It outlives scene reloads,
// so each drill start resets the counters it uses.
//
// Notes are written as letter, '#' or '$' (flat), octave digit: "C4", "F#3", "B$4".
class SingleModel : public BaseSingletonManager<SingleModel>, public SingleDrillModel {
  public:
    static constexpr int kPianoNotes = 105;
    struct LevelRule {
        int level;
        int seconds;
        int star1;
        int star2;
        int star3;
    };

    bool isSecondBG = false;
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
    static const std::array<LevelRule, 88> singleSceneLevelPlayRule;
    // Level (decimal text) to "title*score file".
    static const std::map<std::string, std::string> singleSongList;
    float increase = 0.12f;
    int toastShakeTimes = 3;
    std::array<std::string, 7> whiteKBNames{"C", "D", "E", "F", "G", "A", "B"};
    std::array<std::string, 5> blackKBNames{"C#", "D#", "F#", "G#", "A#"};
    int addShow = 0;

    // The saved level of the current instrument, never below 1; read anew each time, since the
    // result popup writes the store directly.
    int CurrentLevel() const override;
    void CurrentLevel(int level);
    int MaxLevel() const;
    int LevelPlayTime() const;
    int StarNumber1() const override { return levelRule().star1; }
    int StarNumber2() const override { return levelRule().star2; }
    int StarNumber3() const override { return levelRule().star3; }
    int SingleAudioSourceStatic() const { return singleAudioSourceStatic; }
    // 1 on-screen keyboard, 2 real instrument; the detector listens only for the latter.
    void SingleAudioSourceStatic(int source);
    // The note list of the current instrument.
    std::span<const std::string> FreeStep() const;
    void restfreeStepWeight(int levelInt);
    std::string LevelModelName() const override;
    std::optional<std::string> SongOfLevel(int level) const override;

  private:
    friend class BaseSingletonManager<SingleModel>;
    SingleModel() = default;
    // The level table's row of the current level; levels past the table read its last row.
    const LevelRule& levelRule() const;

    int singleAudioSourceStatic = 0;
};
