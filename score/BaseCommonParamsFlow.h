#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"

class TieView;

// The running practice of every score mode: phase, answer window, counts, time, combo, score
// and tempo. Nothing resets it when a scene changes: each mode resets what it uses when its
// run starts, so values written in one scene are still there in the next.
class BaseCommonParamsFlow : public BaseSingletonManager<BaseCommonParamsFlow> {
  public:
    bool isStudyBool = true;
    int studyCheckNumber = 40;
    int testCheckNumber = 30;
    // The answer window, oldest first: 1 right, 0 wrong.
    std::deque<int> successQueue;
    int studyRightNote = 0;
    int studyErrorNote = 0;
    int testPassNumber = 0;
    float studyUseTime = 0;
    int levelFinalScore = 0;
    int comboNumber = 0;
    float studyAccuracy = 85;
    float testAccuracy = 80;
    float testRealAccuracy = 0;
    bool songIsEnd = false;
    float currentPerMinute = 60;
    // Ties drawn and still waiting for their closing note.
    std::vector<std::shared_ptr<TieView>> tieViewList;

    bool IsStudyBool() const { return isStudyBool; }
    void IsStudyBool(bool value) { isStudyBool = value; }
    int StudyCheckNumber() const { return studyCheckNumber; }
    void StudyCheckNumber(int value) { studyCheckNumber = value; }
    int TestCheckNumber() const { return testCheckNumber; }
    void TestCheckNumber(int value) { testCheckNumber = value; }
    int StudyRightNote() const { return studyRightNote; }
    void StudyRightNote(int value) { studyRightNote = value; }
    int StudyErrorNote() const { return studyErrorNote; }
    void StudyErrorNote(int value) { studyErrorNote = value; }
    int TestPassNumber() const { return testPassNumber; }
    void TestPassNumber(int value) { testPassNumber = value; }
    float StudyUseTime() const { return studyUseTime; }
    void StudyUseTime(float value) { studyUseTime = value; }
    int LevelFinalScore() const { return levelFinalScore; }
    void LevelFinalScore(int value) { levelFinalScore = value; }
    int ComboNumber() const { return comboNumber; }
    void ComboNumber(int value) { comboNumber = value; }
    float StudyAccuracy() const { return studyAccuracy; }
    void StudyAccuracy(float value) { studyAccuracy = value; }
    float TestAccuracy() const { return testAccuracy; }
    void TestAccuracy(float value) { testAccuracy = value; }
    float TestRealAccuracy() const { return testRealAccuracy; }
    void TestRealAccuracy(float value) { testRealAccuracy = value; }
    bool SongIsEnd() const { return songIsEnd; }
    void SongIsEnd(bool value) { songIsEnd = value; }
    float CurrentPerMinute() const { return currentPerMinute; }
    void CurrentPerMinute(float value) { currentPerMinute = value; }
    std::vector<std::shared_ptr<TieView>>& TieViewList() { return tieViewList; }

    // Beats per minute of the mode's saved speed type: 3 gives 120, 2 gives 90, anything else
    // (none saved, or out of range) 60.
    float SpeedValue(const std::string& modelName) const;

    // The window length of the current phase.
    int CheckNumber() const { return isStudyBool ? studyCheckNumber : testCheckNumber; }
    // Counts one judged note and adds it to the window, first dropping the oldest entry when
    // the window already holds the current phase's length (one entry only: the modes empty
    // the window when the phase changes).
    void AddAnswer(bool right);

  private:
    friend class BaseSingletonManager<BaseCommonParamsFlow>;
    BaseCommonParamsFlow() = default;
};
