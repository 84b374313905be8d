/*
 * Runs the two burst generators over a silent second of 16 kHz sound and measures what they added.
 * The first test checks the level of the samples that sound and the contrast between 20 ms blocks,
 * for both generators and twenty seeds. The second compares how narrowly a murmur and a made-up
 * note pack their power into frequencies. Each run seeds its own random engine, so a failing seed
 * can be repeated alone.
 */
#include "tools/modeltrain/UnpitchedBursts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Murmurs and knocks sound at the level asked while they sound, and come and go within the
// second: some 20 ms stretch is near silent beside the loudest one.
TEST(UnpitchedBurstsTest, SoundAtTheirLevelAndComeAndGo) {
    const struct {
        const char* name;
        void (*add)(std::span<float>, float, std::mt19937&);
    } kinds[] = {{"murmur", modeltrain::AddMurmur}, {"knocks", modeltrain::AddKnocks}};
    for (const auto& kind : kinds) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            std::vector<float> sound(16000, 0.0f);
            std::mt19937 random(seed);
            kind.add(sound, 0.1f, random);
            double power = 0.0;
            std::size_t sounding = 0;
            for (float sample : sound) {
                power += double{sample} * sample;
                // Counting the samples that sound keeps the gaps out of the level. If 8000 of
                // 16000 samples sound at 0.1, their power sums to 80, and 80 / 8000 gives a level
                // of 0.1; dividing by all 16000 would give 0.07.
                sounding += std::abs(sample) > 1e-6f ? 1 : 0;
            }
            // Must stop the test here: with nothing sounding, the level below would be zero
            // divided by zero.
            ASSERT_GT(sounding, 0u) << kind.name << " seed " << seed;
            EXPECT_NEAR(std::sqrt(power / static_cast<double>(sounding)), 0.1, 0.005)
                << kind.name << " seed " << seed;
            double quietest = 1.0, loudest = 0.0;
            for (std::size_t block = 0; block + 320 <= sound.size(); block += 320) {
                double sum = 0.0;
                for (std::size_t i = block; i < block + 320; ++i) {
                    sum += double{sound[i]} * sound[i];
                }
                quietest = std::min(quietest, std::sqrt(sum / 320.0));
                loudest = std::max(loudest, std::sqrt(sum / 320.0));
            }
            EXPECT_LT(quietest, 0.05 * loudest) << kind.name << " seed " << seed;
        }
    }
}

// Neither has a pitch: its power spreads over many frequencies, where a held note's lies in a
// few lines. Measured over the second at 1 Hz apart, from 30 Hz to 4 kHz.
TEST(UnpitchedBurstsTest, SpreadTheirPowerWhereANoteKeepsItInLines) {
    const auto topShare = [](const std::vector<float>& sound) {
        std::vector<double> power;
        // Whole hertz fit a whole number of cycles into the second, so a steady tone at one of
        // them adds nothing to the others.
        for (int hertz = 30; hertz <= 4000; ++hertz) {
            double re = 0.0, im = 0.0;
            for (std::size_t i = 0; i < sound.size(); ++i) {
                const double phase =
                    2.0 * std::numbers::pi * hertz * static_cast<double>(i) / 16000.0;
                re += sound[i] * std::cos(phase);
                im += sound[i] * std::sin(phase);
            }
            power.push_back(re * re + im * im);
        }
        std::sort(power.begin(), power.end(), std::greater<>());
        double all = 0.0, top = 0.0;
        for (std::size_t i = 0; i < power.size(); ++i) {
            all += power[i];
            // Twenty of 3971 frequencies: evenly spread power would put about 0.005 of the total
            // here.
            top += i < 20 ? power[i] : 0.0;
        }
        return top / all;
    };
    std::vector<float> note(16000);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = static_cast<double>(i) / 16000.0;
        // The decay widens both partials into neighbouring frequencies, which is why the share
        // counts twenty lines and not two.
        note[i] = static_cast<float>(std::exp(-2.0 * t) *
                                     (std::sin(2 * std::numbers::pi * 220 * t) +
                                      0.5 * std::sin(2 * std::numbers::pi * 440 * t)));
    }
    EXPECT_GT(topShare(note), 0.9) << "the measure sees a note's lines";
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        std::vector<float> murmur(16000, 0.0f);
        std::mt19937 random(seed);
        modeltrain::AddMurmur(murmur, 0.1f, random);
        EXPECT_LT(topShare(murmur), 0.3) << "murmur, seed " << seed;
    }
}

}  // namespace
