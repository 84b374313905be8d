#pragma once

class StaveModel;

// What each of the six Stave levels lets occur: the registers a walk may start in, the note
// values and the step sizes.
class StaveLevelPreset {
  public:
    static constexpr int LOW_START_C2 = 9;
    static constexpr int LOW_START_C3 = 16;
    static constexpr int HIGH_START_C4 = 23;
    static constexpr int HIGH_START_C5 = 30;

    // Writes the preset of the level into the model, whose start and note-value weights the
    // caller has cleared. A level outside 1 to 6 writes nothing.
    static void Apply(StaveModel& model, int level);
    // Before every generated measure from level 3 on: low starts after an odd number of
    // walks, high starts after an even number. Levels 1 and 2 keep their one register.
    static void SwitchRegister(StaveModel& model, int level, int changeRangeCount);
};
