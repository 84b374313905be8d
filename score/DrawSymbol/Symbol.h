#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Note;

// A note or a rest of one staff. Durations are in quarter notes with three decimals.
class Symbol {
  public:
    using NoteList = std::vector<std::shared_ptr<Note>>;

    virtual ~Symbol() = default;

    // Member-wise copy: lists and references stay shared between the copy and its source.
    virtual std::shared_ptr<Symbol> Clone() const = 0;
    virtual int GetRate() const = 0;

    // Maps a MusicXML type word ("quarter", "16th", ...) to the written value; an unknown word
    // leaves the value as it was.
    void SetType(std::string_view type);
    int GetType() const { return Type; }

    float GetDuration() const { return Duration; }
    // Length in quarter notes, rounded to three decimals.
    void SetDuration(float quarterNotes);
    // duration / divisions of a MusicXML note; false (nothing changed) when either text is no
    // finite number, divisions is not positive or the length would be negative.
    bool SetDuration(std::string_view divisions, std::string_view duration);
    // The closing note of a tuplet takes what the earlier notes of noteList leave of the group's
    // exact span (the unrounded lengths of all its notes), so that the group sums to its span.
    void SetDuration(const NoteList& noteList, float groupSpan);

    float GetStartTime() const { return StartTime; }
    void SetStartTime(float time) { StartTime = time * 100 / 12; }
    float GetStopTime() const { return StopTime; }
    void SetStopTime(float time) { StopTime = time * 100 / 12; }

    int GetDot() const { return Dot; }
    void SetDot(int dot) { Dot = dot; }
    int GetSymbolWidth() const { return SymbolWidth; }
    void SetSymbolWidth(int width) { SymbolWidth = width; }
    bool IsChord() const { return isChord; }
    void SetChord(bool chord) { isChord = chord; }
    bool IsTreble() const { return isTreble; }
    void IsTreble(bool treble) { isTreble = treble; }
    int Index() const { return index; }
    void Index(int value) { index = value; }

  protected:
    Symbol() = default;
    Symbol(const Symbol&) = default;
    Symbol& operator=(const Symbol&) = default;

  private:
    float Duration = 0;
    float StartTime = 0;
    float StopTime = 0;
    int Type = 0;
    int Dot = 0;
    int SymbolWidth = 0;
    bool isChord = false;
    bool isTreble = false;
    int index = 0;
};

using SymbolList = std::vector<std::shared_ptr<Symbol>>;
