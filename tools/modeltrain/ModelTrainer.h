#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/modeltrain/FrameNetwork.h"
#include "tools/modeltrain/FrameNetworkTrainer.h"
#include "tools/modeltrain/NoteRenderer.h"
#include "tools/modeltrain/WindowCase.h"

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
    // Timbres to draw from; soundfont indices refer to the trainer's renderers.
    std::vector<Instrument> instruments{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    TrainingOptions options;
};

// A trained network, or why a plan could not be trained (then network is empty).
struct TrainingResult {
    std::optional<FrameNetwork> network;
    std::string error;
};

// Renders a training set, computes its features, and trains a FrameNetwork on it. Everything
// random draws from generators seeded by the plan, so a plan gives the same network whenever
// it is trained from newly opened renderers.
class ModelTrainer {
  public:
    // One renderer per soundfont; they must outlive the trainer.
    ModelTrainer(std::vector<NoteRenderer*> renderers, FeatureFunction features);

    // progress is told each epoch's mean loss.
    TrainingResult Train(const TrainingPlan& plan,
                         const std::function<void(int epoch, float loss)>& progress) const;

  private:
    // Empty when the plan can be trained with these renderers.
    std::string CheckPlan(const TrainingPlan& plan) const;

    std::vector<NoteRenderer*> renderers_;
    FeatureFunction features_;
};

}  // namespace modeltrain
