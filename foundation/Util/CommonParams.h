#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Pitch/PitchDetectionResult.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "foundation/Util/LockedQueue.h"

// The mode of the running scene.
enum class ModelName { All = 0, Home = 1, Single = 2, Rhythm = 3, Stave = 4, Chord = 5, Song = 6 };

// State shared by the practice modes, the score engine and the pitch detector.
class CommonParams : public BaseSingletonManager<CommonParams> {
  public:
    // White-key letters in scale order.
    static constexpr std::array<std::string_view, 7> PITCH_NAME{"C", "D", "E", "F", "G", "A", "B"};

    // MusicXML text of the score about to be read; each mode writes it before it reads a score.
    std::string xmlText;

    void ClearXmlText();

    // --- Microphone judging and the detection worker ---
    // Main thread only; in Song the onset gate does not fall back by itself.
    static inline ModelName RunModel = ModelName::All;
    // The onset gate ("1" when true): set after a note onset, and the worker detects only while
    // it is set. Written on the main thread, read by the worker.
    static inline std::atomic<bool> IS_NEW_PITCH{false};
    // Detections that hold a note, filled by the worker, taken and emptied by the judges.
    LockedQueue<PitchDetectionResult> PitchDetectionResultQueue;
    // True while a judge listens to the microphone; the pitch components idle otherwise.
    bool pianoPickBool = false;
    // Note names currently held.
    std::set<std::string> _hasPitch;

    // ---- What the notation views use ----------------------------------------------------

    // Pitch classes in semitone order: the index into a fingering code.
    static constexpr std::array<std::string_view, 12> PITCH_NAME_WHITE_BLACK{
        "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // One row of the major-scale fingering table: key ('$' for a flat), hand ("0" left,
    // "1" right), and two groups of twelve finger digits joined by '|' (the scale's first
    // note, then the others), 0 where the pitch class is not in the scale.
    struct FingeringRow {
        std::string_view key;
        std::string_view hand;
        std::string_view code;
    };
    using FingeringTable = std::array<FingeringRow, 24>;
    static const FingeringTable fingerNumberIonian;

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

    // There is one fingering table for every mode.
    const FingeringTable& GetFingeringCodeByMode(std::string_view mode) const;
    // The code of the row for key and hand; the C right-hand code when no row matches.
    std::string_view GetFingerCode(const FingeringTable& table, int hand,
                                   std::string_view key) const;
    // Finger digit of a sharp-spelled pitch class ("C", "F#"), "" for none. Without a code
    // the key of the saved mode-and-key string chooses it.
    std::string GetFingerNumber(std::optional<std::string_view> fingerCode, int hand,
                                std::string_view note, bool isHead) const;

  private:
    friend class BaseSingletonManager<CommonParams>;
    CommonParams() = default;

    std::string _matriceSymbol;
    std::string _matriceLine;
    std::string _tiedLine;
};
