// detect [options] FILE.wav | notes:LIST: replays the microphone detection pipeline as the
// running program meets it (the capture device's chunks, the frame clock, the onset step
// once a frame on the newest 1024 samples, the worker's timing, the queue) over a 16 kHz mono
// recording, or over notes rendered with FluidSynth, with the shipped model, and prints one
// line per queued detection: its time in seconds and the notes it names.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/audio/NotesText.h"
#include "platform/audio/WavReader.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/pitchtools/DetectedKeys.h"
#include "tools/pitchtools/DetectionSimulation.h"
#include "tools/pitchtools/ShippedDetector.h"

namespace {

constexpr int kRequiredRate = 16000;
// This is a format string: the braces after --chunk are filled in by main with the default chunk,
// so a literal brace added here has to be doubled.
constexpr const char* kUsage =
    "usage: detect [options] FILE.wav | notes:LIST\n"
    "  FILE.wav           a 16 kHz mono recording\n"
    "  notes:LIST         these notes rendered with FluidSynth, as --mic notes: plays them,\n"
    "                     after a second of silence\n"
    "  --fps N            the frame rate (default 60)\n"
    "  --chunk N          samples the capture device hands over at a time (default {})\n"
    "  --detection-ms MS  take each detection to cost MS (default: measured)\n"
    "  --soundfont FILE   render notes: with this soundfont (default: the system's)\n"
    "  --played LIST      what FILE.wav plays, in the notes: form, for --latency\n"
    "  --latency          print, per stroke, when its notes were named, and the median and\n"
    "                     90th percentile of the time from a stroke to its names in the queue\n";

// An empty string means the option was not given; only source is required.
struct Options {
    pitchtools::ProgramTiming timing;
    bool latency = false;
    std::string soundfont;
    std::string played;
    std::string source;
};

// Succeeds only if the whole text is a number: for "60x" from_chars stops at the x, so end falls
// short of the text's end and the result is false, though out already holds 60. Leading spaces and
// a plus sign are refused too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Each option with a value takes the next argument through ++i, whatever it looks like. As the
// last argument, such an option has no value, matches no branch and ends in the final else, as
// does a second source. Options already read stay set when a later one fails.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--latency") {
            options.latency = true;
        } else if (name == "--fps" && hasValue) {
            if (!ParseNumber(argv[++i], options.timing.fps) || options.timing.fps < 1) {
                fmt::print(stderr, "detect: --fps needs a positive count\n");
                return false;
            }
        } else if (name == "--chunk" && hasValue) {
            if (!ParseNumber(argv[++i], options.timing.captureChunk) ||
                options.timing.captureChunk < 1) {
                fmt::print(stderr, "detect: --chunk needs a positive count of samples\n");
                return false;
            }
        } else if (name == "--detection-ms" && hasValue) {
            double ms = 0.0;
            // from_chars reads "inf" and "nan" as valid doubles, and a comparison with NaN is
            // false, so the range test alone would let NaN through.
            if (!ParseNumber(argv[++i], ms) || !std::isfinite(ms) || ms <= 0.0) {
                fmt::print(stderr, "detect: --detection-ms needs a positive time\n");
                return false;
            }
            options.timing.detectionSeconds = ms / 1000.0;
        } else if (name == "--soundfont" && hasValue) {
            options.soundfont = argv[++i];
        } else if (name == "--played" && hasValue) {
            options.played = argv[++i];
        } else if (!name.starts_with("--") && options.source.empty()) {
            options.source = name;
        } else {
            fmt::print(stderr, "detect: unknown option or missing value: {}\n", name);
            return false;
        }
    }
    // A missing source gets no message of its own; the caller's usage text is the answer.
    return !options.source.empty();
}

// Rendered notes start after this long, as a learner starts playing when the program has
// listened a moment: the onset detector judges each block against the ones before it. They
// are heard with a microphone's hiss, as `--mic follow` hears its learner.
constexpr double kLeadIn = 1.0;

// For a WAV firstStroke stays 0, so the steps of --played are timed from the file's first sample;
// rendered notes start at kLeadIn. Empty steps mean that nobody said what is played.
struct Recording {
    std::vector<float> samples;
    std::vector<audio::NoteStep> steps;  // what it plays, when known
    double firstStroke = 0.0;            // when the first step starts
};

