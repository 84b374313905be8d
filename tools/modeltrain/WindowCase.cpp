#include "tools/modeltrain/WindowCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/modeltrain/FrameNetwork.h"

namespace modeltrain {

namespace {

constexpr int kLowestKey = 21;    // A0
constexpr int kHighestKey = 108;  // C8
constexpr int kHop = 512;

// Triads as steps above the root, each in root position and its two inversions.
const std::vector<std::vector<int>> kTriads{
    {0, 4, 7}, {0, 3, 7}, {0, 3, 6}, {0, 4, 8},  // major, minor, diminished, augmented
};

std::vector<int> Invert(std::vector<int> steps, int inversion) {
    for (int i = 0; i < inversion; ++i) {
        steps.push_back(steps.front() + 12);
        steps.erase(steps.begin());
    }
    return steps;
}

}  // namespace

std::vector<float> WindowCase::FrameLabels() const {
    constexpr int kFrames = FrameNetwork::kFrames;
    constexpr int kKeys = FrameNetwork::kKeys;
    std::vector<float> labels(kFrames * kKeys, 0.0f);
    for (const NoteEvent& note : notes) {
        if (note.key < kLowestKey || note.key > kHighestKey) {
            continue;
        }
        for (int t = 0; t < kFrames; ++t) {
            const double centre = static_cast<double>(t * kHop) / NoteRenderer::kSampleRate;
            if (note.onset <= centre && centre < note.onset + note.duration) {
                labels[t * kKeys + (note.key - kLowestKey)] = 1.0f;
            }
        }
    }
    return labels;
}

namespace {

std::discrete_distribution<std::size_t> ByWeight(const std::vector<Instrument>& instruments) {
    std::vector<double> weights;
    for (const Instrument& instrument : instruments) {
        weights.push_back(instrument.weight);
    }
    return {weights.begin(), weights.end()};
}

}  // namespace

WindowCaseGenerator::WindowCaseGenerator(std::vector<Instrument> instruments, std::uint32_t seed)
    : instruments_(std::move(instruments)),
      pickInstrument_(ByWeight(instruments_)),
      random_(seed) {}

WindowCase WindowCaseGenerator::Next() {
    const auto uniform = [this](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    };
    const auto between = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    };

    const Instrument instrument = instruments_[pickInstrument_(random_)];
    std::vector<int> steps;
    switch (instrument.chords ? between(0, 2) : 0) {
        case 0:
            steps = {0};
            break;
        case 1:
            steps = {0, between(1, 12)};
            break;
        default:
            steps =
                Invert(kTriads[between(0, static_cast<int>(kTriads.size()) - 1)], between(0, 2));
            break;
    }
    const int lowest = std::max(kLowestKey, instrument.lowestKey);
    const int highest = std::min(kHighestKey, instrument.highestKey);
    const int root = between(lowest, std::max(lowest, highest - steps.back()));
    const double onset = uniform(-0.5, 0.9);
    const double duration = uniform(0.15, 1.5);
    const int velocity = between(40, 120);

    // One window in ten has nothing played, so that the network learns to stay quiet on
    // silence and on noise alone.
    const bool nothingPlayed = between(0, 9) == 0;

    WindowCase windowCase;
    for (int step : steps) {
        if (!nothingPlayed) {
            windowCase.notes.push_back({root + step, velocity, onset, duration});
        }
    }
    windowCase.instrument = instrument;
    windowCase.detuneCents = static_cast<float>(uniform(-40.0, 40.0));
    windowCase.gain = static_cast<float>(std::pow(10.0, uniform(-30.0, 6.0) / 20.0));
    windowCase.noiseLevel = between(0, 1) == 0 ? 0.0f : static_cast<float>(uniform(0.0, 0.01));
    // Three windows in four are low-cut: a thin bass (small speakers, far microphones) is common.
    windowCase.lowCutHz = between(0, 3) == 0 ? 0.0f : static_cast<float>(uniform(50.0, 400.0));
    windowCase.highCutHz = between(0, 1) == 0 ? 0.0f : static_cast<float>(uniform(1500.0, 7000.0));
    return windowCase;
}

namespace {

// A first-order filter with one corner frequency, run sample by sample.
class FirstOrderFilter {
  public:
    FirstOrderFilter(float cornerHz, bool highPass) : highPass_(highPass) {
        const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * cornerHz);
        const float dt = 1.0f / NoteRenderer::kSampleRate;
        a_ = highPass ? rc / (rc + dt) : dt / (rc + dt);
    }

    float operator()(float in) {
        // High-pass y[n] = a (y[n-1] + x[n] - x[n-1]); low-pass y[n] = y[n-1] + a (x[n] - y[n-1]).
        out_ = highPass_ ? a_ * (out_ + in - in_) : out_ + a_ * (in - out_);
        in_ = in;
        return out_;
    }

