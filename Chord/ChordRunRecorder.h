#pragma once

#include <string>

#include "foundation/Bean/ChordBean.h"

class BaseCommonParamsFlow;

// Keeps the result of each Chord run exactly once. A run owes its record from its start; the
// record is kept when the run ends, or in the unsent list when the scene is left before. A
// scene left without a run records nothing.
class ChordRunRecorder {
  public:
    // A run (a start or a retry) has begun: its record is owed.
    void RunStarted() { owed_ = true; }
    bool Owed() const { return owed_; }

    // Turns the combo score into the run's final score, once, and keeps the owed record:
    // sent for a logged-in member unless saveCacheOnly (and queued until the backend has it),
    // else only queued. False, keeping nothing, when no record is owed or no practice time was
    // counted. groupText: the chord group as the scene shows it.
    bool Record(int level, int playType, const std::string& groupText, bool saveCacheOnly);

    static ChordBean MakeChordBean(int level, int playType, const BaseCommonParamsFlow& counters);

  private:
    bool owed_ = false;
};
