#pragma once

#include <optional>
#include <string>

class StaveModel;

// The random walks along the scale that give the generated notes their pitches. A walk starts
// on a white key drawn from the model's start weights (shifted by the key's tonic), stays on
// the staff of its first note and moves by the model's step weights, leaning on in the
// direction it last went. It runs on across measures for the life of the generator.
class StaveScaleWalk {
  public:
    struct Pitch {
        // A white key such as "E4", to be spelled in the key afterwards.
        std::string name;
        // The note starts a walk.
        bool isHeadNote = false;
        // Treble staff (true) or bass staff.
        bool isHight = true;
    };

    // keyOffset: white keys from C up to the key's tonic (field 2 of the mode-and-key text).
    StaveScaleWalk(StaveModel& model, int keyOffset);

    // The pitch of the next note. hasPreviousInBeam: the note follows another in its beam
    // group, which keeps a walk going past the octave. None when no start or step can be
    // drawn (all weights 0) or the walk would leave the keyboard.
    std::optional<Pitch> Next(bool hasPreviousInBeam);

    int ChangeRangeCount() const { return changeRangeCount; }
    int ScaleLastIndex() const { return scaleLastIndex; }
    int ScaleBeginIndex() const { return scaleBeginIndex; }
    bool IsHight() const { return isHight; }

    // The name of a white key of the piano by index: 0 "A0", 2 "C1", 23 "C4", 51 "C8"; ""
    // outside the keyboard.
    static std::string FreeStepName(int index);

  private:
    bool startWalk();
    bool moveOn();

    StaveModel& staveModel;
    int keyOffset;
    int changeRangeCount = 0;
    bool isHight = true;
    // Degree (from the walk's first note, 0) of the next note; -1 before the first walk.
    int scaleLastIndex = -1;
    // White-key index of the current walk's first note.
    int scaleBeginIndex = 0;
};
