/*
 * Replays a recording against two clocks: the arrival time of each block, counted in samples, and
 * the worker's own, advanced by the measured cost of each detection. Each round lets the worker
 * catch up on the old buffer, then slides the new block in, then lets the onset detector set the
 * gate, so a gate opened in one round takes effect in the next. Since costs are measured, the
 * times can differ between two runs over the same samples.
 */
#include "DetectionSimulation.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "Pitch/GetMultiPitchComponent.h"
#include "Pitch/OnsetFlow.h"
#include "tools/pitchtools/DetectedKeys.h"

namespace {

constexpr double kSampleRate = GetMultiPitchComponent::kSampleRate;
// At 16 kHz a block of 1024 samples lasts 64 ms, so a 300 ms hold runs out on the fifth block
// without an onset (320 ms).
constexpr double kBlockMs = 1000.0 * OnsetFlow::numSamples / kSampleRate;
// The worker's sleep after each detection.
constexpr double kPauseAfterDetection = 0.006;

}  // namespace

std::optional<std::vector<DetectionSimulation::Detection>> DetectionSimulation::Run(
    std::span<const float> samples) {
    std::vector<Detection> queue;
    // The component starts from a silent second, as before the first recording arrives.
    std::vector<float> buffer(GetMultiPitchComponent::kBufferLength, 0.0f);
    std::array<float, OnsetFlow::numSamples> onsetBlock{};
    OnsetFlow onsets;
    bool gateOpen = false;
    double heldMs = 0.0;
    // The worker polls a closed gate every 2 ms; that delay is left out.
    double workerClock = 0.0;
    const std::size_t block = OnsetFlow::numSamples;
    // A tail shorter than a block is dropped; a recording shorter than one block gives an empty
    // list, not nullopt.
    for (std::size_t end = block; end <= samples.size(); end += block) {
        const double blockArrives = static_cast<double>(end) / kSampleRate;
        // Until this block arrives, the worker sees the previous buffer.
        while (gateOpen && workerClock < blockArrives) {
            const auto started = std::chrono::steady_clock::now();
            const std::optional<PitchDetectionResult> result = detector_.GetPitch(buffer);
            const std::chrono::duration<double> cost = std::chrono::steady_clock::now() - started;
            if (!result) {
                return std::nullopt;
            }
            workerClock += cost.count() + kPauseAfterDetection;
            if (result->IsPitched()) {
                queue.push_back({workerClock, pitchtools::DetectedKeys(*result)});
            }
        }
        // An idle worker's clock jumps forward to the block; a pass that overran keeps its later
        // time, so the worker may miss whole blocks.
        workerClock = std::max(workerClock, blockArrives);

        std::shift_left(buffer.begin(), buffer.end(), static_cast<std::ptrdiff_t>(block));
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(end - block),
                  samples.begin() + static_cast<std::ptrdiff_t>(end), buffer.end() - block);
        std::copy(buffer.end() - block, buffer.end(), onsetBlock.begin());
        if (onsets.analyzeFlux(onsetBlock, static_cast<float>(blockArrives))) {
            gateOpen = true;
            heldMs = 0.0;
            continue;
        }
        heldMs += kBlockMs;
        if (heldMs >= GetMultiPitchComponent::kOnsetHoldMs && gateOpen) {
            gateOpen = false;
            heldMs = 0.0;
        }
    }
    return queue;
}