  private:
    bool highPass_;
    float a_ = 0.0f;
    float in_ = 0.0f;
    float out_ = 0.0f;
};

// A small room after Schroeder: four feedback combs in parallel, whose gains make each decay
// by 60 dB in the reverberation time, then two allpasses that thicken the echoes; the room's
// sound joins the direct sound.
class Room {
  public:
    explicit Room(float seconds) {
        for (std::size_t i = 0; i < kCombDelays.size(); ++i) {
            combs_[i].line.assign(static_cast<std::size_t>(kCombDelays[i]), 0.0f);
            combs_[i].gain =
                std::pow(10.0f, -3.0f * kCombDelays[i] / (seconds * NoteRenderer::kSampleRate));
        }
        for (std::size_t i = 0; i < kAllpassDelays.size(); ++i) {
            allpasses_[i].line.assign(static_cast<std::size_t>(kAllpassDelays[i]), 0.0f);
        }
    }

    float operator()(float in) {
        float wet = 0.0f;
        for (Delay& comb : combs_) {
            const float delayed = comb.line[comb.at];
            comb.line[comb.at] = in + comb.gain * delayed;
            comb.at = (comb.at + 1) % comb.line.size();
            wet += delayed;
        }
        wet /= static_cast<float>(combs_.size());
        for (Delay& allpass : allpasses_) {
            const float delayed = allpass.line[allpass.at];
            const float fed = wet + kAllpassGain * delayed;
            allpass.line[allpass.at] = fed;
            allpass.at = (allpass.at + 1) % allpass.line.size();
            wet = delayed - kAllpassGain * fed;
        }
        return in + kWetShare * wet;
    }

  private:
    struct Delay {
        std::vector<float> line;
        std::size_t at = 0;
        float gain = 0.0f;
    };
    // Delays in samples at 16 kHz: combs of 30 to 44 ms, allpasses of 5 and 1.7 ms.
    static constexpr std::array<int, 4> kCombDelays{475, 594, 658, 699};
    static constexpr std::array<int, 2> kAllpassDelays{80, 27};
    static constexpr float kAllpassGain = 0.7f;
    static constexpr float kWetShare = 0.6f;
    std::array<Delay, 4> combs_;
    std::array<Delay, 2> allpasses_;
};

// `count` samples of noise of the colour at the standard deviation `level`: white noise drawn
// at that deviation, coloured noise scaled to it.
std::vector<float> ColouredNoise(NoiseColour colour, float level, std::size_t count,
                                 std::mt19937& random) {
    std::normal_distribution<float> white(0.0f, 1.0f);
    std::vector<float> noise(count);
    // Pink after Paul Kellet's three-pole filter; brown a leaky running sum.
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, brown = 0.0f;
    double power = 0.0;
    for (float& sample : noise) {
        const float w = white(random);
        switch (colour) {
            case NoiseColour::White:
                sample = level * w;
                break;
            case NoiseColour::Pink:
                b0 = 0.99765f * b0 + w * 0.0990460f;
                b1 = 0.96300f * b1 + w * 0.2965164f;
                b2 = 0.57000f * b2 + w * 1.0526913f;
                sample = b0 + b1 + b2 + w * 0.1848f;
                break;
            case NoiseColour::Brown:
                brown = 0.995f * brown + w;
                sample = brown;
                break;
        }
        power += static_cast<double>(sample) * sample;
    }
    if (colour == NoiseColour::White) {
        return noise;
    }
    const double rms = count > 0 ? std::sqrt(power / static_cast<double>(count)) : 0.0;
    const float scale = rms > 0.0 ? level / static_cast<float>(rms) : 0.0f;
    for (float& sample : noise) {
        sample *= scale;
    }
    return noise;
}

}  // namespace

void SpoilRecording(const WindowCase& windowCase, std::vector<float>& audio, std::mt19937& random) {
    // A corner of 0 means no filter; the 1 Hz given then is never used.
    FirstOrderFilter lowCut(windowCase.lowCutHz > 0.0f ? windowCase.lowCutHz : 1.0f, true);
    FirstOrderFilter highCut(windowCase.highCutHz > 0.0f ? windowCase.highCutHz : 1.0f, false);
    std::optional<Room> room;
    if (windowCase.roomSeconds > 0.0f) {
        room.emplace(windowCase.roomSeconds);
    }
    std::vector<float> noise;
    if (windowCase.noiseLevel > 0.0f) {
        noise = ColouredNoise(windowCase.noiseColour, windowCase.noiseLevel, audio.size(), random);
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        float value = audio[i] * windowCase.gain;
        if (room) {
            value = (*room)(value);
        }
        if (windowCase.lowCutHz > 0.0f) {
            value = lowCut(value);
        }
        if (windowCase.highCutHz > 0.0f) {
            value = highCut(value);
        }
        if (!noise.empty()) {
            value += noise[i];
        }
        audio[i] = value;
    }
}

}  // namespace modeltrain