// Leaves steps as they were when the text does not parse.
bool ReadSteps(const std::string& text, std::vector<audio::NoteStep>& steps) {
    const audio::NotesTextResult parsed = audio::parseNotesText(text);
    if (!parsed.error.empty()) {
        fmt::print(stderr, "detect: notes: {}\n", parsed.error);
        return false;
    }
    steps = parsed.steps;
    return true;
}

// Nothing is resampled or mixed down: a file with another rate or more than one channel is
// refused, because sample counts are turned into seconds with kRequiredRate further on.
bool ReadWav(const std::string& path, Recording& recording) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fmt::print(stderr, "detect: cannot open {}\n", path);
        return false;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const Result<audio::ClipPtr> wav = audio::readWav(bytes, path);
    if (!wav) {
        fmt::print(stderr, "detect: {}: {}\n", path, wav.error());
        return false;
    }
    const audio::ClipPtr& clip = *wav;
    if (clip->sampleRate() != kRequiredRate || clip->channels() != 1) {
        fmt::print(stderr,
                   "detect: {} is {} Hz with {} channel(s); a 16000 Hz mono WAV is needed\n", path,
                   clip->sampleRate(), clip->channels());
        return false;
    }
    const std::span<const float> samples = clip->samples();
    recording.samples.assign(samples.begin(), samples.end());
    return true;
}

// Fills the recording from one of two sources. A WAV brings only samples, and its steps come from
// --played if given; a notes: source brings its steps itself, so --played is not read there, just
// as --soundfont is not read for a WAV.
bool Load(const Options& options, Recording& recording) {
    if (!options.source.starts_with("notes:")) {
        return ReadWav(options.source, recording) &&
               (options.played.empty() || ReadSteps(options.played, recording.steps));
    }
    // The six characters dropped are the prefix "notes:".
    if (!ReadSteps(options.source.substr(6), recording.steps)) {
        return false;
    }
    const auto renderer = audio::FluidSynthRenderer::create(options.soundfont, kRequiredRate);
    if (!renderer) {
        fmt::print(stderr, "detect: {}\n", renderer.error());
        return false;
    }
    // The silence is 1.0 * 16000 = 16000 zero samples. It goes in before the hiss is added, so the
    // hiss covers the lead-in as well as the notes.
    recording.samples.assign(static_cast<std::size_t>(kLeadIn * kRequiredRate), 0.0f);
    const std::vector<float> notes =
        audio::renderNoteSteps(**renderer, recording.steps)->monoAt(kRequiredRate);
    recording.samples.insert(recording.samples.end(), notes.begin(), notes.end());
    // A default-constructed engine has a fixed seed, so the random numbers behind the hiss are the
    // same on every run.
    std::mt19937 hiss;
    audio::addMicrophoneHiss(recording.samples, hiss);
    recording.firstStroke = kLeadIn;
    return true;
}

// The strokes as the notes text plays them from `at` on: each step, then the rest after it.
std::vector<pitchtools::Stroke> Strokes(const std::vector<audio::NoteStep>& steps, double at) {
    std::vector<pitchtools::Stroke> strokes;
    for (const audio::NoteStep& step : steps) {
        std::vector<int> keys = step.keys;
        // A notes text may give a chord's keys in any order; the stroke holds them low to high.
        std::sort(keys.begin(), keys.end());
        strokes.push_back({at, keys});
        // Starts add up from step to step: from 1.0, a step of 0.5 s puts the next stroke at 1.5
        // plus the rest.
        at += step.seconds + audio::kNoteStepRest;
    }
    return strokes;
}

// " after 98 ms", or " never" when nothing came.
std::string After(const std::optional<double>& seconds) {
    return seconds ? fmt::format(" after {:.0f} ms", *seconds * 1000.0) : std::string(" never");
}

// "median 98 ms, 90th percentile 120 ms" of times in seconds, not empty.
std::string Spread(const std::vector<double>& seconds) {
    return fmt::format("median {:.0f} ms, 90th percentile {:.0f} ms",
                       pitchtools::Percentile(seconds, 0.5) * 1000.0,
                       pitchtools::Percentile(seconds, 0.9) * 1000.0);
}

