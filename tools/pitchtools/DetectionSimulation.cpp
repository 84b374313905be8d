/*
 * Replays a recording through the onset gate and the detector on a simulated clock, then measures
 * how a stroke was answered. Run keeps two clocks: the frame time, which publishes buffers and
 * moves the gate, and the worker's time, which catches up with each frame before that frame
 * fetches. The queue and onsets it returns are what HeardStroke reads; Percentile interpolates
 * within a list of numbers.
 */
#include "tools/pitchtools/DetectionSimulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>

#include "Pitch/GetMultiPitchComponent.h"
#include "Pitch/OnsetFlow.h"
#include "tools/pitchtools/DetectedKeys.h"

namespace pitchtools {

namespace {

constexpr int kSampleRate = GetMultiPitchComponent::kSampleRate;
constexpr std::size_t kBufferLength = GetMultiPitchComponent::kBufferLength;
// The worker's sleep after each detection, and between looks at a closed gate.
constexpr double kPauseAfterDetection = 0.006;
constexpr double kPollWhileClosed = 0.002;
// The component's change signature: every 16th sample, summed in single precision.
constexpr std::size_t kSignatureStride = 16;
// A stroke's answers are looked for this long at most.
constexpr double kAnswerWithin = 1.0;

float Signature(const std::vector<float>& buffer) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < buffer.size(); i += kSignatureStride) {
        sum += buffer[i];
    }
    return sum;
}

// The recorder's newest second once `delivered` samples have arrived: silence before the
// first one and, past the recording's end, silence heard by the microphone.
std::vector<float> Newest(std::span<const float> samples, std::size_t delivered) {
    std::vector<float> buffer(kBufferLength, 0.0f);
    // Signed, because the start lies before the recording until kBufferLength samples have
    // arrived; an unsigned difference would wrap round.
    const auto first = static_cast<long long>(delivered) - static_cast<long long>(kBufferLength);
    for (std::size_t i = 0; i < kBufferLength; ++i) {
        const long long at = first + static_cast<long long>(i);
        if (at >= 0 && at < static_cast<long long>(samples.size())) {
            buffer[i] = samples[static_cast<std::size_t>(at)];
        }
    }
    return buffer;
}

}  // namespace

std::string Describe(const ProgramTiming& timing) {
    return fmt::format("{} fps, {}-sample capture chunks, detections {}", timing.fps,
                       timing.captureChunk,
                       timing.detectionSeconds
                           ? fmt::format("taken as {:.1f} ms", *timing.detectionSeconds * 1000.0)
                           : std::string("timed"));
}

