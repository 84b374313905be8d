// detect FILE.wav: runs the microphone detection pipeline (onsets, the detection loop's
// timing, the queue) over a 16 kHz mono recording with the shipped model, and prints one line
// per queued detection: its time in seconds and the notes it names.
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DetectionSimulation.h"
#include "platform/audio/WavReader.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/pitchtools/DetectedKeys.h"
#include "tools/pitchtools/ShippedDetector.h"

namespace {

constexpr int kRequiredRate = 16000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: detect FILE.wav (16 kHz, mono)\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fmt::print(stderr, "detect: cannot open {}\n", path);
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const audio::WavReadResult wav = audio::readWav(bytes, path);
    if (!wav.ok()) {
        fmt::print(stderr, "detect: {}: {}\n", path, wav.error);
        return 1;
    }
    if (wav.clip->sampleRate() != kRequiredRate || wav.clip->channels() != 1) {
        fmt::print(stderr,
                   "detect: {} is {} Hz with {} channel(s); a 16000 Hz mono WAV is needed\n", path,
                   wav.clip->sampleRate(), wav.clip->channels());
        return 1;
    }
    const nn::TfLiteRuntime runtime;
    ZoquenMultiFFT::Created created = pitchtools::OpenShippedDetector(runtime);
    if (!created.detector) {
        fmt::print(stderr, "detect: no detector: {}\n", created.error);
        return 1;
    }
    DetectionSimulation simulation(*created.detector);
    const auto detections = simulation.Run(wav.clip->samples());
    if (!detections) {
        fmt::print(stderr, "detect: the detector failed on {}\n", path);
        return 1;
    }
    for (const DetectionSimulation::Detection& detection : *detections) {
        fmt::print("{:.3f} {}\n", detection.seconds, pitchtools::KeyNames(detection.keys));
    }
    return 0;
}
