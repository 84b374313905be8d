#include "tools/modeltrain/ModelTrainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "tools/modeltrain/WindowCase.h"

namespace modeltrain {

namespace {

constexpr int kBands = FrameNetwork::kBands;
constexpr int kKeys = FrameNetwork::kKeys;

}  // namespace

ModelTrainer::ModelTrainer(std::vector<NoteRenderer*> renderers, FeatureFunction features)
    : renderers_(std::move(renderers)), features_(std::move(features)) {}

std::string ModelTrainer::CheckPlan(const TrainingPlan& plan) const {
    if (plan.windows < 1 || plan.epochs < 0 || plan.batchFrames < 1 || plan.hidden < 1) {
        return "windows, batch size and hidden units must be at least 1, epochs at least 0";
    }
    if (plan.instruments.empty()) {
        return "the plan names no instrument";
    }
    for (const Instrument& instrument : plan.instruments) {
        const int soundfonts = static_cast<int>(renderers_.size());
        if (instrument.soundfont < 0 || instrument.soundfont >= soundfonts ||
            renderers_[instrument.soundfont] == nullptr) {
            return fmt::format("the plan names soundfont {}, but {} are open", instrument.soundfont,
                               soundfonts);
        }
    }
    return {};
}

TrainingResult ModelTrainer::Train(const TrainingPlan& plan,
                                   const std::function<void(int, float)>& progress) const {
    if (std::string problem = CheckPlan(plan); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    // Seeds of their own for each use, so that changing one part of the plan leaves the draws
    // of the others as they were.
    WindowCaseGenerator cases(plan.instruments, plan.seed);
    std::mt19937 spoiling(plan.seed + 1);
    std::mt19937 initialising(plan.seed + 2);
    std::mt19937 shuffling(plan.seed + 3);

    std::vector<float> frames;
    std::vector<float> labels;
    for (int w = 0; w < plan.windows; ++w) {
        const WindowCase windowCase = cases.Next();
        std::vector<float> audio = renderers_[windowCase.instrument.soundfont]->Render(
            windowCase.notes, windowCase.instrument.program, windowCase.detuneCents,
            NoteRenderer::kSampleRate);
        SpoilRecording(windowCase, audio, spoiling);
        const std::vector<float> features = features_(audio);
        if (features.size() != static_cast<std::size_t>(FrameNetwork::kFrames) * kBands) {
            return {std::nullopt, fmt::format("the front end gave {} values for window {}, not {}",
                                              features.size(), w, FrameNetwork::kFrames * kBands)};
        }
        const std::vector<float> scaled = FrameNetwork::ScaleWindow(features);
        frames.insert(frames.end(), scaled.begin(), scaled.end());
        const std::vector<float> windowLabels = windowCase.FrameLabels();
        labels.insert(labels.end(), windowLabels.begin(), windowLabels.end());
    }

    FrameNetwork network(plan.hidden, initialising);
    FrameNetworkTrainer trainer(network, plan.options, plan.seed + 4);
    const int frameCount = static_cast<int>(frames.size() / kBands);
    std::vector<int> order(frameCount);
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> batchFrames;
    std::vector<float> batchLabels;
    for (int epoch = 0; epoch < plan.epochs; ++epoch) {
        std::shuffle(order.begin(), order.end(), shuffling);
        double lossSum = 0.0;
        int batches = 0;
        for (int first = 0; first < frameCount; first += plan.batchFrames) {
            const int last = std::min(first + plan.batchFrames, frameCount);
            batchFrames.clear();
            batchLabels.clear();
            for (int i = first; i < last; ++i) {
                const auto frame = frames.begin() + static_cast<std::ptrdiff_t>(order[i]) * kBands;
                batchFrames.insert(batchFrames.end(), frame, frame + kBands);
                const auto label = labels.begin() + static_cast<std::ptrdiff_t>(order[i]) * kKeys;
                batchLabels.insert(batchLabels.end(), label, label + kKeys);
            }
            lossSum += trainer.Step(batchFrames, batchLabels);
            batches += 1;
        }
        progress(epoch, batches > 0 ? static_cast<float>(lossSum / batches) : 0.0f);
    }
    return {std::move(network), {}};
}

}  // namespace modeltrain
