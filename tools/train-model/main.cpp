// train-model [--out FILE] [--windows N] [--epochs N] [--threads N] [--context N] [--hidden N]
// [--octave-chords PERCENT] [--both-hands PERCENT] [--quiet-windows PERCENT] [--quiet-weight N]
// [--overtone-weight N] [--seed N]:
// renders piano, violin, guitar and harmonica sound with two of Debian's General MIDI
// soundfonts and a piano of its own (partials stretched as a real string's), trains the
// transcription network on the detector's own features, measures it each epoch on a third piano it
// never trained on, and writes the model file (by default data/transcription.tflite). The plan and
// its seeds are fixed, so the same options give the same file; --threads changes only the speed.
#include <fmt/format.h>
#include <algorithm>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FrontEndPool.h"
#include "HeldOutCheck.h"
#include "platform/jobs/ThreadPool.h"
#include "tools/modeltrain/DrillInstruments.h"
#include "tools/modeltrain/ModelTrainer.h"

namespace {

using modeltrain::Instrument;

// Trained on the first two, measured on the third.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
};
constexpr int kHeldOutSoundfont = 2;
// The first soundfont's detuned electric pianos and coupled harpsichord (bank 8).
constexpr int kSecondBankPianos[] = {4, 5, 6};

struct Options {
    std::string out = "data/transcription.tflite";
    int windows = 52000;
    int epochs = 14;
    int context = 0;
    int hidden = 256;
    // Of a chord instrument's windows, the percentage that double a note an octave apart: none
    // by default, since a network that hears many learns to add the octave of any played key.
    int octaveChords = 0;
    // The percentage of windows with nothing played (silence, noise, murmurs, knocks).
    int quietWindows = 10;
    // Of a chord instrument's windows, the percentage that play a melody note over a chord.
    int bothHands = 14;
    // Weights of a false name in a window where nothing is struck, and of one an octave or a
    // twelfth from a sounding key, against any other.
    int quietWeight = 3;
    int overtoneWeight = 5;
    int seed = 20261229;
    int threads = static_cast<int>(jobs::ThreadPool::defaultThreadCount());
};

bool ParseCount(std::string_view text, int& value, int least = 1) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= least;
}

// False, with the reason on stderr, for a command line that is not understood.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            fmt::print(stderr, "train-model: {} needs a value\n", name);
            return false;
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (name == "--out") {
            options.out = value;
        } else if (name == "--windows") {
            ok = ParseCount(value, options.windows);
        } else if (name == "--epochs") {
            ok = ParseCount(value, options.epochs);
        } else if (name == "--threads") {
            ok = ParseCount(value, options.threads);
        } else if (name == "--context") {
            ok = ParseCount(value, options.context, 0);
        } else if (name == "--hidden") {
            ok = ParseCount(value, options.hidden);
        } else if (name == "--octave-chords") {
            ok = ParseCount(value, options.octaveChords, 0) && options.octaveChords <= 100;
        } else if (name == "--both-hands") {
            ok = ParseCount(value, options.bothHands, 0) && options.bothHands <= 100;
        } else if (name == "--quiet-windows") {
            ok = ParseCount(value, options.quietWindows, 0) && options.quietWindows < 100;
        } else if (name == "--quiet-weight") {
            ok = ParseCount(value, options.quietWeight);
        } else if (name == "--overtone-weight") {
            ok = ParseCount(value, options.overtoneWeight);
        } else if (name == "--seed") {
            ok = ParseCount(value, options.seed, 0);
        } else {
            fmt::print(stderr, "train-model: unknown option {}\n", name);
            return false;
        }
        if (!ok) {
            fmt::print(stderr, "train-model: {} needs a count, not {}\n", name, value);
            return false;
        }
    }
    return true;
}

