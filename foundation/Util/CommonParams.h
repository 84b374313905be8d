#pragma once

#include <array>
#include <atomic>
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

  private:
    friend class BaseSingletonManager<CommonParams>;
    CommonParams() = default;
};
