#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

#include "Pitch/MultiPitchImpl.h"
#include "Pitch/PitchDsp.h"
#include "Pitch/PowerOnset.h"
#include "Pitch/ReduceHzPitchImpl.h"
#include "Pitch/SinglePitchImpl.h"
#include "Pitch/SpectralPeaks.h"
#include "Pitch/YinPitch.h"
#include "Pitch/ZoquenFFT.h"

namespace {

std::vector<float> Tone(double hz, double rate, int length, double amplitude = 0.5) {
    std::vector<float> x(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        x[static_cast<std::size_t>(i)] =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate));
    }
    return x;
}

TEST(PitchToMidiNote, NotesAndCents) {
    EXPECT_FLOAT_EQ(PitchDsp::PitchToMidiNote(440.0f), 69.0f);
    EXPECT_NEAR(PitchDsp::PitchToMidiNote(261.6256f), 60.0f, 1e-4f);
    struct Case {
        float pitch;
        bool ok;
        int note;
        int cents;
    };
    const Case cases[] = {
        {440.0f, true, 69, 0},
        {261.6256f, true, 60, 0},
        {452.893f, true, 70, 49},  // a hair over half a semitone above A4
        {435.0f, true, 69, 19},    // flat of A4: the cents count up to the note
        {20.0f, true, 15, -48},    // the cents are truncated towards zero
        {19.99f, false, 0, 0},
        {5000.01f, false, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), false, 0, 0},
    };
    for (const Case& c : cases) {
        int note = -7;
        int cents = -7;
        EXPECT_EQ(PitchDsp::PitchToMidiNote(c.pitch, note, cents), c.ok) << c.pitch;
        EXPECT_EQ(note, c.note) << c.pitch;
        EXPECT_EQ(cents, c.cents) << c.pitch;
    }
    EXPECT_EQ(PitchDsp::PitchToMidiNote(19.99f), 0.0f);
    EXPECT_EQ(PitchDsp::PitchToMidiNote(5000.01f), 0.0f);
}

TEST(PowerOnset, RisingPowerOverFiveBlocks) {
    PowerOnset onset;
    EXPECT_EQ(onset.Add(1.0f), PowerOnset::Block::Steady);
    EXPECT_EQ(onset.Add(1.3f), PowerOnset::Block::Steady);
    EXPECT_EQ(onset.Add(3.5f), PowerOnset::Block::Steady);
    EXPECT_EQ(onset.Add(5.5f), PowerOnset::Block::Steady);
    EXPECT_EQ(onset.Add(7.5f), PowerOnset::Block::Onset);
    // The queue was emptied: four more blocks are needed before the next onset can show.
    for (float p : {8.0f, 9.0f, 30.0f}) {
        EXPECT_EQ(onset.Add(p), PowerOnset::Block::Steady);
    }
    EXPECT_EQ(onset.Add(30.0f), PowerOnset::Block::Unchanged);
}

TEST(PowerOnset, EachRatioMustBeExceeded) {
    const float rises[][5] = {
        {1.0f, 1.19f, 3.5f, 5.5f, 7.5f},
        {1.0f, 1.3f, 3.0f, 5.5f, 7.5f},
        {1.0f, 1.3f, 3.5f, 5.0f, 7.5f},
        {1.0f, 1.3f, 3.5f, 5.5f, 7.0f},
    };
    for (const auto& rise : rises) {
        PowerOnset onset;
        for (float p : rise) {
            EXPECT_NE(onset.Add(p), PowerOnset::Block::Onset);
        }
    }
}

// The second ratio is compared in double: the float 1.2f lies just above 1.2.
TEST(PowerOnset, SecondRatioOfExactlyOnePointTwoFloatPasses) {
    PowerOnset onset;
    for (float p : {1.0f, 1.2f, 3.5f, 5.5f}) {
        onset.Add(p);
    }
    EXPECT_EQ(onset.Add(7.5f), PowerOnset::Block::Onset);
}

