/*
 * Synthesises speech-like noise and struck-object knocks and mixes them into a buffer the caller
 * already holds. Both public functions build the whole sound in a scratch buffer of the same
 * length, then hand it to AddAtLevel, which sets its loudness and adds it, so strengths within a
 * sound are only relative. Random choices come from the caller's generator, so the order of draws
 * is part of the result: adding or moving one changes what is drawn after it, here and in the
 * caller.
 */
#include "tools/modeltrain/UnpitchedBursts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/modeltrain/Biquad.h"
#include "tools/modeltrain/NoteRenderer.h"

namespace modeltrain {

namespace {

constexpr float kRate = NoteRenderer::kSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Even in the logarithm, so equal ratios are equally likely: between 30 and 400, as many draws
// fall in 30 to 60 as in 200 to 400. Both bounds must be above 0.
float LogUniform(float low, float high, std::mt19937& random) {
    return std::exp(std::uniform_real_distribution<float>(std::log(low), std::log(high))(random));
}

// Scales `sound` so that its RMS over the samples that sound is `level`, and adds it.
void AddAtLevel(std::span<float> audio, const std::vector<float>& sound, float level) {
    double power = 0.0;
    std::size_t sounding = 0;
    for (float sample : sound) {
        power += static_cast<double>(sample) * sample;
        // Silent stretches are left out of the mean. With 4000 of 16000 samples at 0.5 and a level
        // of 0.1, the RMS is 0.5 and the scale 0.2; over all samples it would be 0.25 and the
        // sound twice as loud.
        sounding += std::abs(sample) > 1e-6f ? 1 : 0;
    }
    if (sounding == 0 || power <= 0.0) {
        return;
    }
    const auto scale = static_cast<float>(level / std::sqrt(power / static_cast<double>(sounding)));
    for (std::size_t i = 0; i < audio.size() && i < sound.size(); ++i) {
        audio[i] += scale * sound[i];
    }
}

// A syllable's formants: centres rising from the first band up, each band narrower or wider.
std::vector<Biquad> Formants(std::mt19937& random) {
    constexpr float kLowest[] = {250.0f, 800.0f, 1900.0f, 2800.0f};
    constexpr float kHighest[] = {900.0f, 2400.0f, 3000.0f, 3800.0f};
    const int count = std::uniform_int_distribution<int>(2, 4)(random);
    std::vector<Biquad> bands;
    for (int b = 0; b < count; ++b) {
        const float centre = LogUniform(kLowest[b], kHighest[b], random);
        bands.push_back(Biquad::BandPass(centre, LogUniform(60.0f, 500.0f, random)));
    }
    return bands;
}

}  // namespace

void AddMurmur(std::span<float> audio, float level, std::mt19937& random) {
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::normal_distribution<float> white(0.0f, 1.0f);
    const float syllablesPerSecond = 2.0f + 5.0f * uniform(random);
    std::vector<float> sound(audio.size(), 0.0f);
    // The murmur may have begun before the window.
    auto at = static_cast<std::ptrdiff_t>((uniform(random) * 1.2f - 0.4f) * kRate);
    while (at < static_cast<std::ptrdiff_t>(sound.size())) {
        // 0.6 to 1.4 of the mean syllable: at 4 a second, 2400 to 5600 samples.
        const auto length = static_cast<std::ptrdiff_t>((0.6f + 0.8f * uniform(random)) * kRate /
                                                        syllablesPerSecond);
        std::vector<Biquad> bands = Formants(random);
        const float strength = 0.3f + 0.7f * uniform(random);
        for (std::ptrdiff_t i = 0; i < length; ++i) {
            const float w = white(random);
            float voiced = 0.0f;
            for (std::size_t b = 0; b < bands.size(); ++b) {
                voiced += bands[b](w) / static_cast<float>(b + 1);
            }
            // Samples before the window are computed but not stored, so a syllable cut by its
            // start enters with its filters already running.
            const std::ptrdiff_t sample = at + i;
            if (sample >= 0 && sample < static_cast<std::ptrdiff_t>(sound.size())) {
                const float rise = std::sin(std::numbers::pi_v<float> * static_cast<float>(i) /
                                            static_cast<float>(length));
                // Plain assignment is enough, since `at` only moves forward and syllables never
                // overlap.
                sound[static_cast<std::size_t>(sample)] = strength * rise * rise * voiced;
            }
        }
        at += length;
        // A pause between words now and then.
        if (uniform(random) < 0.2f) {
            at += static_cast<std::ptrdiff_t>((0.1f + 0.4f * uniform(random)) * kRate);
        }
    }
    AddAtLevel(audio, sound, level);
}

void AddKnocks(std::span<float> audio, float level, std::mt19937& random) {
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::normal_distribution<float> white(0.0f, 1.0f);
    struct Mode {
        float hertz, share, decaySeconds, phase;
    };
    // The modes of the thing struck, fixed for all its blows.
    std::vector<Mode> modes;
    float hertz = LogUniform(30.0f, 400.0f, random);
    const int modeCount = std::uniform_int_distribution<int>(2, 7)(random);
    // The cap of 6400 Hz keeps modes below the Nyquist frequency and can end the list early: 400,
    // 1080 and 2916 Hz at the widest spacing, then 7873 is refused.
    for (int m = 0; m < modeCount && hertz < kRate / 2.5f; ++m) {
        // The first mode's share is always 1; the second's lies between 0.35 and 0.71. Braces
        // evaluate left to right, which fixes the order of these draws.
        modes.push_back({hertz, std::pow(1.0f / static_cast<float>(m + 1), 0.5f + uniform(random)),
                         LogUniform(0.005f, 0.08f, random), kTwoPi * uniform(random)});
        hertz *= 1.3f + 1.4f * uniform(random);
    }
    const float clickSeconds = 0.001f + 0.003f * uniform(random);
    const float clickShare = 0.1f + 0.9f * uniform(random);
    const int blows = std::uniform_int_distribution<int>(1, 5)(random);
    std::vector<float> sound(audio.size(), 0.0f);
    float start = (uniform(random) * 1.1f - 0.2f) * kRate;
    for (int blow = 0; blow < blows; ++blow) {
        const float force = 0.5f + 0.5f * uniform(random);
        const auto length = static_cast<std::ptrdiff_t>(0.4f * kRate);
        for (std::ptrdiff_t i = 0; i < length; ++i) {
            const auto sample = static_cast<std::ptrdiff_t>(start) + i;
            if (sample < 0) {
                continue;
            }
            if (sample >= static_cast<std::ptrdiff_t>(sound.size())) {
                break;
            }
            const float t = static_cast<float>(i) / kRate;
            float value = t < clickSeconds ? clickShare * white(random) : 0.0f;
            for (const Mode& mode : modes) {
                value += mode.share * std::exp(-t / mode.decaySeconds) *
                         std::sin(mode.phase + kTwoPi * mode.hertz * t);
            }
            // Added, not assigned: a blow lasts 0.4 s and the next starts 0.1 to 0.4 s after it,
            // so tails overlap.
            sound[static_cast<std::size_t>(sample)] += force * value;
        }
        start += (0.1f + 0.3f * uniform(random)) * kRate;
    }
    AddAtLevel(audio, sound, level);
}

}  // namespace modeltrain
