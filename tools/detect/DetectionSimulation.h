#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Pitch/ZoquenMultiFFT.h"

// The microphone pipeline of the detection component replayed over a recording on a
// simulated clock: each new 1024-sample block is one frame that feeds the onset detector and
// opens the gate, which closes after 300 ms of blocks without an onset; while it is open the
// worker detects on the newest second again and again, each pass costing the measured time of
// the detection and the loop's pause, and every result that names a note is queued.
class DetectionSimulation {
  public:
    struct Detection {
        double seconds = 0.0;   // simulated time the result entered the queue
        std::vector<int> keys;  // MIDI numbers named, low to high
    };

    explicit DetectionSimulation(ZoquenMultiFFT& detector) : detector_(detector) {}

    // Nothing when the detector failed on a buffer (the component's loop ends there too).
    std::optional<std::vector<Detection>> Run(std::span<const float> samples);

  private:
    ZoquenMultiFFT& detector_;
};
