// evaluate [--quick] [--threads N]: renders the held-out set with the piano of
// MuseScore_General_Lite, which training never used, runs the shipped detector on each
// one-second window exactly as the app does, and prints per group of cases the precision,
// recall and share of windows named exactly, with every window named wrongly. Exits 3 when a
// group falls short of its goal (1 when it could not measure). --quick measures a few windows
// of each group.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "CaseScore.h"
#include "HeldOutSet.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/pitchtools/DetectedKeys.h"
#include "tools/pitchtools/ShippedDetector.h"

namespace {

constexpr const char* kHeldOutSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kPiano = 0;
constexpr std::uint32_t kNoiseSeed = 20261229;
constexpr int kGoalMissed = 3;

struct Options {
    bool quick = false;
    int threads = static_cast<int>(jobs::ThreadPool::defaultThreadCount());
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--quick") {
            options.quick = true;
        } else if (name == "--threads" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.threads);
            if (error != std::errc{} || end != value.data() + value.size() || options.threads < 1) {
                fmt::print(stderr, "evaluate: --threads needs a positive count, not {}\n", value);
                return false;
            }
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

float Rms(const std::vector<float>& audio) {
    double sum = 0.0;
    for (float sample : audio) {
        sum += static_cast<double>(sample) * sample;
    }
    return audio.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / audio.size()));
}

// Every window's sound, group after group, rendered in one order from one renderer.
std::vector<std::vector<float>> Render(modeltrain::NoteRenderer& renderer,
                                       const std::vector<HeldOutGroup>& groups) {
    std::mt19937 noise(kNoiseSeed);
    std::vector<std::vector<float>> windows;
    for (const HeldOutGroup& group : groups) {
        for (const HeldOutCase& heldOut : group.cases) {
            modeltrain::WindowCase windowCase = heldOut.played;
            std::vector<float> audio =
                renderer.Render(windowCase.notes, kPiano, windowCase.detuneCents,
                                modeltrain::NoteRenderer::kSampleRate);
            if (heldOut.noiseBelowDb > 0.0f) {
                windowCase.noiseLevel = Rms(audio) * std::pow(10.0f, -heldOut.noiseBelowDb / 20.0f);
            }
            modeltrain::SpoilRecording(windowCase, audio, noise);
            windows.push_back(std::move(audio));
        }
    }
    return windows;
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

    // A detector serves one thread; each thread takes every threads-th window. They are made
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
    std::vector<std::vector<int>> named(windows.size());
    std::vector<char> failed(windows.size(), 0);
    jobs::ThreadPool pool(static_cast<std::size_t>(options.threads - 1));
    pool.forEach(detectors.size(), [&](std::size_t t) {
        for (std::size_t w = t; w < windows.size(); w += detectors.size()) {
            const std::optional<PitchDetectionResult> result = detectors[t]->GetPitch(windows[w]);
            failed[w] = result ? 0 : 1;
            named[w] = result ? pitchtools::DetectedKeys(*result) : std::vector<int>{};
        }
    });
    if (std::find(failed.begin(), failed.end(), 1) != failed.end()) {
        fmt::print(stderr, "evaluate: the detector failed on a window\n");
        return 1;
    }

    fmt::print("held-out piano {} program {}, {} windows{}\n", kHeldOutSoundfont, kPiano,
               windows.size(), options.quick ? " (quick)" : "");
    fmt::print("{:<44} {:>7} {:>9} {:>7} {:>7}  goal\n", "group", "windows", "precision", "recall",
               "exact");
    bool allMet = true;
    std::size_t w = 0;
    for (const HeldOutGroup& group : groups) {
        CaseScore total;
        std::vector<std::string> misses;
        for (const HeldOutCase& heldOut : group.cases) {
            const std::vector<int> played = PlayedKeys(heldOut.played);
            const CaseScore score = CaseScore::Of(played, named[w]);
            total += score;
            if (!score.exact) {
                misses.push_back(fmt::format("  [{}] named [{}]: precision {:.2f}, recall {:.2f}",
                                             pitchtools::KeyNames(played),
                                             pitchtools::KeyNames(named[w]), score.Precision(),
                                             score.Recall()));
            }
            ++w;
        }
        const bool met = total.ExactRate() >= group.goal;
        allMet = allMet && met;
        fmt::print("{:<44} {:>7} {:>9.3f} {:>7.3f} {:>7.3f}  {:.2f} {}\n", group.name,
                   total.windows, total.Precision(), total.Recall(), total.ExactRate(), group.goal,
                   met ? "met" : "MISSED");
        for (const std::string& miss : misses) {
            fmt::print("{}\n", miss);
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} in {:.1f} s on {} threads\n", allMet ? "every goal met" : "a goal was missed",
               took.count(), options.threads);
    return allMet ? 0 : kGoalMissed;
}
