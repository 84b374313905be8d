#pragma once

#include <string>

#include "foundation/Bean/StaveBean.h"

class BaseCommonParamsFlow;

// Keeps the result of each Stave run exactly once. A run owes its record from its start; the
// record is kept when the run ends, or in the unsent list when the scene is left before.
// A scene left without a run records nothing.
class StaveRunRecorder {
  public:
    // A run (a start or a retry) has begun: its record is owed.
    void RunStarted() { owed = true; }
    bool Owed() const { return owed; }

    // Keeps the owed record: queued and then sent for a logged-in member unless
    // saveCacheOnly, else only queued. False, keeping nothing, when no record is owed or
    // no practice time was counted. keyText: the key as the scene shows it ("bE").
    bool Record(const std::string& modeAndKey, int level, const std::string& keyText,
                bool saveCacheOnly);

    // The record of the run the counters hold.
    static StaveBean MakeStaveBean(const std::string& modeAndKey, int level,
                                   const BaseCommonParamsFlow& counters);

  private:
    bool owed = false;
};
