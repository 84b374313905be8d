#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pitch/ZoquenMultiFFT.h"
#include "platform/audio/CaptureChunk.h"

namespace pitchtools {

// The running program's clocks, as the replay keeps them.
struct ProgramTiming {
    // Frames a second: each frame fetches the newest second once.
    int fps = 60;
    // Samples the capture device hands over at a time.
    int captureChunk = audio::kCaptureChunk;
    // Seconds one detection takes on the worker; nothing: measured, pass by pass.
    std::optional<double> detectionSeconds;
};

// "60 fps, 128-sample capture chunks, detections timed".
std::string Describe(const ProgramTiming& timing);

// The microphone pipeline of the detection component replayed over a recording on a
// simulated clock, as the running program meets it: the recording arrives in capture chunks;
// each frame fetches the newest second, skips it when it did not change, feeds its newest
// 1024 samples to the onset detector, which opens the gate, and closes the gate after 300 ms
// of frames without an onset. Between frames the worker polls the closed gate every 2 ms, or
// detects on the newest buffer fetched, each pass costing the detection's time and the loop's
// pause; every result that names a note is queued as its detection ends, before the pause.
class DetectionSimulation {
  public:
    struct Detection {
        double seconds = 0.0;   // simulated time the result entered the queue
        std::vector<int> keys;  // MIDI numbers named, low to high
    };
    struct Replay {
        std::vector<Detection> queue;
        std::vector<double> onsets;  // frame times the onset detector fired, to the end
    };
    // Told of each queued detection; true ends the detections there (the onset detector
    // still hears the recording to its end).
    using Enough = std::function<bool(const Detection&)>;

    DetectionSimulation(ZoquenMultiFFT& detector, ProgramTiming timing)
        : detector_(detector), timing_(timing) {}

    // Replays the recording up to its last sample. Nothing when the detector failed on a
    // buffer (the component's loop ends there too).
    std::optional<Replay> Run(std::span<const float> samples, const Enough& enough = {});

  private:
    ZoquenMultiFFT& detector_;
    ProgramTiming timing_;
};

// A stroke of keys in a recording and how the queue answered it.
struct Stroke {
    double seconds = 0.0;
    std::vector<int> keys;  // low to high
};
struct StrokeHeard {
    // A result came after the stroke, before the next one and within a second.
    bool heard = false;
    // The keys named since the stroke, as a judge gathers a chord's names over several
    // results: up to the result that completed the stroke's keys, else up to the end.
    std::vector<int> gathered;  // low to high
    // From the stroke to the result that completed its keys; nothing when that never came.
    std::optional<double> latency;
    // From the stroke to the first onset the detector found in its answer time.
    std::optional<double> onset;
    // Onsets found after that one, up to `until`: the stroke's sound fired the gate again.
    int laterOnsets = 0;
};
// `until`: where the stroke's answers end (the next stroke, or the recording's end).
StrokeHeard HeardStroke(const DetectionSimulation::Replay& replay, const Stroke& stroke,
                        double until);

// The value below which `share` of the values lie, between neighbours; values not empty.
double Percentile(std::vector<double> values, double share);

}  // namespace pitchtools
