#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"
#include "foundation/Util/DetectionResultQueue.h"

// State shared by the practice modes, the score engine and the pitch detector.
class CommonParams : public BaseSingletonManager<CommonParams> {
  public:
    // One row of a fingering table: key ("D$" for a flat), hand ("0" left, "1" right) and code
    // (two groups of twelve finger digits joined by '|', indexed as PITCH_NAME_WHITE_BLACK).
    using FingeringRow = std::array<std::string_view, 3>;
    using FingeringTable = std::array<FingeringRow, 24>;

    // White-key letters in scale order.
    static constexpr std::array<std::string_view, 7> PITCH_NAME{"C", "D", "E", "F", "G", "A", "B"};
    static constexpr std::array<std::string_view, 14> PITCH_NAME_WHITE_14{
        "C", "D", "E", "F", "G", "A", "B", "C", "D", "E", "F", "G", "A", "B"};
    static constexpr std::array<std::string_view, 10> PITCH_NAME_BLACK_10{
        "C#", "D#", "F#", "G#", "A#", "C#", "D#", "F#", "G#", "A#"};
    static constexpr std::array<std::string_view, 12> PITCH_NAME_WHITE_BLACK{
        "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

    // The onset flag (element 0 of the original three-text array): true while a fresh onset
    // may answer a note. Written on the main thread, read by the detection worker.
    static inline std::atomic<bool> IS_NEW_PITCH{false};

    // MusicXML text of the score about to be read; each mode writes it before it reads a score.
    std::string xmlText;

    // The note names last judged on the treble and on the bass staff, and whether the note
    // now at the judge line repeats them.
    std::vector<std::string> LastHighNoteList{""};
    std::vector<std::string> LastLowNoteList{""};
    bool IsHighNoteRepeat = false;
    bool IsLowNoteRepeat = false;
    DetectionResultQueue PitchDetectionResultQueue;
    // The score scrolls; cleared while a note halts at the judge line.
    bool isMoveBool = true;
    // The treble, resp. the bass, note at the judge line has been answered.
    bool isUpPass = true;
    bool isDownPass = true;
    // A judge listens to the microphone (real instrument).
    bool pianoPickBool = false;

    void ClearXmlText();

    // The major-scale fingering per key and hand.
    static const FingeringTable& fingerNumberIonian();
    // There is one table for every mode.
    static const FingeringTable& GetFingeringCodeByMode(std::string_view mode);
    // The code of the first row of the key and hand; the C right-hand code when none matches.
    static std::string GetFingerCode(const FingeringTable& table, int hand, std::string_view key);
    // The finger of one sharp-spelled pitch class from a code (the first group for the scale's
    // first octave, the second above it); "" for a 0 digit, a name that is no pitch class or a
    // malformed code. Without a code, the code of the saved key's Ionian fingering is used.
    static std::string GetFingerNumber(const std::optional<std::string>& fingerCode, int hand,
                                       std::string_view note, bool isHead);
    // Display form of a key name: "E$" gives "bE", "F#" "#F", "G" "G"; any other length "C".
    static std::string KeyToDisplay(std::string_view key);
    // Both names are spellings in one row of the black-key table (C#/D$ ... A#/B$).
    static bool IsSameNote(std::string_view noteA, std::string_view noteB);

  private:
    friend class BaseSingletonManager<CommonParams>;
    CommonParams() = default;
};