modeltrain::TrainingPlan PlanFor(const Options& options) {
    modeltrain::TrainingPlan plan;
    plan.windows = options.windows;
    plan.epochs = options.epochs;
    plan.batchFrames = 256;
    plan.hidden = options.hidden;
    plan.context = options.context;
    plan.octaveChords = options.octaveChords / 100.0;
    plan.nothingPlayed = options.quietWindows / 100.0;
    plan.bothHands = options.bothHands / 100.0;
    plan.seed = static_cast<std::uint32_t>(options.seed);
    // Every piano of both training soundfonts: the acoustic, bright, electric grand and
    // honky-tonk pianos, less often the electric pianos, harpsichord and clavinet and the
    // first soundfont's variants of those in its bank 8; the trainer's own stretched-partial
    // piano as often as a soundfont's grand; and the drill's other instruments over their
    // ranges, single notes only.
    plan.instruments.clear();
    for (int soundfont = 0; soundfont < kHeldOutSoundfont; ++soundfont) {
        for (int program = 0; program < 8; ++program) {
            plan.instruments.push_back(
                {soundfont, program, 21, 108, true, program < 4 ? 1.0 : 0.3});
        }
        for (const modeltrain::DrillInstrument& drill : modeltrain::kDrillInstruments) {
            plan.instruments.push_back(
                {soundfont, drill.program, drill.lowestKey, drill.highestKey, false, 0.5});
        }
    }
    for (int program : kSecondBankPianos) {
        plan.instruments.push_back({0, program, 21, 108, true, 0.2, 8});
    }
    Instrument synthesised;
    synthesised.synthesised = true;
    synthesised.weight = 1.5;
    plan.instruments.push_back(synthesised);
    plan.validationWindows = 2000;
    plan.validationInstruments = {{kHeldOutSoundfont, 0}};
    plan.options = {.learningRate = 1e-3f,
                    .dropout = 0.2f,
                    .inputNoise = 0.02f,
                    .positiveWeight = 1.0f,
                    .overtoneWeight = static_cast<float>(options.overtoneWeight),
                    .quietWeight = static_cast<float>(options.quietWeight)};
    plan.learningRateDecay = 0.85f;
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        fmt::print(stderr,
                   "usage: train-model [--out FILE] [--windows N] [--epochs N] [--threads N] "
                   "[--context N] [--hidden N] [--octave-chords PERCENT]\n");
        return 2;
    }
    std::vector<std::unique_ptr<modeltrain::NoteRenderer>> renderers;
    std::vector<modeltrain::NoteRenderer*> renderersUsed;
    for (const char* path : kSoundfonts) {
        std::string error;
        renderers.push_back(modeltrain::NoteRenderer::Open(path, error));
        if (!renderers.back()) {
            fmt::print(stderr, "train-model: {} (scripts/setup installs the soundfonts)\n", error);
            return 1;
        }
        renderersUsed.push_back(renderers.back().get());
    }

    // The calling thread works too, so the pool has one thread fewer than asked for.
    jobs::ThreadPool pool(static_cast<std::size_t>(options.threads - 1));
    const modeltrain::ParallelFor onPool = [&pool](int count,
                                                   const std::function<void(int)>& body) {
        pool.forEach(static_cast<std::size_t>(std::max(count, 0)),
                     [&body](std::size_t i) { body(static_cast<int>(i)); });
    };
    FrontEndPool frontEnds;
    const modeltrain::FeatureFunction features = [&frontEnds](std::span<const float> audio) {
        return frontEnds.Features(audio);
    };
    const modeltrain::ModelTrainer trainer(renderersUsed, features, onPool);

    const modeltrain::TrainingPlan plan = PlanFor(options);
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    fmt::print(
        "train-model: rendering and measuring {} training and {} held-out windows on {} "
        "threads\n",
        plan.windows, plan.validationWindows, options.threads);
    std::fflush(stdout);
    const modeltrain::TrainingResult result =
        trainer.Train(plan, [&](const modeltrain::EpochReport& report) {
            fmt::print("epoch {:2}: loss {:.5f}, held-out exact {:.3f} ({:.0f} s)\n",
                       report.epoch + 1, report.loss, report.exactRate, seconds());
            std::fflush(stdout);
        });
    if (!result.network) {
        fmt::print(stderr, "train-model: {}\n", result.error);
        return 1;
    }
    HeldOutCheck check(*renderers[kHeldOutSoundfont], 0, features);
    const HeldOutCheck::Rates rates = check.Measure(*result.network);
    fmt::print("held-out piano, played plainly: single notes C2 to C6 {:.3f}, triads {:.3f}\n",
               rates.singles, rates.triads);
    for (const std::string& miss : rates.misses) {
        fmt::print("  missed: {}\n", miss);
    }
    const tflite_writer::WrittenModel model = result.network->WriteModel(
        fmt::format("sightreader transcription: {} windows, {} epochs, {} hidden, context {}, "
                    "octave chords {}%, both hands {}%, quiet windows {}% weighing {}, "
                    "overtones weighing {}, seed {}",
                    plan.windows, plan.epochs, plan.hidden, plan.context, options.octaveChords,
                    options.bothHands, options.quietWindows, options.quietWeight,
                    options.overtoneWeight, plan.seed));
    if (!model.error.empty()) {
        fmt::print(stderr, "train-model: the model file could not be made: {}\n", model.error);
        return 1;
    }
    std::ofstream file(options.out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(model.bytes.data()),
               static_cast<std::streamsize>(model.bytes.size()));
    if (!file.flush()) {
        fmt::print(stderr, "train-model: cannot write {}\n", options.out);
        return 1;
    }
    fmt::print("train-model: wrote {} ({} bytes) after {:.0f} s\n", options.out, model.bytes.size(),
               seconds());
    return 0;
}
