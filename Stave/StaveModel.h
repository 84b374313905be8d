#pragma once

#include <string>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"

// The weight tables that steer the Stave exercises, and the limits of the mode. It lives for
// the whole run of the app: the controller clears the start and note-value weights before
// each new generator, and the level preset writes the rest.
class StaveModel : public BaseSingletonManager<StaveModel> {
  public:
    // Number of white keys on the piano, the length of freeStepWeight.
    static constexpr int WHITE_KEY_COUNT = 52;

    // Weight of each white key (0 "A0" ... 51 "C8") as the first note of a walk, before the
    // key's offset is added.
    std::vector<int> freeStepWeight = std::vector<int>(WHITE_KEY_COUNT, 0);
    // Weight of each note-value group: quarter, two eighths, half, four eighths, quarter rest.
    std::vector<int> durationWeight{100, 100, 0, 0, 0};
    // The steps of a walk, in scale degrees, and their weights.
    std::vector<int> freeBlack{1, -1, 2, -2};
    std::vector<int> freeBlackWeight{0, 0, 0, 0};
    int testCheckNumber = 30;
    std::string showKeyBoardNote = "C4";
    int maxLevelStave = 6;

    // Weights of one step up and one step down; the leap weights stay.
    void setFreeBlackWeight(int index1Value, int index2Value);
    void RestFreeStepWeight();
    void RestDurationWeight();

    int TestCheckNumber() const { return testCheckNumber; }
    void TestCheckNumber(int value) { testCheckNumber = value; }
    const std::string& ShowKeyBoardNote() const { return showKeyBoardNote; }
    void ShowKeyBoardNote(std::string value) { showKeyBoardNote = std::move(value); }
    int MaxLevelStave() const { return maxLevelStave; }
    void MaxLevelStave(int value) { maxLevelStave = value; }

  private:
    friend class BaseSingletonManager<StaveModel>;
    StaveModel() = default;
};
