#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

// A practice staff for tests: a built-in score of note columns, drawn by the note views,
// scrolling at 200 px per beat towards the judge line "FightLine" at x 0 while
// CommonParams::isMoveBool holds, each head carrying its judge, with the hit effect, a combo
// counter, the layer matrix of the practice scenes (note heads meet only the judge line) and
// the Stave result popup "LevelUpPopup", which opens once every head has been judged.
namespace practice_staff {

constexpr int kNoteLayer = 6;
constexpr int kLineLayer = 8;
constexpr float kPixelsPerBeat = 200;
constexpr const char* kScene = "PracticeStaff";
// Staff unit of the score modes.
constexpr int kUnit = 26;

// One place of the score: beats from the start, the names of each staff ("" for none).
struct Column {
    float beat;
    std::string treble;
    std::string bass;
    // The treble head's judge gets no names (bad input: such a judge must never pass).
    bool blankTrebleJudge = false;
};

// The score that the next load of kScene builds. A column's head starts 300 px right of the
// line plus 200 px per beat, so the first head enters the line about a second after the load.
void Register(engine::Engine& engine, std::vector<Column> score, float beatsPerMinute = 60);

// The container of column i's note on one staff, "Note<i>T" or "Note<i>B"; its head glyph,
// drawn by the note view, carries the judge.
std::string HeadPath(int column, bool treble);

}  // namespace practice_staff
