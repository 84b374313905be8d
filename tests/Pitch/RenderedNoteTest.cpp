#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "Pitch/PitchDsp.h"
#include "Pitch/SinglePitchImpl.h"
#include "Pitch/ZoquenFFT.h"
#include "platform/audio/FluidSynthRenderer.h"

// The YIN detectors on every key of the piano, played by three soundfonts' pianos and as pure
// tones. A note is right when it rounds to the key, as the note names do (within half a
// semitone); an octave error lands within half a semitone of another octave of the key.
namespace {

constexpr int kLowestKey = 21;    // A0
constexpr int kHighestKey = 108;  // C8
constexpr int kC2 = 36;
constexpr int kC7 = 96;
// The block a detector judges starts this long after the key is struck, past the attack.
constexpr double kBlockStart = 0.1;
constexpr float kTrackerLowest = 26.0f;

double KeyFrequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

struct Tally {
    int right = 0;
    int octave = 0;
    int other = 0;
    int none = 0;
    int rightC2toC7 = 0;
    double worstCents = 0;  // of the right ones
};

void Count(Tally& tally, float pitch, int key) {
    if (!(pitch > 0)) {
        ++tally.none;
        return;
    }
    const double cents = 1200.0 * std::log2(pitch / KeyFrequency(key));
    const double octaves = std::round(cents / 1200.0);
    if (std::fabs(cents - 1200.0 * octaves) >= 50.0) {
        ++tally.other;
    } else if (octaves != 0) {
        ++tally.octave;
    } else {
        ++tally.right;
        tally.rightC2toC7 += key >= kC2 && key <= kC7;
        tally.worstCents = std::max(tally.worstCents, std::fabs(cents));
    }
}

struct Detector {
    std::string name;
    int sampleRate;
    int blockLength;
    std::function<float(std::span<const float>)> pitchOf;  // -1 or 0: none
    double lowestHz;                                       // the longest period it searches

    int LowestReachableKey() const {
        int key = kLowestKey;
        while (KeyFrequency(key) < lowestHz) {
            ++key;
        }
        return key;
    }
};

std::vector<Detector> Detectors() {
    return {
        // As the single-pitch component runs it.
        {"ZoquenFFT 44100 Hz x 2048", 44100, 2048,
         [](std::span<const float> block) {
             ZoquenFFT yin(44100.0f, 2048);
             const auto result = yin.GetPitch(block);
             return result ? result->GetPitch() : -1.0f;
         },
         44100.0 / 1023},
        // The family's own defaults.
        {"SinglePitchImpl 48000 Hz x 4096", 48000, 4096,
         [](std::span<const float> block) {
             return SinglePitchImpl::GetInstance().GetPitch(block).GetPitch();
         },
         48000.0 / 2047},
        // The time-domain tracker over the whole keyboard.
        {"PitchDsp 44100 Hz x 4096", 44100, 4096,
         [](std::span<const float> block) {
             Result<PitchDsp> tracker = PitchDsp::Create(44100, kTrackerLowest, 4400, 0.001f);
             return tracker ? tracker->DetectPitch(block, block, static_cast<int>(block.size()))
                            : -1.0f;
         },
         kTrackerLowest},
    };
}

std::span<const float> BlockOf(const std::vector<float>& note, const Detector& detector) {
    const auto start = static_cast<std::size_t>(kBlockStart * detector.sampleRate);
    return std::span(note).subspan(start, static_cast<std::size_t>(detector.blockLength));
}

TEST(RenderedNotes, PureTonesWithinTenCentsFromTheLongestPeriodUp) {
    for (const Detector& detector : Detectors()) {
        Tally tally;
        for (int key = detector.LowestReachableKey(); key <= kHighestKey; ++key) {
            std::vector<float> tone(static_cast<std::size_t>(0.6 * detector.sampleRate));
            for (std::size_t i = 0; i < tone.size(); ++i) {
                tone[i] = static_cast<float>(
                    0.3 * std::sin(2.0 * std::numbers::pi * KeyFrequency(key) *
                                   static_cast<double>(i) / detector.sampleRate));
            }
            Count(tally, detector.pitchOf(BlockOf(tone, detector)), key);
        }
        EXPECT_EQ(tally.right, kHighestKey - detector.LowestReachableKey() + 1) << detector.name;
        EXPECT_LT(tally.worstCents, 10.0) << detector.name;
    }
}

TEST(RenderedNotes, PianoNotesAcrossTheRange) {
    const char* soundFonts[] = {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
    };
    for (const char* soundFont : soundFonts) {
        for (const Detector& detector : Detectors()) {
            auto created = audio::FluidSynthRenderer::create(soundFont, detector.sampleRate);
            ASSERT_TRUE(created) << created.error();
            const std::unique_ptr<audio::FluidSynthRenderer>& renderer = *created;
            Tally tally;
            for (int key = kLowestKey; key <= kHighestKey; ++key) {
                const audio::ClipPtr note =
                    renderer->render("key", {audio::pianoNote(key, 0.0f, 0.5f)}, 0.6f);
                Count(tally, detector.pitchOf(BlockOf(note->samples(), detector)), key);
            }
            const std::string what = detector.name + " on " + soundFont;
            std::printf(
                "%s: right %d (C2-C7 %d of %d), octave errors %d, other %d, none %d, "
                "worst %.1f cents\n",
                what.c_str(), tally.right, tally.rightC2toC7, kC7 - kC2 + 1, tally.octave,
                tally.other, tally.none, tally.worstCents);
            // What YIN names is the key or, rarely, an octave of it; else it names nothing.
            EXPECT_EQ(tally.other, 0) << what;
            EXPECT_LE(tally.octave, 2) << what;
            EXPECT_GE(tally.rightC2toC7, (kC7 - kC2 + 1) * 9 / 10) << what;
        }
    }
}

}  // namespace
