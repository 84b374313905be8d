/*
 * Follows one second of audio through the front end: mirrored padding, windowed frames of 4096
 * samples, power spectra, projection onto 229 mel bands and decibels. Some tests compare with
 * fixed figures or with tones and impulses whose place can be worked out by hand; others rebuild a
 * stage the slow way and demand the same bits. Grid orientation changes along the way:
 * CalculationData gives [bin, frame], MelProjection takes [frame, bin] and gives [band, frame],
 * and Features gives [frame, band].
 */
#include "Pitch/LogMelFrontEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include "Pitch/Common/AlgorithmFft.h"
#include "Pitch/Common/AlgorithmUtil.h"
#include "Pitch/Common/Hanning.h"

namespace {

using Common::FloatGrid;

constexpr int kN = LogMelFrontEnd::kSampleCount;
// Spacing of the 2049 bins: 16000 Hz / 4096 samples.
constexpr float kBinHz = 3.90625f;

// Dividing by kN makes hz the number of cycles in the whole buffer, which equals the frequency
// because the buffer lasts one second.
std::vector<float> Sine(double hz, float amplitude = 0.5f) {
    std::vector<float> x(kN);
    for (int i = 0; i < kN; ++i) {
        x[static_cast<std::size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kN));
    }
    return x;
}

// Building the filter bank takes a moment: one front end serves the whole suite.
class LogMelFrontEndTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { frontEnd_ = new LogMelFrontEnd(); }
    static void TearDownTestSuite() {
        delete frontEnd_;
        frontEnd_ = nullptr;
    }
    // Shared by the tests of this suite and deleted after the last one, so a test that changed its
    // state would affect those that run later.
    static LogMelFrontEnd* frontEnd_;
};
LogMelFrontEnd* LogMelFrontEndTest::frontEnd_ = nullptr;

// A band needs a lower edge, a centre and an upper edge, and neighbours overlap, so 229 bands take
// 231 frequencies with 230 gaps between them. A norm is 2 divided by the band's full width: for
// band 0, 2 / 0.12577961 is about 15.9 Hz, the sum of its first two gaps.
TEST_F(LogMelFrontEndTest, TablesMatchTheTrainingFigures) {
    const auto mel = frontEnd_->MelFrequencies();
    const auto diff = frontEnd_->MelSpacing();
    const auto norm = frontEnd_->BandNorms();
    ASSERT_EQ(mel.size(), 231u);
    ASSERT_EQ(diff.size(), 230u);
    ASSERT_EQ(norm.size(), 229u);
    EXPECT_EQ(mel[0], 30.0f);
    EXPECT_EQ(mel[230], 8000.0f);
    EXPECT_FLOAT_EQ(mel[1], 37.907585f);
    EXPECT_FLOAT_EQ(mel[95], 1331.6027f);
    EXPECT_FLOAT_EQ(diff[0], 7.9075856f);
    EXPECT_FLOAT_EQ(diff[229], 93.23118f);
    EXPECT_FLOAT_EQ(norm[0], 0.12577961f);
    EXPECT_FLOAT_EQ(norm[228], 0.01078381f);
}

TEST_F(LogMelFrontEndTest, EachFilterIsATriangleOfAreaTwoOnTheTrueBinFrequency) {
    const FloatGrid& weights = frontEnd_->Weights();
    const auto mel = frontEnd_->MelFrequencies();
    const auto norm = frontEnd_->BandNorms();
    ASSERT_EQ(weights.Rows(), 229);
    ASSERT_EQ(weights.Cols(), 2049);
    for (int b = 0; b < weights.Rows(); ++b) {
        const auto row = weights.Row(b);
        double area = 0.0;
        for (float v : row) {
            ASSERT_GE(v, 0.0f);
            // Sums the triangle as strips one bin wide. Band 0 has a base of about 15.9 Hz and a
            // height of up to 2 * 0.1258 = 0.2516, so its area is 0.5 * 15.9 * 0.2516, about 2.
            area += v * kBinHz;
        }
        const auto peak = std::max_element(row.begin(), row.end());
        ASSERT_GT(*peak, 0.0f) << "band " << b << " covers no bin";
        // The highest sample may fall short of the apex, since the centre seldom lies right on a
        // bin; the factor 1.0001 leaves room for rounding.
        EXPECT_LE(*peak, 2.0f * norm[static_cast<std::size_t>(b)] * 1.0001f);
        // Band b runs from mel[b] to mel[b + 2], and its strongest bin has to lie strictly inside.
        // For band 0 the bins in reach are 8 (31.25 Hz) to 11 (42.97 Hz).
        const float peakHz = static_cast<float>(peak - row.begin()) * kBinHz;
        EXPECT_GT(peakHz, mel[static_cast<std::size_t>(b)]) << "band " << b;
        EXPECT_LT(peakHz, mel[static_cast<std::size_t>(b) + 2]) << "band " << b;
        // The narrow low bands span only a few bins, so their sampled area is coarser.
        EXPECT_NEAR(area, 2.0, b < 60 ? 0.06 : 0.02) << "band " << b;
    }
}

