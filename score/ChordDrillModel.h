#pragma once

#include "score/ModeModelLink.h"

// The Chord mode's model as the practice core's test hook sees it.
class ChordDrillModel {
  public:
    // The exam button has been shown in the current run.
    bool isShowStartExamButtionBool = false;

    ChordDrillModel() = default;
    ChordDrillModel(const ChordDrillModel&) = delete;
    ChordDrillModel& operator=(const ChordDrillModel&) = delete;
    virtual ~ChordDrillModel() = default;
};

using ChordDrillLink = ModeModelLink<ChordDrillModel>;
