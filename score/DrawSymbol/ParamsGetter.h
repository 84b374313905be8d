#pragma once

#include "foundation/Util/BaseSingletonManager.h"

// Every size of the notation derives from the staff unit u (pixels between two staff lines)
// and the unified length L (pixels per quarter note). Each mode sets both when it starts.
// All divisions are integer divisions that round toward zero.
class ParamsGetter : public BaseSingletonManager<ParamsGetter> {
  public:
    int unit = 32;
    int unifiedLenght = 200;

    int GetUnit() const { return unit; }
    void SetUnit(int value) { unit = value; }
    float GetUnifiedLenght() const { return static_cast<float>(unifiedLenght); }
    void SetUnifiedLenght(int value) { unifiedLenght = value; }

    int GetTotalHeight() const { return 10 * unit; }
    int GetStaffHeight() const { return 4 * unit; }
    int GetStaffPosition() const { return 11 * unit / 2; }
    int GetStaffCenterPosition() const { return 10 * unit / 2; }
    int GetHeadWidth() const { return 6 * unit; }
    int GetHeadWidth(int number) const { return number * unit; }
    int GetBeatWidth() const { return 2 * unit; }
    int GetSymbolSize() const { return 4 * unit; }
    int GetPitchPositionDiff() const { return unit / 2; }
    int GetSymbolStart() const { return unit; }
    int GetNoteHeadWidth() const { return unit; }
    int GetNoteStemHeight() const { return 7 * unit / 2; }
    int GetNoteStemDownShift() const { return unit / 8 + 7; }
    int GetNoteTailUpPortraitShift() const { return 3 * unit / 2; }
    int GetNoteTailDownPortraitShift() const { return 3 * unit / 2; }
    int GetNoteTailUpLandscapeShift() const { return unit; }
    int GetNoteTailDownLandscapeShift() const { return unit / 8; }
    int GetNoteRightShift() const { return unit / 2; }
    int GetNoteLeftShift() const { return 3 * unit / 4 - 1; }
    int GetNoteBeamDiff(bool upOrDown) const { return (upOrDown ? 3 : -3) * unit / 4; }
    int GetDotePosition() const { return unit + unit / 2; }
    float GetFirstFifthsPosition() const { return static_cast<float>(unit * 3.6); }
    float GetSecondFifthsPosition() const { return static_cast<float>(unit * 4.6); }
    int GetClefPortraitShift() const { return 3 * unit / 2; }
    int GetBeatPortraitShift() const { return 5 * unit; }
    int GetParagraphY() const { return 22 * unit; }

  private:
    friend class BaseSingletonManager<ParamsGetter>;
    ParamsGetter() = default;
};
