#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bean/PitchDetectionResult.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "foundation/Util/LockedQueue.h"

// The mode of the running scene.
enum class ModelName {
    All = 0,
    Home = 1,
    Single = 2,
    Rhythm = 3,
    Stave = 4,
    Chord = 5,
    Song = 6,
    Course = 7
};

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

    // The 52 white keys of the piano in rising order; transposition steps go by index.
    static constexpr std::array<std::string_view, 52> freeStep{
        "A0", "B0", "C1", "D1", "E1", "F1", "G1", "A1", "B1", "C2", "D2", "E2", "F2",
        "G2", "A2", "B2", "C3", "D3", "E3", "F3", "G3", "A3", "B3", "C4", "D4", "E4",
        "F4", "G4", "A4", "B4", "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6",
        "E6", "F6", "G6", "A6", "B6", "C7", "D7", "E7", "F7", "G7", "A7", "B7", "C8"};

    // Name of the chord just hit: written by the chord judge, shown by the chord scene.
    static inline std::string HIT_CHORD_NAME;

    // The store channel this build is published through, a build setting; also sent with the
    // analytics start and the version check. GetStatlyChannel keeps it in statlyChannel.
    static constexpr std::string_view kStatlyChannel = "OPPO应用商店";
    std::string statlyChannel;
    const std::string& GetStatlyChannel() {
        statlyChannel = std::string(kStatlyChannel);
        return statlyChannel;
    }

    // MusicXML text of the score about to be read; each mode writes it before it reads a score.
    std::string xmlText;

    // The note names last judged on the treble and on the bass staff, and whether the note
    // now at the judge line repeats them.
    std::vector<std::string> LastHighNoteList{""};
    std::vector<std::string> LastLowNoteList{""};
    bool IsHighNoteRepeat = false;
    bool IsLowNoteRepeat = false;
    // The score scrolls; cleared while a note halts at the judge line.
    bool isMoveBool = true;
    // The treble, resp. the bass, note at the judge line has been answered.
    bool isUpPass = true;
    bool isDownPass = true;

    void ClearXmlText();

    // ---- What the notation views use ----------------------------------------------------

    // Offset and width of the judge box on a note head.
    int debugX = -15;
    int debugWidth = 150;
    // Number of notes in the generated score.
    int noteSumNumber = 0;

    // Names of the object templates the notation views instantiate (a music glyph, a line,
    // a tie); each scene registers them and its mode sets these.
    const std::string& GetMatriceSymbol() const { return _matriceSymbol; }
    void SetMatriceSymbol(std::string name) { _matriceSymbol = std::move(name); }
    const std::string& GetMatriceLine() const { return _matriceLine; }
    void SetMatriceLine(std::string name) { _matriceLine = std::move(name); }
    const std::string& TiedLine() const { return _tiedLine; }
    void TiedLine(std::string name) { _tiedLine = std::move(name); }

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

    // --- Microphone judging and the detection worker ---
    // Main thread only; in Song the onset gate does not fall back by itself.
    static inline ModelName RunModel = ModelName::All;
    // The onset gate ("1" when true): set after a note onset, and the worker detects only while
    // it is set. Written on the main thread, read by the worker.
    static inline std::atomic<bool> IS_NEW_PITCH{false};
    // Detections that hold a note, filled by the worker, taken and emptied by the judges; only
    // the newest are worth judging, so a queue left undrained stays small.
    static constexpr std::size_t kPitchResultCapacity = 256;
    LockedQueue<PitchDetectionResult> PitchDetectionResultQueue{kPitchResultCapacity};
    // True while a judge listens to the microphone; the pitch components idle otherwise.
    bool pianoPickBool = false;
    // Note names currently held.
    std::set<std::string> _hasPitch;

  private:
    friend class BaseSingletonManager<CommonParams>;
    CommonParams() = default;

    std::string _matriceSymbol;
    std::string _matriceLine;
    std::string _tiedLine;
};
