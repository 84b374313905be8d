#include "tools/modeltrain/WindowCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/modeltrain/Biquad.h"
#include "tools/modeltrain/FrameNetwork.h"
#include "tools/modeltrain/UnpitchedBursts.h"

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

// The steps (lowest first, the lowest 0) with their lowest note doubled an octave above, or
// their top note doubled an octave below (then shifted so that the lowest is 0 again). A step
// already there is not doubled again.
std::vector<int> OctaveApart(std::vector<int> steps, bool above) {
    const int doubled = above ? steps.front() + 12 : steps.back() - 12;
    if (std::find(steps.begin(), steps.end(), doubled) == steps.end()) {
        steps.push_back(doubled);
    }
    std::sort(steps.begin(), steps.end());
    const int lowest = steps.front();
    for (int& step : steps) {
        step -= lowest;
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

WindowCaseGenerator::WindowCaseGenerator(std::vector<Instrument> instruments, std::uint32_t seed,
                                         double octaveChords, double nothingPlayed,
                                         double bothHands)
    : instruments_(std::move(instruments)),
      pickInstrument_(ByWeight(instruments_)),
      random_(seed),
      octaveChords_(octaveChords),
      nothingPlayed_(nothingPlayed),
      bothHands_(bothHands) {}

WindowCase WindowCaseGenerator::Next() {
    const auto uniform = [this](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    };
    const auto between = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    };
    const auto oneIn = [&between](int n) { return between(1, n) == 1; };

    const Instrument instrument = instruments_[pickInstrument_(random_)];
    std::vector<int> steps;
    int kind = 0;
    if (instrument.chords) {
        // The draw for both hands only when they are asked for, so that a plan without them
        // draws what it drew before they were added.
        if (uniform(0.0, 1.0) < octaveChords_) {
            kind = 4;
        } else if (bothHands_ > 0.0 && uniform(0.0, 1.0) < bothHands_) {
            kind = 3;
        } else {
            kind = between(0, 2);
        }
    }
    switch (kind) {
        case 0:
            steps = {0};
            break;
        case 1:
            steps = {0, between(1, 12)};
            break;
        case 2:
            steps =
                Invert(kTriads[between(0, static_cast<int>(kTriads.size()) - 1)], between(0, 2));
            break;
        case 3: {
            // Both hands: a note, an interval or a triad low, and a note or an interval one to
            // two and a half octaves above it, as a melody over its chord.
            const int triad = between(0, static_cast<int>(kTriads.size()) - 1);
            steps = oneIn(2)   ? Invert(kTriads[triad], between(0, 2))
                    : oneIn(2) ? std::vector<int>{0}
                               : std::vector<int>{0, between(3, 12)};
            const int upper = steps.back() + between(12, 30);
            steps.push_back(upper);
            if (oneIn(3)) {
                steps.push_back(upper + between(3, 9));
            }
            break;
        }
        default:
            // A note doubled an octave apart: alone, or the lowest note of a triad doubled
            // above or its top doubled below, which sound like one note's overtones.
            steps =
                OctaveApart(between(0, 2) == 0
                                ? std::vector<int>{0}
                                : Invert(kTriads[between(0, static_cast<int>(kTriads.size()) - 1)],
                                         between(0, 2)),
                            between(0, 1) == 0);
            break;
    }
    const int lowest = std::max(kLowestKey, instrument.lowestKey);
    const int highest = std::min(kHighestKey, instrument.highestKey);
    const int root = between(lowest, std::max(lowest, highest - steps.back()));
    const double onset = uniform(-0.5, 0.97);
    const double duration = uniform(0.15, 1.5);
    const int velocity = between(1, 127);

    // Some windows have nothing played, so that the network learns to stay quiet on silence,
    // on noise alone and on sounds without a pitch.
    const bool nothingPlayed = uniform(0.0, 1.0) < nothingPlayed_;

    WindowCase windowCase;
    windowCase.nothingStruck = nothingPlayed;
    for (int step : steps) {
        if (!nothingPlayed) {
            windowCase.notes.push_back({root + step, velocity, onset, duration});
        }
    }
    // On a chord instrument, a window in three follows an earlier note of another key that is
    // still held when the window starts or was let go just before, and still decays.
    if (instrument.chords && oneIn(3)) {
        const int key = between(lowest, highest);
        const bool played = std::any_of(windowCase.notes.begin(), windowCase.notes.end(),
                                        [key](const NoteEvent& note) { return note.key == key; });
        if (!played) {
            const double earlier = uniform(-1.5, -0.15);
            const double release = std::max(earlier + 0.1, uniform(-0.4, 0.6));
            windowCase.notes.push_back({key, between(1, 127), earlier, release - earlier});
        }
    }
    windowCase.instrument = instrument;
    windowCase.detuneCents = static_cast<float>(uniform(-40.0, 40.0));
    windowCase.gain = static_cast<float>(std::pow(10.0, uniform(-30.0, 6.0) / 20.0));
    if (instrument.synthesised) {
        windowCase.stretch = static_cast<float>(uniform(0.3, 3.0));
        windowCase.dullness = static_cast<float>(uniform(0.6, 1.6));
        windowCase.ringing = static_cast<float>(uniform(0.4, 1.6));
    }
    // Noise of any colour, 10 to 30 dB below the music (or at a fixed level when nothing is
    // played), in half the windows; mains hum in a quarter.
    windowCase.noiseColour = static_cast<NoiseColour>(between(0, 2));
    if (oneIn(2)) {
        windowCase.noiseLevel = static_cast<float>(uniform(0.0, 0.01));
        windowCase.noiseBelowDb = static_cast<float>(uniform(10.0, 30.0));
    }
    // Three windows in four with nothing played hear something loud through a microphone that
    // may ring: bursts of noise at any colour, murmured speech, or knocks.
    if (nothingPlayed) {
        const float loud = static_cast<float>(std::exp(uniform(std::log(0.003), std::log(0.3))));
        switch (between(0, 3)) {
            case 1:
                windowCase.noiseBursts = between(1, 8);
                windowCase.noiseLevel = static_cast<float>(uniform(0.002, 0.05));
                break;
            case 2:
                windowCase.murmurLevel = loud;
                break;
            case 3:
                windowCase.knockLevel = loud;
                break;
            default:
                break;
        }
    }
    if (oneIn(4)) {
        windowCase.humHz = oneIn(2) ? 50.0f : 60.0f;
        windowCase.humLevel = static_cast<float>(uniform(0.0, 0.005));
        windowCase.humBelowDb = static_cast<float>(uniform(10.0, 30.0));
    }
    // A small room in a third of the windows, never the size of the one the detector is
    // measured in.
    if (oneIn(3)) {
        windowCase.roomSeconds = static_cast<float>(uniform(0.2, 1.0));
        windowCase.roomSize = static_cast<float>(oneIn(2) ? uniform(0.5, 0.85) : uniform(1.2, 1.7));
    }
    // Half the windows are low-cut, as a small or far microphone hears a piano. Not more, nor
    // higher: a network that seldom hears a low note's fundamental learns to add one below a
    // chord whose notes are its overtones (E2 to E3 G#3 B3).
    windowCase.lowCutHz = oneIn(2) ? 0.0f : static_cast<float>(uniform(80.0, 250.0));
    windowCase.highCutHz = oneIn(2) ? 0.0f : static_cast<float>(uniform(1500.0, 7000.0));
    if (oneIn(2)) {
        windowCase.highShelfDb = static_cast<float>(uniform(-12.0, 8.0));
        windowCase.highShelfHz = static_cast<float>(uniform(1500.0, 6000.0));
    }
    const bool heardBursts =
        windowCase.noiseBursts > 0 || windowCase.murmurLevel > 0.0f || windowCase.knockLevel > 0.0f;
    if (oneIn(heardBursts ? 2 : 3)) {
        windowCase.peakDb = static_cast<float>(uniform(3.0, heardBursts ? 20.0 : 12.0));
        windowCase.peakHz = static_cast<float>(uniform(300.0, 5000.0));
        windowCase.peakQ = static_cast<float>(uniform(1.0, heardBursts ? 8.0 : 6.0));
    }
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
    // size scales the delays (1 is the room below).
    Room(float seconds, float size) {
        for (std::size_t i = 0; i < kCombDelays.size(); ++i) {
            const auto delay = std::max<std::size_t>(1, std::lround(kCombDelays[i] * size));
            combs_[i].line.assign(delay, 0.0f);
            combs_[i].gain = std::pow(
                10.0f, -3.0f * static_cast<float>(delay) / (seconds * NoteRenderer::kSampleRate));
        }
        for (std::size_t i = 0; i < kAllpassDelays.size(); ++i) {
            const auto delay = std::max<std::size_t>(1, std::lround(kAllpassDelays[i] * size));
            allpasses_[i].line.assign(delay, 0.0f);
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

// `count` samples of mains hum at the standard deviation `level`: the fundamental and its
// harmonics up to 1 kHz, falling in level, each at a random phase.
std::vector<float> Hum(float hertz, float level, std::size_t count, std::mt19937& random) {
    std::uniform_real_distribution<float> phase(0.0f, 2.0f * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> share(0.3f, 1.0f);
    std::vector<float> hum(count, 0.0f);
    double power = 0.0;
    for (int harmonic = 1; harmonic * hertz <= 1000.0f; ++harmonic) {
        const float amplitude = share(random) / static_cast<float>(harmonic);
        const float start = phase(random);
        const float step = 2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(harmonic) /
                           NoteRenderer::kSampleRate;
        for (std::size_t i = 0; i < count; ++i) {
            hum[i] += amplitude * std::sin(start + step * static_cast<float>(i));
        }
        power += 0.5 * amplitude * amplitude;
    }
    const float scale = power > 0.0 ? level / static_cast<float>(std::sqrt(power)) : 0.0f;
    for (float& sample : hum) {
        sample *= scale;
    }
    return hum;
}

float Rms(const std::vector<float>& audio) {
    double sum = 0.0;
    for (float sample : audio) {
        sum += static_cast<double>(sample) * sample;
    }
    return audio.empty() ? 0.0f
                         : static_cast<float>(std::sqrt(sum / static_cast<double>(audio.size())));
}

// Keeps of the noise only `bursts` bursts, each struck at a random time and dying away within
// 10 to 250 ms (time constant).
void GateInBursts(int bursts, std::vector<float>& noise, std::mt19937& random) {
    std::vector<float> envelope(noise.size(), 0.0f);
    std::uniform_real_distribution<float> at(-0.1f, 1.0f);
    std::uniform_real_distribution<float> decay(0.01f, 0.25f);
    std::uniform_real_distribution<float> strength(0.3f, 1.0f);
    for (int burst = 0; burst < bursts; ++burst) {
        const float start = at(random) * NoteRenderer::kSampleRate;
        const float samples = decay(random) * NoteRenderer::kSampleRate;
        const float peak = strength(random);
        for (std::size_t i = static_cast<std::size_t>(std::max(0.0f, start)); i < envelope.size();
             ++i) {
            const float level = peak * std::exp(-(static_cast<float>(i) - start) / samples);
            if (level < 1e-4f) {
                break;
            }
            envelope[i] = std::max(envelope[i], level);
        }
    }
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] *= envelope[i];
    }
}

// The level `belowDb` under `rms`, or `level` when belowDb is 0 or there is no sound.
float LevelUnder(float rms, float belowDb, float level) {
    return belowDb > 0.0f && rms > 0.0f ? rms * std::pow(10.0f, -belowDb / 20.0f) : level;
}

}  // namespace

void SpoilRecording(const WindowCase& windowCase, std::vector<float>& audio, std::mt19937& random) {
    // A corner of 0 means no filter; the 1 Hz given then is never used.
    FirstOrderFilter lowCut(windowCase.lowCutHz > 0.0f ? windowCase.lowCutHz : 1.0f, true);
    FirstOrderFilter highCut(windowCase.highCutHz > 0.0f ? windowCase.highCutHz : 1.0f, false);
    Biquad shelf = Biquad::HighShelf(windowCase.highShelfHz, windowCase.highShelfDb);
    Biquad peak = Biquad::Peak(windowCase.peakHz, windowCase.peakDb, windowCase.peakQ);
    std::optional<Room> room;
    if (windowCase.roomSeconds > 0.0f) {
        room.emplace(windowCase.roomSeconds, windowCase.roomSize);
    }
    // Bursts sound in the room, so they go through it and the microphone's filters.
    std::vector<float> bursts(audio.size(), 0.0f);
    if (windowCase.noiseBursts > 0) {
        bursts = ColouredNoise(windowCase.noiseColour, windowCase.noiseLevel, audio.size(), random);
        GateInBursts(windowCase.noiseBursts, bursts, random);
    }
    if (windowCase.murmurLevel > 0.0f) {
        AddMurmur(bursts, windowCase.murmurLevel, random);
    }
    if (windowCase.knockLevel > 0.0f) {
        AddKnocks(bursts, windowCase.knockLevel, random);
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        float value = audio[i] * windowCase.gain + bursts[i];
        if (room) {
            value = (*room)(value);
        }
        if (windowCase.lowCutHz > 0.0f) {
            value = lowCut(value);
        }
        if (windowCase.highCutHz > 0.0f) {
            value = highCut(value);
        }
        if (windowCase.highShelfDb != 0.0f) {
            value = shelf(value);
        }
        if (windowCase.peakDb != 0.0f) {
            value = peak(value);
        }
        audio[i] = value;
    }
    const float rms =
        windowCase.noiseBelowDb > 0.0f || windowCase.humBelowDb > 0.0f ? Rms(audio) : 0.0f;
    const float noiseLevel = LevelUnder(rms, windowCase.noiseBelowDb, windowCase.noiseLevel);
    if (noiseLevel > 0.0f && windowCase.noiseBursts == 0) {
        const std::vector<float> noise =
            ColouredNoise(windowCase.noiseColour, noiseLevel, audio.size(), random);
        for (std::size_t i = 0; i < audio.size(); ++i) {
            audio[i] += noise[i];
        }
    }
    const float humLevel = LevelUnder(rms, windowCase.humBelowDb, windowCase.humLevel);
    if (humLevel > 0.0f) {
        const std::vector<float> hum = Hum(windowCase.humHz, humLevel, audio.size(), random);
        for (std::size_t i = 0; i < audio.size(); ++i) {
            audio[i] += hum[i];
        }
    }
}

}  // namespace modeltrain