TEST_F(LogMelFrontEndTest, OneSecondGivesThirtyTwoFramesOf2049Bins) {
    // ProcessData expects input that is already padded: kN + 4096 samples with a hop of 512 give
    // 16000 / 512 = 31 whole steps, hence 32 frames.
    EXPECT_EQ(LogMelFrontEnd::ProcessData(std::vector<float>(kN + 4096)).Rows(), 32);
    const auto spectrogram = frontEnd_->CalculationData(Sine(1000.0));
    ASSERT_TRUE(spectrogram);
    EXPECT_EQ(spectrogram->Rows(), 2049);
    EXPECT_EQ(spectrogram->Cols(), 32);
    const auto features = frontEnd_->Features(Sine(1000.0));
    ASSERT_TRUE(features);
    EXPECT_EQ(features->Rows(), 32);
    EXPECT_EQ(features->Cols(), 229);
}

// Input of another length is neither padded nor cut: one sample too few or too many gives an empty
// result, and so do two full seconds.
TEST_F(LogMelFrontEndTest, RefusesAnythingButOneSecond) {
    for (std::size_t size : {0u, 1u, 15999u, 16001u, 32000u}) {
        EXPECT_FALSE(frontEnd_->Features(std::vector<float>(size, 0.1f))) << size;
        EXPECT_FALSE(frontEnd_->CalculationData(std::vector<float>(size, 0.1f))) << size;
    }
}

// Frames 4 to 27 lie wholly inside the input; the others reach into the mirrored padding,
// where a tone's phase turns over.
TEST_F(LogMelFrontEndTest, ToneLandsInItsBinInEveryInnerFrame) {
    struct Case {
        double hz;
        int bin;
    };
    // The expected bin is the frequency over the bin spacing, rounded: 1000 / 3.90625 = 256 and
    // 4000 / 3.90625 = 1024 exactly, while 440 / 3.90625 = 112.64 goes to 113.
    for (const Case& c : {Case{1000.0, 256}, Case{440.0, 113}, Case{4000.0, 1024}}) {
        const auto spectrogram = frontEnd_->CalculationData(Sine(c.hz));
        ASSERT_TRUE(spectrogram);
        for (int t = 4; t <= 27; ++t) {
            int best = 0;
            for (int j = 1; j < 2049; ++j) {
                if (spectrogram->At(j, t) > spectrogram->At(best, t)) {
                    best = j;
                }
            }
            EXPECT_EQ(best, c.bin) << c.hz << " Hz, frame " << t;
        }
    }
}

TEST_F(LogMelFrontEndTest, ToneLandsInTheBandsCoveringItNotAroundTwiceIt) {
    const auto mel = frontEnd_->MelFrequencies();
    for (double hz : {100.0, 440.0, 1000.0, 3000.0}) {
        const auto features = frontEnd_->Features(Sine(hz));
        ASSERT_TRUE(features);
        // Frame 16 lies wholly inside the input, so the mirrored padding has no part in the
        // result.
        const auto frame = features->Row(16);
        const auto loudest =
            static_cast<std::size_t>(std::max_element(frame.begin(), frame.end()) - frame.begin());
        // The loudest band must have the tone between its outer edges. A bank built on a wrong bin
        // spacing would still give tidy triangles, but the tone would show up in the wrong place.
        EXPECT_LT(mel[loudest], hz);
        EXPECT_GT(mel[loudest + 2], hz);
    }
}

// Zero power has no finite logarithm, so silence needs a value of its own, and callers can count
// on exactly -81 in all bands and frames.
TEST_F(LogMelFrontEndTest, SilenceGivesMinusEightyOneEverywhere) {
    const auto features = frontEnd_->Features(std::vector<float>(kN, 0.0f));
    ASSERT_TRUE(features);
    for (float v : features->Data()) {
        ASSERT_EQ(v, -81.0f);
    }
}

TEST_F(LogMelFrontEndTest, FeaturesSpanAtMostEightyDecibels) {
    const auto features = frontEnd_->Features(Sine(440.0));
    ASSERT_TRUE(features);
    const auto data = features->Data();
    const float top = *std::max_element(data.begin(), data.end());
    const float bottom = *std::min_element(data.begin(), data.end());
    EXPECT_GT(top, 0.0f);
    EXPECT_EQ(bottom, top - 80.0f) << "a pure tone leaves most bands on the floor";
}