std::optional<DetectionSimulation::Replay> DetectionSimulation::Run(std::span<const float> samples,
                                                                    const Enough& enough) {
    Replay replay;
    const double frame = 1.0 / timing_.fps;
    const auto chunk = static_cast<std::size_t>(timing_.captureChunk);
    const double end = static_cast<double>(samples.size()) / kSampleRate;
    // The component starts from a silent second, as before the first recording arrives.
    auto published = std::make_shared<const std::vector<float>>(kBufferLength, 0.0f);
    float lastSignature = 0.0f;
    std::array<float, OnsetFlow::numSamples> onsetBlock{};
    OnsetFlow onsets;
    bool gateOpen = false;
    double heldMs = 0.0;
    double workerClock = 0.0;
    // Once the caller has heard enough the worker rests; the onset detector hears on.
    bool detecting = true;
    // Frames run up to half a frame past the end. At 60 fps a recording of 1.01 s still gets frame
    // 61, at 1.0167 s, whose buffer may end in padded silence.
    for (int k = 1; k * frame <= end + frame / 2; ++k) {
        const double now = k * frame;
        // Until this frame fetches, the worker sees the buffer of an earlier one.
        while (detecting && workerClock < now) {
            if (!gateOpen) {
                workerClock += kPollWhileClosed;
                continue;
            }
            const auto started = std::chrono::steady_clock::now();
            const std::optional<PitchDetectionResult> result = detector_.GetPitch(*published);
            const std::chrono::duration<double> cost = std::chrono::steady_clock::now() - started;
            if (!result) {
                return std::nullopt;
            }
            // Without a fixed detectionSeconds, real elapsed time moves the simulated clock, so
            // latencies then vary with the machine and its load.
            workerClock += timing_.detectionSeconds.value_or(cost.count());
            if (result->IsPitched()) {
                replay.queue.push_back({workerClock, DetectedKeys(*result)});
                // An empty `enough` tests as false and keeps the worker detecting to the end.
                detecting = !(enough && enough(replay.queue.back()));
            }
            workerClock += kPauseAfterDetection;
        }

        // The small addend keeps a product rounded just below a whole number from losing a sample.
        // The division then holds back the chunk still filling: of 800 samples in chunks of 128,
        // 768 are delivered.
        const auto arrived = static_cast<std::size_t>(now * kSampleRate + 1e-6);
        const std::size_t delivered = arrived / chunk * chunk;
        if (delivered == 0) {
            continue;  // nothing recorded yet
        }
        std::vector<float> fetched = Newest(samples, delivered);
        const float signature = Signature(fetched);
        // A silent buffer sums to 0, the starting value of lastSignature, so leading silence
        // counts as unchanged. A skipped frame adds nothing to heldMs and so does not bring the
        // gate's closing nearer.
        if (signature == lastSignature) {
            continue;
        }
        lastSignature = signature;
        published = std::make_shared<const std::vector<float>>(std::move(fetched));
        std::copy(published->end() - OnsetFlow::numSamples, published->end(), onsetBlock.begin());
        if (onsets.analyzeFlux(onsetBlock, static_cast<float>(now))) {
            // An onset restarts the hold even when the gate is already open.
            replay.onsets.push_back(now);
            gateOpen = true;
            heldMs = 0.0;
            continue;
        }
        heldMs += frame * 1000.0;
        if (heldMs >= GetMultiPitchComponent::kOnsetHoldMs && gateOpen) {
            gateOpen = false;
            heldMs = 0.0;
        }
    }
    return replay;
}

StrokeHeard HeardStroke(const DetectionSimulation::Replay& replay, const Stroke& stroke,
                        double until) {
    StrokeHeard heard;
    // The answer time ends at the next stroke if that comes first: with one 0.4 s later, only 0.4
    // s count.
    const double last = std::min(until, stroke.seconds + kAnswerWithin);
    for (double onset : replay.onsets) {
        if (onset < stroke.seconds || onset >= until) {
            continue;
        }
        // If the first onset comes after the answer time, it counts as a later one and heard.onset
        // stays empty.
        if (!heard.onset && onset < last) {
            heard.onset = onset - stroke.seconds;
        } else {
            ++heard.laterOnsets;
        }
    }
    // A set keeps the keys ascending, as std::includes needs; stroke.keys must be ascending too.
    // For a stroke of 60 64 67, results naming 60 64 and then 64 67 complete it at the second.
    // Extra keys do not prevent completion.
    std::set<int> gathered;
    for (const DetectionSimulation::Detection& detection : replay.queue) {
        if (detection.seconds < stroke.seconds || detection.seconds >= last) {
            continue;
        }
        heard.heard = true;
        gathered.insert(detection.keys.begin(), detection.keys.end());
        if (std::includes(gathered.begin(), gathered.end(), stroke.keys.begin(),
                          stroke.keys.end())) {
            heard.latency = detection.seconds - stroke.seconds;
            break;
        }
    }
    heard.gathered.assign(gathered.begin(), gathered.end());
    return heard;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and a share of 0.5 the rank is 1.5, giving 25. The share must lie in 0 to
    // 1, and an empty list would make size() - 1 wrap round.
    const double rank = share * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(rank));
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (rank - static_cast<double>(low));
}

}  // namespace pitchtools