TEST(YinPitch, RefusesSettingsItCannotWorkWith) {
    struct Case {
        float sampleRate;
        int bufferSize;
        double threshold;
    };
    for (const Case& c :
         {Case{0.f, 2048, 0.1}, Case{-44100.f, 2048, 0.1}, Case{44100.f, 1, 0.1},
          Case{44100.f, 0, 0.1}, Case{44100.f, 2048, 0.0}, Case{44100.f, 2048, 1.0}}) {
        const Result<YinPitch> yin = YinPitch::Create(c.sampleRate, c.bufferSize, c.threshold);
        EXPECT_FALSE(yin.ok()) << c.sampleRate << " " << c.bufferSize << " " << c.threshold;
        EXPECT_FALSE(yin.error().empty());
    }
    EXPECT_TRUE(YinPitch::Create(16000.f, 2, 0.5).ok());
}

TEST(ZoquenFFT, YinFindsA441HzTone) {
    ZoquenFFT yin(44100.0f, 2048);
    const auto result = yin.GetPitch(Tone(441.0, 44100.0, 2048));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsPitched());
    EXPECT_NEAR(result->GetPitch(), 441.0f, 1.0f);
    EXPECT_GT(result->GetProbability(), 0.9f);
}

TEST(ZoquenFFT, YinFindsTonesAcrossTheRange) {
    ZoquenFFT yin(44100.0f, 2048);
    for (double hz : {110.0, 261.63, 880.0, 1760.0}) {
        const auto result = yin.GetPitch(Tone(hz, 44100.0, 2048));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->IsPitched()) << hz;
        EXPECT_NEAR(result->GetPitch(), hz, hz * 0.005) << hz;
    }
}

TEST(ZoquenFFT, SilenceAndWrongBlocksHaveNoPitch) {
    ZoquenFFT yin(44100.0f, 2048);
    for (const std::vector<float>& block :
         {std::vector<float>(2048, 0.0f), std::vector<float>(100, 0.5f), std::vector<float>()}) {
        const auto result = yin.GetPitch(block);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->IsPitched());
        EXPECT_EQ(result->GetPitch(), -1.0f);
    }
}

TEST(ZoquenFFT, SameBlockAgainKeepsTheDetection) {
    ZoquenFFT yin(44100.0f, 2048);
    const std::vector<float> block = Tone(330.0, 44100.0, 2048);
    const auto first = yin.GetPitch(block);
    const auto again = yin.GetPitch(block);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->GetPitch(), again->GetPitch());
    EXPECT_EQ(first->GetProbability(), again->GetProbability());
}

TEST(ZoquenFFT, SpectralPeaksOfTwoTones) {
    // Bins 100 and 150 of a 4096-point block at 44 100 Hz.
    const double bin = 44100.0 / 4096.0;
    std::vector<float> block = Tone(100 * bin, 44100.0, 4096);
    const std::vector<float> second = Tone(150 * bin, 44100.0, 4096);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] += second[i];
    }
    ZoquenFFT peaks(44100.0f, 4096);
    int onsets = 0;
    peaks.SetOnNewPitch([&onsets] { ++onsets; });
    const auto results = peaks.GetPitchMany(block);
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    EXPECT_NEAR((*results)[0].GetPitch(), 100 * bin, 1e-2);
    EXPECT_NEAR((*results)[1].GetPitch(), 150 * bin, 1e-2);
    for (const PitchDetectionResult& r : *results) {
        EXPECT_TRUE(r.IsPitched());
        EXPECT_EQ(r.GetProbability(), 1.0f);
    }
    EXPECT_EQ(onsets, 0);
    EXPECT_FALSE(peaks.GetPitchMany(std::vector<float>(4096, 0.0f)))
        << "silence: new power, no peaks";
}