// Decibels are 10 * log10 of the magnitude, raised to no less than 80 below the top. So 1e-3 gives
// -30, 1e-6 lands right on the floor of -60, and 1e-9, which would be -90, is lifted to it. The
// negative entry shows that the magnitude counts, both for the top and for the entry's own value.
TEST(LogMelPowerToData, DecibelsWithFloorBelowTheTop) {
    struct Case {
        float power;
        float decibels;
    };
    // The top is 20 dB (|-100|), so the floor is -60.
    const std::vector<Case> cases = {{-100.0f, 20.0f}, {1.0f, 0.0f},    {1e-3f, -30.0f},
                                     {1e-6f, -60.0f},  {1e-9f, -60.0f}, {0.0f, -60.0f},
                                     {1e-12f, -60.0f}};
    // The cases share one grid because the floor depends on the largest entry; alone, 1e-9 would
    // be measured against itself.
    FloatGrid grid(1, static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        grid.At(0, static_cast<int>(i)) = cases[i].power;
    }
    LogMelFrontEnd::powerToData(grid);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(grid.At(0, static_cast<int>(i)), cases[i].decibels, 1e-4f)
            << "power " << cases[i].power;
    }
}

// Where a single sample shows up tells the padding and the framing apart: the first and last
// samples are not mirrored, their neighbours are.
TEST_F(LogMelFrontEndTest, ReflectPaddingAndFramePlacement) {
    const std::vector<float> w = Common::Hanning().Get_Win(4096);
    struct Case {
        int sample;
        int frame;
        std::vector<int> positions;  // where the sample sits within that frame
    };
    const std::vector<Case> cases = {
        {0, 0, {2048}},    {1, 0, {2047, 2049}}, {kN - 1, 31, {2175}}, {kN - 2, 31, {2174, 2176}},
        {5000, 6, {3976}}, {5000, 13, {392}},
    };
    for (const Case& c : cases) {
        std::vector<float> x(kN, 0.0f);
        x[static_cast<std::size_t>(c.sample)] = 1.0f;
        const auto spectrogram = frontEnd_->CalculationData(x);
        ASSERT_TRUE(spectrogram);
        double gain = 0.0;
        for (int p : c.positions) {
            gain += w[static_cast<std::size_t>(p)];
        }
        // The tolerance is relative because the gain is small near a window's edge, as at position
        // 392.
        EXPECT_NEAR(spectrogram->At(0, c.frame), gain * gain, 1e-5 * gain * gain)
            << "sample " << c.sample << ", frame " << c.frame;
    }
    // Sample 5000 (padded position 7048) reaches frames 6 to 13 only.
    std::vector<float> x(kN, 0.0f);
    x[5000] = 1.0f;
    const auto spectrogram = frontEnd_->CalculationData(x);
    ASSERT_TRUE(spectrogram);
    for (int t = 0; t < 32; ++t) {
        // Frame 5 ends before position 6656 and frame 14 starts at 7168, so neither contains 7048
        // and both must be exactly zero.
        EXPECT_EQ(spectrogram->At(0, t) > 0.0f, t >= 6 && t <= 13) << "frame " << t;
    }
}

// The spectrogram comes from the batched transform; it must hold, bit for bit, what one
// Transform per windowed frame gives, at [bin, frame].
TEST_F(LogMelFrontEndTest, SpectrogramIsOneTransformPerWindowedFrameBitForBit) {
    const std::vector<float> w = Common::Hanning().Get_Win(4096);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> full(-1.0f, 1.0f);
    std::vector<float> noise(kN);
    for (float& v : noise) {
        v = full(rng);
    }
    std::vector<float> impulse(kN, 0.0f);
    impulse[kN / 2] = 1.0f;
    Common::AlgorithmFft single = Common::AlgorithmFft::Create(4096).value();
    for (const std::vector<float>& x :
         {noise, impulse, Sine(440.0), std::vector<float>(kN, 0.0f)}) {
        std::vector<float> padded(x.begin(), x.end());
        // Reversed iterators give the mirror without the edge sample: x[2048] down to x[1] in
        // front, then x[kN - 2] down to x[kN - 2049] behind, 2048 samples each.
        padded.insert(padded.begin(), x.rend() - 2049, x.rend() - 1);
        padded.insert(padded.end(), x.rbegin() + 1, x.rbegin() + 2049);
        FloatGrid frames = LogMelFrontEnd::ProcessData(padded);
        const auto spectrogram = frontEnd_->CalculationData(x);
        ASSERT_TRUE(spectrogram);
        ASSERT_EQ(frames.Rows(), spectrogram->Cols());
        for (int t = 0; t < frames.Rows(); ++t) {
            std::span<float> frame = frames.Row(t);
            for (std::size_t j = 0; j < frame.size(); ++j) {
                frame[j] *= w[j];
            }
            ASSERT_TRUE(single.Transform(frame));
            for (int j = 0; j < 2049; ++j) {
                // Comparing bit patterns is stricter than comparing floats, where 0.0 and -0.0
                // count as equal.
                ASSERT_EQ(
                    std::bit_cast<std::uint32_t>(spectrogram->At(j, t)),
                    std::bit_cast<std::uint32_t>(single.Spectrum()[static_cast<std::size_t>(j)]))
                    << "frame " << t << ", bin " << j;
            }
        }
    }
}

