/*
 * Synthesises two disturbances, band-shaped noise and decaying blows, and mixes them into an
 * existing recording. Each is built in a buffer of its own reaching from `from` to the recording's
 * end, brought to its level by ScaleTo and summed in by AddFrom, so the level holds for the added
 * sound alone. The draws come from the caller's generator, so changing their number or order
 * changes whatever is drawn from it afterwards.
 */
#include "UnpitchedSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/modeltrain/Biquad.h"
#include "tools/modeltrain/NoteRenderer.h"

namespace {

constexpr float kRate = modeltrain::NoteRenderer::kSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Samples that are exactly zero don't count towards the RMS, so the silence after a last knock
// doesn't make the knocks louder: {0, 0.3, -0.3, 0} at level 0.1 has RMS 0.3, not 0.21, and is
// scaled by a third. An all-zero buffer gets scale 0 instead of a division by zero.
void ScaleTo(std::vector<float>& sound, float level) {
    double power = 0.0;
    std::size_t sounding = 0;
    for (float sample : sound) {
        power += static_cast<double>(sample) * sample;
        sounding += sample != 0.0f ? 1 : 0;
    }
    const double rms = sounding > 0 ? std::sqrt(power / static_cast<double>(sounding)) : 0.0;
    const float scale = rms > 0.0 ? level / static_cast<float>(rms) : 0.0f;
    for (float& sample : sound) {
        sample *= scale;
    }
}

void AddFrom(std::span<float> audio, std::size_t from, const std::vector<float>& sound) {
    for (std::size_t i = 0; i < sound.size() && from + i < audio.size(); ++i) {
        audio[from + i] += sound[i];
    }
}

}  // namespace

void AddSpeechLikeNoise(std::span<float> audio, std::size_t from, float level,
                        std::mt19937& random) {
    // Must come before audio.size() - from, which is unsigned and would wrap round to a huge
    // buffer size.
    if (from >= audio.size()) {
        return;
    }
    std::normal_distribution<float> white(0.0f, 1.0f);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    using modeltrain::Biquad;
    std::array<Biquad, 4> bands{Biquad::BandPass(450.0f, 700.0f), Biquad::BandPass(500.0f, 150.0f),
                                Biquad::BandPass(1500.0f, 250.0f),
                                Biquad::BandPass(2500.0f, 350.0f)};
    constexpr std::array<float, 4> kWeights{1.0f, 0.7f, 0.35f, 0.2f};
    const float syllableHz = 4.0f + uniform(random);
    const float phrasePhase = uniform(random);
    std::vector<float> sound(audio.size() - from);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float w = white(random);
        float voiced = 0.0f;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            voiced += kWeights[b] * bands[b](w);
        }
        const float t = static_cast<float>(i) / kRate;
        // Syllables: a raised cosine at the syllable rate; phrases: 1.2 s of speech, 0.4 s pause.
        const float syllable = 0.5f - 0.5f * std::cos(kTwoPi * syllableHz * t);
        // With phrasePhase 0.5, speech lasts 0.4 s and the pause then runs until 0.8 s. The
        // pause's factor is 0.05, not 0, so ScaleTo counts its samples too.
        const float phrase = std::fmod(t / 1.6f + phrasePhase, 1.0f) < 0.75f ? 1.0f : 0.05f;
        sound[i] = voiced * syllable * syllable * phrase;
    }
    ScaleTo(sound, level);
    AddFrom(audio, from, sound);
}

void AddDoorKnocks(std::span<float> audio, std::size_t from, int knocks, float level,
                   std::mt19937& random) {
    if (from >= audio.size()) {
        return;
    }
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::normal_distribution<float> white(0.0f, 1.0f);
    // The panel's modes, inharmonic and fixed for the door.
    struct Mode {
        float hertz, share, decaySeconds, phase;
    };
    std::vector<Mode> modes;
    const float lowest = 70.0f + 80.0f * uniform(random);
    for (const float ratio : {1.0f, 2.3f, 3.9f, 6.1f, 8.7f}) {
        // The cap bites only on high draws: close to 150 Hz * 8.7 * 1.1 = 1435 Hz at most. Braces
        // evaluate their draws from left to right, which keeps the sequence fixed.
        modes.push_back({std::min(1200.0f, lowest * ratio * (0.9f + 0.2f * uniform(random))),
                         1.0f / ratio, 0.015f + 0.03f * uniform(random), kTwoPi * uniform(random)});
    }
    const auto knockLength = static_cast<std::size_t>(0.2f * kRate);
    std::vector<float> sound(audio.size() - from, 0.0f);
    std::size_t at = 0;
    for (int knock = 0; knock < knocks && at < sound.size(); ++knock) {
        const float force = 0.7f + 0.3f * uniform(random);
        for (std::size_t i = 0; i < knockLength && at + i < sound.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            float value = t < 0.002f ? 0.5f * white(random) : 0.0f;  // the click
            for (const Mode& mode : modes) {
                value += mode.share * std::exp(-t / mode.decaySeconds) *
                         std::sin(mode.phase + kTwoPi * mode.hertz * t);
            }
            // Added, not assigned: a blow rings for 0.2 s while the next starts after 0.14 to 0.2
            // s, so their tails overlap.
            sound[at + i] += force * value;
        }
        at += static_cast<std::size_t>((0.14f + 0.06f * uniform(random)) * kRate);
    }
    ScaleTo(sound, level);
    AddFrom(audio, from, sound);
}