TEST(ZoquenFFT, SpectralPeaksReportTheRiseOfPower) {
    ZoquenFFT peaks(44100.0f, 4096);
    int onsets = 0;
    peaks.SetOnNewPitch([&onsets] { ++onsets; });
    for (double amplitude : {0.01, 0.0115, 0.0188, 0.0235, 0.0275}) {
        peaks.GetPitchMany(Tone(1000.0, 44100.0, 4096, amplitude));
    }
    EXPECT_EQ(onsets, 1);
}

// Tones of equal level at (fractional) bins of a block of `length` samples at 44 100 Hz.
std::vector<float> TonesAtBins(const std::vector<double>& bins, int length, double amplitude) {
    std::vector<float> block(static_cast<std::size_t>(length), 0.0f);
    for (double bin : bins) {
        const std::vector<float> tone = Tone(bin * 44100.0 / length, 44100.0, length, amplitude);
        for (std::size_t i = 0; i < block.size(); ++i) {
            block[i] += tone[i];
        }
    }
    return block;
}

float FrequencyOfBin(double bin) {
    return static_cast<float>(44100.0 / 4096.0 * bin);
}

// Tones half way between bins 100 + 40k and the next of a 4096-point block: the top of each
// spreads over two bins, so a scan that starts only at even bins meets every one.
std::vector<double> SpreadTones(std::size_t count) {
    std::vector<double> bins;
    for (std::size_t k = 0; k < count; ++k) {
        bins.push_back(100.5 + 40.0 * static_cast<double>(k));
    }
    return bins;
}

// Each result lies on one of the two bins of its tone.
void ExpectOnTheTones(const std::vector<PitchDetectionResult>& results,
                      const std::vector<double>& bins) {
    ASSERT_LE(results.size(), bins.size());
    for (std::size_t k = 0; k < results.size(); ++k) {
        EXPECT_NEAR(results[k].GetPitch(), FrequencyOfBin(bins[k]), FrequencyOfBin(0.5) + 1e-3f)
            << k;
        EXPECT_TRUE(results[k].IsPitched());
    }
}

// A peak that climbs or descends into the last bin of the magnitudes ends there.
TEST(SpectralPeaks, PeaksAtTheEndOfTheSpectrum) {
    struct Case {
        std::size_t bins;
        int risingFrom;  // magnitudes rise from here to the last bin
    };
    for (const Case& c : {Case{2048, 1800}, Case{1024, 900}, Case{2048, 2046}}) {
        std::vector<float> m(c.bins, 0.0f);
        for (std::size_t i = static_cast<std::size_t>(c.risingFrom); i < m.size(); ++i) {
            m[i] = 0.7f + 0.001f * static_cast<float>(i - static_cast<std::size_t>(c.risingFrom));
        }
        const SpectralPeaks peaks(44100.0f, static_cast<int>(c.bins), 0.6f, 9);
        const auto found = peaks.Peaks(m);
        ASSERT_TRUE(found) << c.bins << " " << c.risingFrom;
        EXPECT_EQ(*found, std::set<float>{FrequencyOfBin(static_cast<int>(c.bins) - 1)})
            << c.bins << " " << c.risingFrom;
    }
}

// A block of 2048 samples has 2048 magnitudes: the mirror image of a low tone lies in the
// last two bins, so the climb to its top, or the descent from it, runs into the end.
TEST(ZoquenFFT, SpectralPeaksOfAShortBlockReachItsLastBin) {
    ZoquenFFT peaks(44100.0f, 2048);
    const auto results = peaks.GetPitchMany(TonesAtBins({1.5}, 2048, 0.5));
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    EXPECT_LE((*results)[0].GetPitch(), FrequencyOfBin(2));
    EXPECT_GE((*results)[1].GetPitch(), FrequencyOfBin(2046));
}