// Features take their spectra frame-major straight from the transform; they must be the
// projection of the spectrogram, bit for bit.
TEST_F(LogMelFrontEndTest, FeaturesAreTheDecibelsOfTheSpectrogramsProjection) {
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> full(-1.0f, 1.0f);
    std::vector<float> noise(kN);
    for (float& v : noise) {
        v = full(rng);
    }
    for (const std::vector<float>& x : {noise, Sine(440.0)}) {
        const auto spectrogram = frontEnd_->CalculationData(x);
        const auto features = frontEnd_->Features(x);
        ASSERT_TRUE(spectrogram && features);
        // ChangeDime swaps rows and columns: the 2049 x 32 spectrogram becomes 32 x 2049 for the
        // projection, and the 229 x 32 result is turned again below to match Features. Swapping
        // after the decibels is harmless, as it leaves the largest value unchanged.
        FloatGrid mel = frontEnd_->MelProjection(Common::AlgorithmUtil::ChangeDime(*spectrogram));
        LogMelFrontEnd::powerToData(mel);
        const FloatGrid want = Common::AlgorithmUtil::ChangeDime(mel);
        ASSERT_EQ(features->Rows(), want.Rows());
        ASSERT_EQ(features->Cols(), want.Cols());
        for (std::size_t i = 0; i < want.Data().size(); ++i) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(features->Data()[i]),
                      std::bit_cast<std::uint32_t>(want.Data()[i]))
                << "value " << i;
        }
    }
}

// A filter is zero outside its triangle, and adding zero leaves a float sum as it was, so a
// projection may skip those bins and still match exactly. It has to add the others in rising bin
// order, since another order could round differently.
TEST_F(LogMelFrontEndTest, ProjectionEqualsTheFullProductBitForBit) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> dist(0.0f, 100.0f);
    FloatGrid spectra(32, 2049);
    for (float& v : spectra.Data()) {
        v = dist(rng);
    }
    const FloatGrid mel = frontEnd_->MelProjection(spectra);
    const FloatGrid& weights = frontEnd_->Weights();
    for (int b = 0; b < 229; ++b) {
        for (int t = 0; t < 32; ++t) {
            float sum = 0.0f;
            for (int j = 0; j < 2049; ++j) {
                sum += weights.At(b, j) * spectra.At(t, j);
            }
            ASSERT_EQ(mel.At(b, t), sum) << "band " << b << ", frame " << t;
        }
    }
}

TEST(LogMelParallelFor, BandsOnSeveralThreadsGiveTheSameFeatures) {
    std::atomic<int> calls = 0;
    // Stands in for a thread pool: four threads take every fourth band, from the top down. Part 0
    // runs 228, 224, ... 0 and part 3 runs 225, 221, ... 1, so each band is done once but out of
    // order, and body must bear concurrent calls for different bands.
    LogMelFrontEnd threaded([&calls](int count, const std::function<void(int)>& body) {
        ++calls;
        EXPECT_EQ(count, 229);
        std::vector<std::thread> threads;
        for (int part = 0; part < 4; ++part) {
            threads.emplace_back([&body, count, part] {
                for (int i = count - 1 - part; i >= 0; i -= 4) {
                    body(i);
                }
            });
        }
        // Joining before returning matters: the threads hold a reference to body, and the caller
        // goes on to use the finished bands.
        for (std::thread& t : threads) {
            t.join();
        }
    });
    LogMelFrontEnd serial;
    std::vector<float> x = Sine(523.25);
    std::mt19937 rng(5);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    for (float& v : x) {
        // A pure tone leaves most bands on the floor, where equal values prove little; the noise
        // spreads power over the bands.
        v += noise(rng);
    }
    const auto a = threaded.Features(x);
    const auto b = serial.Features(x);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(calls.load(), 1);
    ASSERT_EQ(a->Data().size(), b->Data().size());
    for (std::size_t i = 0; i < a->Data().size(); ++i) {
        ASSERT_EQ(a->Data()[i], b->Data()[i]) << i;
    }
}

}  // namespace
