#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/modeltrain/FrameNetwork.h"
#include "tools/modeltrain/FrameNetworkTrainer.h"
#include "tools/modeltrain/NoteRenderer.h"

namespace modeltrain {

// The detector's front end: one second of sound (16 000 samples at 16 kHz) to 32 frames of
// 229 log-mel values, row-major. Training must see the same numbers as the detector, so the
// trainer takes the project's own front end rather than computing features itself.
using FeatureFunction = std::function<std::vector<float>(std::span<const float> audio)>;

struct TrainingPlan {
    int windows = 2000;
    int epochs = 10;
    int batchFrames = 256;
    int hidden = 256;
    std::uint32_t seed = 1;
    // General MIDI programs to draw the instrument from (pianos are 0 to 7).
    std::vector<int> programs{0, 1, 2, 3};
    TrainingOptions options;
};

// Renders a training set, computes its features, and trains a FrameNetwork on it. Everything
// random draws from generators seeded by the plan, so a plan always gives the same network.
class ModelTrainer {
  public:
    ModelTrainer(NoteRenderer& renderer, FeatureFunction features);

    // progress is told each epoch's mean loss.
    FrameNetwork Train(const TrainingPlan& plan,
                       const std::function<void(int epoch, float loss)>& progress) const;

  private:
    NoteRenderer& renderer_;
    FeatureFunction features_;
};

}  // namespace modeltrain