// Every peak up to the cap is reported, however many that is; one more keeps the last set.
TEST(ZoquenFFT, AsManyResultsAsPeaksUpToTheCap) {
    ZoquenFFT peaks(44100.0f, 4096);
    const auto nine = peaks.GetPitchMany(TonesAtBins(SpreadTones(9), 4096, 0.05));
    ASSERT_TRUE(nine);
    ASSERT_EQ(nine->size(), 9u);
    ExpectOnTheTones(*nine, SpreadTones(9));
    const auto ten = peaks.GetPitchMany(TonesAtBins(SpreadTones(10), 4096, 0.05));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->size(), 9u) << "too many peaks: the previous set stays";
    ExpectOnTheTones(*ten, SpreadTones(9));
}

// The family's detectors are made once per process: these tests share them.
TEST(SinglePitchImpl, YinOnceAndNothingForTheSameBlockAgain) {
    SinglePitchImpl& yin = SinglePitchImpl::GetInstance();
    EXPECT_EQ(&yin, &SinglePitchImpl::GetInstance(44100.0f, 2048, 0.2));
    const std::vector<float> block = Tone(441.0, 48000.0, 4096);
    const PitchDetectionResult first = yin.GetPitch(block);
    EXPECT_TRUE(first.IsPitched());
    EXPECT_NEAR(first.GetPitch(), 441.0f, 1.0f);
    const PitchDetectionResult again = yin.GetPitch(block);
    EXPECT_FALSE(again.IsPitched());
    EXPECT_EQ(again.GetPitch(), -1.0f);
    EXPECT_EQ(again.GetProbability(), -1.0f);
    EXPECT_EQ(yin.GetChord(std::vector<float>(100, 0.3f)).size(), 1u) << "wrong size: empty";
}

TEST(ReduceHzPitchImpl, PeaksAboveItsThreshold) {
    ReduceHzPitchImpl& peaks = ReduceHzPitchImpl::GetInstance(44100.0f, 4096, 0.8);
    const double bin = 44100.0 / 4096.0;
    std::vector<float> block = Tone(100 * bin, 44100.0, 4096);
    // A second tone at 70% of the first's level stays below the 0.8 threshold.
    const std::vector<float> weaker = Tone(150 * bin, 44100.0, 4096, 0.35);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] += weaker[i];
    }
    const std::vector<PitchDetectionResult> chord = peaks.GetChord(block);
    ASSERT_EQ(chord.size(), 1u);
    EXPECT_TRUE(chord[0].IsPitched());
    EXPECT_NEAR(chord[0].GetPitch(), 100 * bin, 1e-2);
    const std::vector<PitchDetectionResult> silent =
        peaks.GetChord(std::vector<float>(4096, 1e-8f));
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_FALSE(silent[0].IsPitched()) << "power below 2e-11 is no data";
}

TEST(ReduceHzPitchImpl, FourteenPeaksAreFourteenResults) {
    ReduceHzPitchImpl& peaks = ReduceHzPitchImpl::GetInstance(44100.0f, 4096, 0.8);
    for (std::size_t count : {12u, 14u, 15u}) {
        const std::vector<PitchDetectionResult> chord =
            peaks.GetChord(TonesAtBins(SpreadTones(count), 4096, 0.04));
        // Fifteen are too many: the set of fourteen stays.
        EXPECT_EQ(chord.size(), std::min<std::size_t>(count, 14)) << count;
        ExpectOnTheTones(chord, SpreadTones(count));
    }
}

TEST(MultiPitchImpl, DetectsNothing) {
    MultiPitchImpl& multi = MultiPitchImpl::GetInstance();
    const std::vector<float> block = Tone(440.0, 48000.0, 4096);
    const std::vector<PitchDetectionResult> chord = multi.GetChord(block);
    EXPECT_EQ(chord.size(), 10u);
    for (const PitchDetectionResult& r : chord) {
        EXPECT_FALSE(r.IsPitched());
    }
    EXPECT_EQ(multi.GetChord(block).size(), 1u) << "same power again: no new data";
}

}  // namespace
