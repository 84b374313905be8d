// evaluate [--quick] [--threads N] [--fps N] [--chunk N] [--detection-ms MS]: renders the
// held-out set with the piano (and the drill's other instruments) of MuseScore_General_Lite,
// which training never used, each case
// a stroke after a lead-in, replays the running program's detection pipeline over it (the
// capture chunks, the frame clock, the onset gate, the worker's timing) and reads the queue as
// a judge does: the names of the results after the stroke, gathered until they hold all its
// keys (or a second passed), are what the case is named. The recordings carry a microphone's
// hiss; the cases with nothing played (silence, noise, speech-like noise, knocks on a door)
// must name nothing. Prints per group of cases the precision, recall and share named exactly, the
// share heard at all, the time from the stroke until all its keys were named, the share with an
// onset found, the time from the stroke to that onset and the count of onsets no stroke
// explains, with every case named wrongly. Exits 3 when a group falls short of its goal (1
// when it could not measure). --quick measures a few cases of each group.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CaseScore.h"
#include "HeldOutSet.h"
#include "UnpitchedSounds.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/pitchtools/DetectedKeys.h"
#include "tools/pitchtools/DetectionSimulation.h"
#include "tools/pitchtools/ShippedDetector.h"

namespace {

constexpr const char* kHeldOutSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr std::uint32_t kNoiseSeed = 20261229;
constexpr int kGoalMissed = 3;
// Each case is a stroke after a lead-in that gives the onset detector its history, then the
// stroke's sound (held 0.8 s) and its decay.
constexpr double kStrokeAt = 0.7;
constexpr double kRecordingSeconds = 2.0;
constexpr double kHeldFor = 0.8;
// A knock on a door is three blows.
constexpr int kKnocks = 3;

struct Options {
    bool quick = false;
    int threads = static_cast<int>(jobs::ThreadPool::defaultThreadCount());
    pitchtools::ProgramTiming timing;
};

bool ParseCount(std::string_view name, std::string_view value, int& out) {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (error != std::errc{} || end != value.data() + value.size() || out < 1) {
        fmt::print(stderr, "evaluate: {} needs a positive count, not {}\n", name, value);
        return false;
    }
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--quick") {
            options.quick = true;
        } else if (name == "--threads" && hasValue) {
            if (!ParseCount(name, argv[++i], options.threads)) {
                return false;
            }
            // More threads than cores only costs memory: each holds a detector.
            const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            if (options.threads > cores) {
                fmt::print(stderr, "evaluate: --threads needs a count from 1 to {}, not {}\n",
                           cores, options.threads);
                return false;
            }
        } else if (name == "--fps" && hasValue) {
            if (!ParseCount(name, argv[++i], options.timing.fps)) {
                return false;
            }
        } else if (name == "--chunk" && hasValue) {
            if (!ParseCount(name, argv[++i], options.timing.captureChunk)) {
                return false;
            }
        } else if (name == "--detection-ms" && hasValue) {
            const std::string_view value = argv[++i];
            double ms = 0.0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), ms);
            if (error != std::errc{} || end != value.data() + value.size() || !(ms > 0.0)) {
                fmt::print(stderr, "evaluate: --detection-ms needs a positive time, not {}\n",
                           value);
                return false;
            }
            options.timing.detectionSeconds = ms / 1000.0;
        } else {
            fmt::print(stderr, "evaluate: unknown option {}\n", name);
            return false;
        }
    }
    return true;
}

