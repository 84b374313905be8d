#include "tools/modeltrain/WindowCase.h"

#include <cmath>
#include <numbers>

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

WindowCaseGenerator::WindowCaseGenerator(std::vector<Instrument> instruments, std::uint32_t seed)
    : instruments_(std::move(instruments)), random_(seed) {}

WindowCase WindowCaseGenerator::Next() {
    const auto uniform = [this](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    };
    const auto between = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    };

    std::vector<int> steps;
    switch (between(0, 2)) {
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
    const int root = between(kLowestKey, kHighestKey - steps.back());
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
    windowCase.instrument = instruments_[between(0, static_cast<int>(instruments_.size()) - 1)];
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

}  // namespace

void SpoilRecording(const WindowCase& windowCase, std::vector<float>& audio, std::mt19937& random) {
    std::normal_distribution<float> noise(0.0f, 1.0f);
    // A corner of 0 means no filter; the 1 Hz given then is never used.
    FirstOrderFilter lowCut(windowCase.lowCutHz > 0.0f ? windowCase.lowCutHz : 1.0f, true);
    FirstOrderFilter highCut(windowCase.highCutHz > 0.0f ? windowCase.highCutHz : 1.0f, false);
    for (float& sample : audio) {
        float value = sample * windowCase.gain;
        if (windowCase.lowCutHz > 0.0f) {
            value = lowCut(value);
        }
        if (windowCase.highCutHz > 0.0f) {
            value = highCut(value);
        }
        if (windowCase.noiseLevel > 0.0f) {
            value += windowCase.noiseLevel * noise(random);
        }
        sample = value;
    }
}

}  // namespace modeltrain
