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
#include "tools/modeltrain/ParallelFor.h"
#include "tools/modeltrain/WindowCase.h"

namespace modeltrain {

// The detector's front end: one second of sound (16 000 samples at 16 kHz) to 32 frames of
// 229 log-mel values, row-major. Training must see the same numbers as the detector, so the
// trainer takes the project's own front end rather than computing features itself. With a
// ParallelFor, the trainer calls it from several threads at once.
using FeatureFunction = std::function<std::vector<float>(std::span<const float> audio)>;

struct TrainingPlan {
    int windows = 2000;
    int epochs = 10;
    int batchFrames = 256;
    int hidden = 256;
    // Neighbouring frames on either side that the hidden layer sees with each frame.
    int context = 0;
    std::uint32_t seed = 1;
    // Timbres to draw from; soundfont indices refer to the trainer's renderers.
    std::vector<Instrument> instruments{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    // Share of a chord instrument's windows that double a note an octave apart.
    double octaveChords = 0.25;
    // Share of windows with nothing played.
    double nothingPlayed = 0.1;
    // Share of a chord instrument's windows that play a melody note over a lower chord.
    double bothHands = 0.25;
    TrainingOptions options;
    // The learning rate is multiplied by this after each epoch, to settle the last epochs.
    float learningRateDecay = 1.0f;
    // Windows drawn apart from the training set, to measure each epoch's network on; their
    // instruments are the training ones unless given (a piano kept out of training).
    int validationWindows = 200;
    std::vector<Instrument> validationInstruments;
};

struct EpochReport {
    int epoch = 0;
    // Mean cross-entropy per key over the epoch's training batches.
    float loss = 0.0f;
    // Share of validation windows whose keys the detector's rule names exactly (every key
    // above 0.35 in some frame, and no other); -1 without validation windows.
    float exactRate = -1.0f;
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
    // One renderer per soundfont; they must outlive the trainer. parallelFor spreads the
    // features, the training steps and the validation over threads; the numbers are the same
    // without it.
    ModelTrainer(std::vector<NoteRenderer*> renderers, FeatureFunction features,
                 ParallelFor parallelFor = {});

    // progress is told how each epoch went.
    TrainingResult Train(const TrainingPlan& plan,
                         const std::function<void(const EpochReport&)>& progress) const;

    // The keys (0 is A0) the detector's rule names for one window of scaled frames
    // (kFrames x kBands): those above 0.35 in some frame, in increasing order.
    static std::vector<int> NamedKeys(const FrameNetwork& network,
                                      std::span<const float> scaledWindow);

    // Share of windows (scaled frames, kFrames x kBands each, and their labels) whose played keys
    // the network names exactly by the detector's rule; -1 for no windows.
    static float ExactRate(const FrameNetwork& network, std::span<const float> scaledFrames,
                           std::span<const float> labels, const ParallelFor& parallelFor = {});

  private:
    // Scaled frames (frames x kBands) with their key labels (frames x kKeys), window by window.
    struct WindowSet {
        std::vector<float> frames;
        std::vector<float> labels;
        std::vector<std::uint8_t> quiet;  // per window: 1 when nothing is struck in it
    };

    // Empty when the plan can be trained with these renderers.
    std::string CheckPlan(const TrainingPlan& plan) const;
    // Renders, spoils and measures windows into set; empty, or what went wrong.
    std::string Collect(WindowCaseGenerator& cases, std::mt19937& spoiling, int windows,
                        WindowSet& set) const;

    std::vector<NoteRenderer*> renderers_;
    FeatureFunction features_;
    ParallelFor parallelFor_;
};

}  // namespace modeltrain