std::vector<int> PlayedKeys(const modeltrain::WindowCase& windowCase) {
    std::vector<int> keys;
    for (const modeltrain::NoteEvent& note : windowCase.notes) {
        keys.push_back(note.key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The loudness of the stroke while it is held.
float StrokeRms(const std::vector<float>& audio) {
    const auto from = static_cast<std::size_t>(kStrokeAt * modeltrain::NoteRenderer::kSampleRate);
    const auto to =
        std::min(audio.size(),
                 from + static_cast<std::size_t>(kHeldFor * modeltrain::NoteRenderer::kSampleRate));
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(audio[i]) * audio[i];
    }
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

void AddUnpitched(const HeldOutCase& heldOut, std::vector<float>& audio, std::mt19937& random) {
    const auto from = static_cast<std::size_t>(kStrokeAt * modeltrain::NoteRenderer::kSampleRate);
    switch (heldOut.unpitched) {
        case HeldOutCase::Unpitched::None:
            break;
        case HeldOutCase::Unpitched::SpeechLikeNoise:
            AddSpeechLikeNoise(audio, from, heldOut.unpitchedLevel, random);
            break;
        case HeldOutCase::Unpitched::DoorKnocks:
            AddDoorKnocks(audio, from, kKnocks, heldOut.unpitchedLevel, random);
            break;
    }
}

// Every case's sound, group after group, rendered in one order from one renderer.
std::vector<std::vector<float>> Render(modeltrain::NoteRenderer& renderer,
                                       const std::vector<HeldOutGroup>& groups) {
    std::mt19937 noise(kNoiseSeed);
    std::mt19937 hiss(kNoiseSeed + 1);
    std::vector<std::vector<float>> windows;
    for (const HeldOutGroup& group : groups) {
        for (const HeldOutCase& heldOut : group.cases) {
            modeltrain::WindowCase windowCase = heldOut.played;
            for (modeltrain::NoteEvent& note : windowCase.notes) {
                note.onset = kStrokeAt;
                note.duration = kHeldFor;
            }
            std::vector<float> audio = renderer.Render(
                windowCase.notes, windowCase.instrument.program, windowCase.detuneCents,
                static_cast<int>(kRecordingSeconds * modeltrain::NoteRenderer::kSampleRate));
            if (heldOut.noiseBelowDb > 0.0f) {
                windowCase.noiseLevel =
                    StrokeRms(audio) * std::pow(10.0f, -heldOut.noiseBelowDb / 20.0f);
            }
            modeltrain::SpoilRecording(windowCase, audio, noise);
            AddUnpitched(heldOut, audio, noise);
            audio::addMicrophoneHiss(audio, hiss);
            windows.push_back(std::move(audio));
        }
    }
    return windows;
}

// What the queue made of one case.
struct CaseHeard {
    std::vector<int> named;  // gathered as a judge does; with nothing played, every name
    bool heard = false;      // a result came after the stroke
    std::optional<double> latency;
    std::optional<double> onset;  // from the stroke to the onset found for it
    // Onsets with no stroke to find: before it, after the stroke's own, or with nothing played.
    int falseOnsets = 0;
};

std::optional<CaseHeard> Replay(pitchtools::DetectionSimulation& simulation,
                                const std::vector<int>& played, const std::vector<float>& audio) {
    const pitchtools::Stroke stroke{kStrokeAt, played};
    std::set<int> missing(played.begin(), played.end());
    // With keys played, the replay may stop once they were all named since the stroke or a
    // judge would have stopped waiting; with nothing played it runs to the end.
    const auto enough = [&](const pitchtools::DetectionSimulation::Detection& detection) {
        if (detection.seconds < kStrokeAt || played.empty()) {
            return false;
        }
        for (int key : detection.keys) {
            missing.erase(key);
        }
        return missing.empty() || detection.seconds > kStrokeAt + 1.0;
    };
    const auto replay = simulation.Run(audio, enough);
    if (!replay) {
        return std::nullopt;
    }
    CaseHeard heard;
    if (played.empty()) {
        std::set<int> all;
        for (const auto& detection : replay->queue) {
            all.insert(detection.keys.begin(), detection.keys.end());
        }
        heard.named.assign(all.begin(), all.end());
        heard.heard = !replay->queue.empty();
        heard.falseOnsets = static_cast<int>(replay->onsets.size());
        return heard;
    }
    const pitchtools::StrokeHeard answer =
        pitchtools::HeardStroke(*replay, stroke, kRecordingSeconds);
    heard.named = answer.gathered;
    heard.heard = answer.heard;
    heard.latency = answer.latency;
    heard.onset = answer.onset;
    heard.falseOnsets = answer.laterOnsets + static_cast<int>(std::count_if(
                                                 replay->onsets.begin(), replay->onsets.end(),
                                                 [](double onset) { return onset < kStrokeAt; }));
    return heard;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        fmt::print(stderr, "usage: evaluate [--quick] [--threads N]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const auto renderer = modeltrain::NoteRenderer::Open(kHeldOutSoundfont, error);
    if (!renderer) {
        fmt::print(stderr, "evaluate: {} (scripts/setup installs the soundfonts)\n", error);
        return 1;
    }
    const std::vector<HeldOutGroup> groups = HeldOutSet(options.quick);
    const std::vector<std::vector<float>> windows = Render(*renderer, groups);

    // A detector serves one thread; each thread takes every threads-th case. They are made
    // in turn, since the first one reads the model file for all.
    const nn::TfLiteRuntime runtime;
    std::vector<std::unique_ptr<ZoquenMultiFFT>> detectors;
    for (int t = 0; t < options.threads; ++t) {
        ZoquenMultiFFT::Created created = pitchtools::OpenShippedDetector(runtime);
        if (!created.detector) {
            fmt::print(stderr, "evaluate: no detector: {}\n", created.error);
            return 1;
        }
        detectors.push_back(std::move(created.detector));
    }
    std::vector<std::vector<int>> played;
    for (const HeldOutGroup& group : groups) {
        for (const HeldOutCase& heldOut : group.cases) {
            played.push_back(PlayedKeys(heldOut.played));
        }
    }
    std::vector<std::optional<CaseHeard>> heard(windows.size());
    jobs::ThreadPool pool(static_cast<std::size_t>(options.threads - 1));
    pool.forEach(detectors.size(), [&](std::size_t t) {
        pitchtools::DetectionSimulation simulation(*detectors[t], options.timing);
        for (std::size_t w = t; w < windows.size(); w += detectors.size()) {
            heard[w] = Replay(simulation, played[w], windows[w]);
        }
    });
    if (std::find(heard.begin(), heard.end(), std::nullopt) != heard.end()) {
        fmt::print(stderr, "evaluate: the detector failed on a case\n");
        return 1;
    }

    fmt::print("held-out soundfont {}, {} cases{}; {}\n", kHeldOutSoundfont, windows.size(),
               options.quick ? " (quick)" : "", pitchtools::Describe(options.timing));
    fmt::print("{:<58} {:>5} {:>9} {:>6} {:>6} {:>6} {:>7} {:>7} {:>6} {:>7} {:>5}  goal\n",
               "group", "cases", "precision", "recall", "exact", "heard", "med ms", "p90 ms",
               "onset", "on ms", "false");
    bool allMet = true;
    std::size_t w = 0;
    for (const HeldOutGroup& group : groups) {
        CaseScore total;
        int heardCases = 0;
        int onsetCases = 0;
        int falseOnsets = 0;
        std::vector<double> latencies;
        std::vector<double> onsets;
        std::vector<std::string> misses;
        for (std::size_t c = 0; c < group.cases.size(); ++c, ++w) {
            const CaseHeard& answer = *heard[w];
            const CaseScore score = CaseScore::Of(played[w], answer.named);
            total += score;
            heardCases += answer.heard ? 1 : 0;
            if (answer.latency) {
                latencies.push_back(*answer.latency * 1000.0);
            }
            if (answer.onset) {
                ++onsetCases;
                onsets.push_back(*answer.onset * 1000.0);
            }
            falseOnsets += answer.falseOnsets;
            if (!score.exact) {
                misses.push_back(
                    fmt::format("  [{}] named [{}]{}", pitchtools::KeyNames(played[w]),
                                pitchtools::KeyNames(answer.named),
                                answer.heard || played[w].empty() ? "" : ": not heard"));
            }
        }
        const double heardShare =
            static_cast<double>(heardCases) / static_cast<double>(group.cases.size());
        const bool quickEnough =
            group.medianMsGoal <= 0.0f ||
            (!latencies.empty() && pitchtools::Percentile(latencies, 0.5) <= group.medianMsGoal);
        const auto mostFalseOnsets = static_cast<int>(
            std::floor(group.falseOnsetGoal * static_cast<float>(group.cases.size())));
        const bool met = total.ExactRate() >= group.goal && heardShare >= group.heardGoal &&
                         quickEnough && falseOnsets <= mostFalseOnsets;
        allMet = allMet && met;
        const std::string goals =
            (group.medianMsGoal > 0.0f
                 ? fmt::format("{:.2f}, heard {:.2f}, median {:.0f} ms", group.goal,
                               group.heardGoal, group.medianMsGoal)
                 : fmt::format("{:.2f}", group.goal)) +
            fmt::format(", false {}", mostFalseOnsets);
        const auto ms = [](const std::vector<double>& values, double share) {
            return values.empty() ? std::string("-")
                                  : fmt::format("{:.0f}", pitchtools::Percentile(values, share));
        };
        const double onsetShare =
            static_cast<double>(onsetCases) / static_cast<double>(group.cases.size());
        fmt::print(
            "{:<58} {:>5} {:>9.3f} {:>6.3f} {:>6.3f} {:>6.3f} {:>7} {:>7} {:>6.3f} {:>7} {:>5}  "
            "{} {}\n",
            group.name, total.windows, total.Precision(), total.Recall(), total.ExactRate(),
            heardShare, ms(latencies, 0.5), ms(latencies, 0.9), onsetShare, ms(onsets, 0.5),
            falseOnsets, goals, met ? "met" : "MISSED");
        for (const std::string& miss : misses) {
            fmt::print("{}\n", miss);
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} in {:.1f} s on {} threads\n", allMet ? "every goal met" : "a goal was missed",
               took.count(), options.threads);
    return allMet ? 0 : kGoalMissed;
}
