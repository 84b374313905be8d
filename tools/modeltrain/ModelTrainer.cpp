/*
 * Turns a training plan into a trained network. The plan is checked, training and validation
 * windows are rendered, spoiled and measured into flat arrays, and the trainer then goes through
 * the shuffled frames epoch by epoch. After each epoch the network is scored on the validation
 * windows by the rule that names keys. Rendering and random draws run in a fixed order on the
 * calling thread, while feature measurement and scoring may be spread over threads, with each
 * window writing to its own place.
 */
#include "tools/modeltrain/ModelTrainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "tools/modeltrain/PianoSynthesis.h"

namespace modeltrain {

namespace {

constexpr int kBands = FrameNetwork::kBands;
constexpr int kKeys = FrameNetwork::kKeys;
constexpr int kFrames = FrameNetwork::kFrames;
// The detector names a key whose score is above this in any frame of the window.
constexpr float kDetectionThreshold = 0.35f;

}  // namespace

ModelTrainer::ModelTrainer(std::vector<NoteRenderer*> renderers, FeatureFunction features,
                           ParallelFor parallelFor)
    : renderers_(std::move(renderers)),
      features_(std::move(features)),
      parallelFor_(std::move(parallelFor)) {}

// Returns the first problem found. Collect indexes the renderers without checks of its own, so
// this has to pass before it runs.
std::string ModelTrainer::CheckPlan(const TrainingPlan& plan) const {
    // A batch size below 1 would keep the batch loop in Train from advancing. Zero epochs are
    // allowed and give the network with its initial weights.
    if (plan.windows < 1 || plan.epochs < 0 || plan.batchFrames < 1 || plan.hidden < 1 ||
        plan.validationWindows < 0) {
        return "windows, batch size and hidden units must be at least 1, epochs and validation "
               "windows at least 0";
    }
    if (plan.instruments.empty()) {
        return "the plan names no instrument";
    }
    const int soundfonts = static_cast<int>(renderers_.size());
    for (const auto* instruments : {&plan.instruments, &plan.validationInstruments}) {
        for (const Instrument& instrument : *instruments) {
            // A synthesised instrument uses no renderer, so its soundfont index is not looked at.
            if (!instrument.synthesised &&
                (instrument.soundfont < 0 || instrument.soundfont >= soundfonts ||
                 renderers_[instrument.soundfont] == nullptr)) {
                return fmt::format("the plan names soundfont {}, but {} are open",
                                   instrument.soundfont, soundfonts);
            }
        }
    }
    return {};
}

// Appends to set, so frames, labels and quiet flags must stay in the same window order. On a
// problem it returns with set partly filled, and Train then drops it.
std::string ModelTrainer::Collect(WindowCaseGenerator& cases, std::mt19937& spoiling, int windows,
                                  WindowSet& set) const {
    // Rendering and spoiling draw in window order on this thread (a renderer's output depends
    // on what it rendered before); the features of a block of windows are then measured at once.
    constexpr int kBlock = 256;
    constexpr std::size_t kWindowValues = static_cast<std::size_t>(kFrames) * kBands;
    constexpr std::size_t kWindowLabels = static_cast<std::size_t>(kFrames) * kKeys;
    // Counts values, not frames, despite its name: it is the offset in the flat array where this
    // call's windows begin.
    const std::size_t firstFrame = set.frames.size();
    // Sized in full before any features are measured, so that threads can write their windows
    // without the array moving under them.
    set.frames.resize(firstFrame + kWindowValues * windows);
    set.labels.reserve(set.labels.size() + kWindowLabels * windows);
    std::vector<std::vector<float>> audio(kBlock);
    std::vector<std::string> problems(kBlock);
    for (int blockStart = 0; blockStart < windows; blockStart += kBlock) {
        const int blockSize = std::min(kBlock, windows - blockStart);
        for (int i = 0; i < blockSize; ++i) {
            const WindowCase windowCase = cases.Next();
            const Instrument& instrument = windowCase.instrument;
            audio[i] = instrument.synthesised
                           ? SynthesisePiano(windowCase, NoteRenderer::kSampleRate)
                           : renderers_[instrument.soundfont]->Render(
                                 windowCase.notes, instrument.program, windowCase.detuneCents,
                                 NoteRenderer::kSampleRate, instrument.bank);
            SpoilRecording(windowCase, audio[i], spoiling);
            const std::vector<float> labels = windowCase.FrameLabels();
            set.quiet.push_back(windowCase.nothingStruck ? 1 : 0);
            set.labels.insert(set.labels.end(), labels.begin(), labels.end());
        }
        // From here on the order of work does not matter: each call reads its own audio and writes
        // its own slot or range.
        RunEach(parallelFor_, blockSize, [&](int i) {
            const std::vector<float> features = features_(audio[i]);
            if (features.size() != kWindowValues) {
                // Noted rather than returned, since this may run on another thread. The loop after
                // the block reports the earliest window's problem, so the message does not depend
                // on timing.
                problems[i] = fmt::format("the front end gave {} values for window {}, not {}",
                                          features.size(), blockStart + i, kWindowValues);
                return;
            }
            const std::vector<float> scaled = FrameNetwork::ScaleWindow(features);
            // A window fills 32 * 229 = 7328 values. In a set that began empty, window 300 (entry
            // 44 of the second block) starts at 300 * 7328 = 2198400.
            std::copy(scaled.begin(), scaled.end(),
                      set.frames.begin() + static_cast<std::ptrdiff_t>(
                                               firstFrame + kWindowValues * (blockStart + i)));
        });
        for (int i = 0; i < blockSize; ++i) {
            if (!problems[i].empty()) {
                return problems[i];
            }
        }
    }
    return {};
}

// Going key by key gives increasing order, and stopping at the first frame above the threshold
// gives each key once. ExactRate relies on both.
std::vector<int> ModelTrainer::NamedKeys(const FrameNetwork& network,
                                         std::span<const float> scaledWindow) {
    const std::vector<float> scores = network.Scores(scaledWindow);
    std::vector<int> named;
    for (int key = 0; key < kKeys; ++key) {
        for (int t = 0; t < kFrames; ++t) {
            if (scores[t * kKeys + key] > kDetectionThreshold) {
                named.push_back(key);
                break;
            }
        }
    }
    return named;
}

float ModelTrainer::ExactRate(const FrameNetwork& network, std::span<const float> scaledFrames,
                              std::span<const float> labels, const ParallelFor& parallelFor) {
    constexpr std::size_t kWindowFrames = static_cast<std::size_t>(kFrames) * kBands;
    const std::size_t windows = scaledFrames.size() / kWindowFrames;
    // Keeps the division at the end from being 0/0.
    if (windows == 0) {
        return -1.0f;
    }
    // Chars rather than bools: vector<bool> packs its elements into shared bits, which threads
    // could not write at the same time.
    std::vector<char> exact(windows, 0);
    RunEach(parallelFor, static_cast<int>(windows), [&](int window) {
        const auto w = static_cast<std::size_t>(window);
        const std::span<const float> played =
            labels.subspan(w * kFrames * kKeys, static_cast<std::size_t>(kFrames) * kKeys);
        // Built in the same increasing order as NamedKeys, so comparing the two vectors compares
        // the sets of keys. A window where nothing sounds counts as exact when no key is named.
        std::vector<int> sounding;
        for (int key = 0; key < kKeys; ++key) {
            for (int t = 0; t < kFrames; ++t) {
                if (played[t * kKeys + key] > 0.5f) {
                    sounding.push_back(key);
                    break;
                }
            }
        }
        exact[w] =
            NamedKeys(network, scaledFrames.subspan(w * kWindowFrames, kWindowFrames)) == sounding
                ? 1
                : 0;
    });
    return static_cast<float>(std::count(exact.begin(), exact.end(), 1)) /
           static_cast<float>(windows);
}

TrainingResult ModelTrainer::Train(const TrainingPlan& plan,
                                   const std::function<void(const EpochReport&)>& progress) const {
    if (std::string problem = CheckPlan(plan); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    // Seeds of their own for each use, so that changing one part of the plan leaves the draws
    // of the others as they were.
    WindowCaseGenerator cases(plan.instruments, plan.seed, plan.octaveChords, plan.nothingPlayed,
                              plan.bothHands);
    std::mt19937 spoiling(plan.seed + 1);
    std::mt19937 initialising(plan.seed + 2);
    std::mt19937 shuffling(plan.seed + 3);
    // Draws from a seed of its own even when it falls back to the training instruments, so the
    // validation windows are drawn apart from the training ones.
    WindowCaseGenerator validationCases(
        plan.validationInstruments.empty() ? plan.instruments : plan.validationInstruments,
        plan.seed + 5, plan.octaveChords, plan.nothingPlayed, plan.bothHands);
    std::mt19937 validationSpoiling(plan.seed + 6);

    WindowSet training;
    WindowSet validation;
    // The training set is rendered before the validation set. Both use the same renderers, whose
    // output depends on earlier work, so changing this order could change the sound of both.
    if (std::string problem = Collect(cases, spoiling, plan.windows, training); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    if (std::string problem =
            Collect(validationCases, validationSpoiling, plan.validationWindows, validation);
        !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }

    FrameNetwork network(plan.hidden, initialising, plan.context);
    // The trainer changes network through a reference, so the scoring after each epoch sees the
    // current weights.
    FrameNetworkTrainer trainer(network, plan.options, plan.seed + 4, parallelFor_);
    const int frameCount = static_cast<int>(training.frames.size() / kBands);
    // One entry per frame, not per window, so a batch mixes frames from many windows.
    std::vector<int> order(frameCount);
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> batchFrames;
    std::vector<float> batchLabels;
    std::vector<std::uint8_t> batchQuiet;
    for (int epoch = 0; epoch < plan.epochs; ++epoch) {
        // Shuffles the order left by the previous epoch, so an epoch's order depends on all
        // shuffles before it.
        std::shuffle(order.begin(), order.end(), shuffling);
        double lossSum = 0.0;
        int batches = 0;
        for (int first = 0; first < frameCount; first += plan.batchFrames) {
            // The last batch takes what is left: 320 frames in batches of 256 give 256 and then
            // 64.
            const int last = std::min(first + plan.batchFrames, frameCount);
            batchFrames.clear();
            batchLabels.clear();
            batchQuiet.clear();
            for (int i = first; i < last; ++i) {
                // Frame 70 is frame 6 of window 2 (70 / 32 and 70 % 32). The whole window is
                // passed on, so that neighbours come from the same window and not from the next
                // one in the array.
                const auto window =
                    std::span<const float>(training.frames)
                        .subspan(std::size_t{1} * (order[i] / kFrames) * kFrames * kBands,
                                 std::size_t{1} * kFrames * kBands);
                network.AppendInput(window, order[i] % kFrames, batchFrames);
                const auto label = training.labels.begin() + std::ptrdiff_t{order[i]} * kKeys;
                batchLabels.insert(batchLabels.end(), label, label + kKeys);
                // Labels are stored per frame but quiet flags per window, hence the division; the
                // trainer wants one flag per row.
                batchQuiet.push_back(training.quiet[static_cast<std::size_t>(order[i] / kFrames)]);
            }
            lossSum += trainer.Step(batchFrames, batchLabels, batchQuiet);
            batches += 1;
        }
        // Applied after the epoch's batches: with a rate of 0.001 and a decay of 0.9, the second
        // epoch runs at 0.0009.
        trainer.SetLearningRate(trainer.LearningRate() * plan.learningRateDecay);
        // progress is called without a check, so it must hold a function; an empty one throws. The
        // loss is the mean over batches, so a shorter last batch counts as much as a full one.
        progress({epoch, batches > 0 ? static_cast<float>(lossSum / batches) : 0.0f,
                  ExactRate(network, validation.frames, validation.labels, parallelFor_)});
    }
    // The trainer's reference still points at the moved-from network, so no step may follow this.
    return {std::move(network), {}};
}

}  // namespace modeltrain
