#pragma once

// The events of a practice scene's bus, in their fixed numbering.
enum class EventType {
    RightNoteSingle = 0,
    ErrorNoteSingle = 1,
    StaveScore = 2,
    ClearSingle = 3,
    ShowKeyBoard88 = 4,
    HiddenKeyBoard88 = 5,
    CreateOptionChord = 6,
    ErrorOptionChord = 7,
    ShowPitchChordName = 8,
    SecondDGMoveIn = 9,
    SecondDGMoveOut = 10,
    ShowScoreText = 11,
    ShowTransitionBox = 12,
};