// Prints one line per stroke and then a summary. A stroke ends in one of three ways: named whole,
// with a latency; heard but never named whole, with the names gathered; or not heard. The onset is
// reported apart from these, since it has its own time.
void PrintLatency(const pitchtools::DetectionSimulation::Replay& replay,
                  const std::vector<pitchtools::Stroke>& strokes, double end,
                  const pitchtools::ProgramTiming& timing) {
    std::vector<double> latencies;
    std::vector<double> onsets;
    int heard = 0;
    int laterOnsets = 0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // A stroke is judged up to the start of the next one, the last up to the end of the
        // recording. With strokes at 1.0 and 1.8 in a 3 s recording, the windows end at 1.8 and
        // 3.0.
        const double until = i + 1 < strokes.size() ? strokes[i + 1].seconds : end;
        const pitchtools::StrokeHeard answer = pitchtools::HeardStroke(replay, strokes[i], until);
        heard += answer.heard ? 1 : 0;
        laterOnsets += answer.laterOnsets;
        if (answer.onset) {
            onsets.push_back(*answer.onset);
        }
        const std::string names = pitchtools::KeyNames(strokes[i].keys);
        const std::string gathered = pitchtools::KeyNames(answer.gathered);
        fmt::print("stroke {:.3f} {}: onset{}, ", strokes[i].seconds, names, After(answer.onset));
        if (answer.latency) {
            // Only strokes named whole add a time. If 8 of 10 are, the median and percentile cover
            // those 8, so they have to be read beside the counts in the summary.
            latencies.push_back(*answer.latency);
            fmt::print("named{} as {}\n", After(answer.latency), gathered);
        } else if (answer.heard) {
            fmt::print("never all named, only {}\n", gathered);
        } else {
            fmt::print("not heard\n");
        }
    }
    fmt::print("latency: {} strokes, {} heard, {} named whole", strokes.size(), heard,
               latencies.size());
    // Spread must not get an empty list, so each part is left out when no stroke gave a time.
    if (!latencies.empty()) {
        fmt::print("; stroke to queue {}", Spread(latencies));
    }
    if (!onsets.empty()) {
        fmt::print("; stroke to onset {}", Spread(onsets));
    }
    fmt::print("; {} onsets after the first of a stroke ({})\n", laterOnsets,
               pitchtools::Describe(timing));
}

}  // namespace

// Returns 2 when the arguments are wrong or do not fit together, 1 when loading, opening the
// detector or detecting fails, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        fmt::print(stderr, fmt::runtime(kUsage), audio::kCaptureChunk);
        return 2;
    }
    Recording recording;
    if (!Load(options, recording)) {
        return 1;
    }
    // The steps are known only once Load has parsed them, so this test follows it; it comes before
    // the model is opened, which would be wasted work here.
    if (options.latency && recording.steps.empty()) {
        fmt::print(stderr,
                   "detect: --latency needs to know what is played: notes:LIST, or "
                   "--played LIST with a WAV\n");
        return 2;
    }
    // Declared before the detector opened with it, so it is destroyed after it.
    const nn::TfLiteRuntime runtime;
    ZoquenMultiFFT::Created created = pitchtools::OpenShippedDetector(runtime);
    if (!created.detector) {
        fmt::print(stderr, "detect: no detector: {}\n", created.error);
        return 1;
    }
    pitchtools::DetectionSimulation simulation(*created.detector, options.timing);
    // The whole replay runs before the first detection is printed, so a failure midway prints none
    // of them.
    const auto replay = simulation.Run(recording.samples);
    if (!replay) {
        fmt::print(stderr, "detect: the detector failed on {}\n", options.source);
        return 1;
    }
    for (const pitchtools::DetectionSimulation::Detection& detection : replay->queue) {
        fmt::print("{:.3f} {}\n", detection.seconds, pitchtools::KeyNames(detection.keys));
    }
    if (options.latency) {
        // The end is the recording's length in seconds: 48000 samples give 3.0.
        PrintLatency(*replay, Strokes(recording.steps, recording.firstStroke),
                     static_cast<double>(recording.samples.size()) / kRequiredRate, options.timing);
    }
    return 0;
}
