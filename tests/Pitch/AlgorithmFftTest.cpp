/*
 * Checks the power spectra of AlgorithmFft against a direct DFT, against signals whose spectra are
 * known, and against each other. The first tests tie Transform to the definition within a
 * tolerance; the batch tests then take Transform as the reference and demand the same bits from
 * PowerSpectra in both layouts. The refusal tests establish that a rejected call returns false and
 * leaves earlier results alone, and that nothing works after Dispose.
 */
#include "Pitch/Common/AlgorithmFft.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using Common::AlgorithmFft;
constexpr AlgorithmFft::Layout kBinMajor = AlgorithmFft::Layout::BinMajor;

// |DFT|^2 straight from the definition, in double.
std::vector<double> NaivePower(const std::vector<float>& x) {
    const std::size_t n = x.size();
    std::vector<std::complex<double>> unit(n);
    for (std::size_t i = 0; i < n; ++i) {
        unit[i] = std::polar(
            1.0, -2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    }
    std::vector<double> power(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < n; ++i) {
            // The factor repeats every n steps, so the product is reduced to an index into the n
            // precomputed roots: for n = 8, k = 3 and i = 5, 15 % 8 picks unit[7].
            sum += static_cast<double>(x[i]) * unit[k * i % n];
        }
        // std::norm is already the squared magnitude, and no 1/n scaling is applied.
        power[k] = std::norm(sum);
    }
    return power;
}

class AlgorithmFftWidth : public testing::TestWithParam<int> {};

TEST_P(AlgorithmFftWidth, PowerMatchesTheDefinitionOnNoise) {
    const int n = GetParam();
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> x(static_cast<std::size_t>(n));
    for (float& v : x) {
        v = dist(rng);
    }
    AlgorithmFft fft = AlgorithmFft::Create(n).value();
    ASSERT_TRUE(fft.Transform(x));
    const std::vector<double> want = NaivePower(x);
    ASSERT_EQ(fft.Spectrum().size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        // The tolerance is absolute because a noise bin may lie close to zero, and it grows with n
        // as the mean power does. At n = 4096 it is about 0.41, against a mean of about n / 3 =
        // 1365 for this noise.
        EXPECT_NEAR(fft.Spectrum()[k], want[k], 1e-4 * n) << "bin " << k;
    }
}

TEST_P(AlgorithmFftWidth, ImpulseIsFlatAndConstantIsAllInBinZero) {
    const int n = GetParam();
    AlgorithmFft fft = AlgorithmFft::Create(n).value();
    std::vector<float> impulse(static_cast<std::size_t>(n), 0.0f);
    impulse[0] = 1.0f;
    ASSERT_TRUE(fft.Transform(impulse));
    // At sample 0 the DFT factor is 1 for every bin, so each bin's sum is 1.
    for (float p : fft.Spectrum()) {
        EXPECT_FLOAT_EQ(p, 1.0f);
    }
    const float c = 0.25f;
    ASSERT_TRUE(fft.Transform(std::vector<float>(static_cast<std::size_t>(n), c)));
    // All samples add up in phase in bin 0: at n = 4096 that is 0.25 * 4096 = 1024, squared
    // 1048576.
    EXPECT_FLOAT_EQ(fft.Spectrum()[0], (c * n) * (c * n));
    for (std::size_t k = 1; k < fft.Spectrum().size(); ++k) {
        // The slack scales with n * n like bin 0 itself; at n = 4096 it is about 16.8. The float
        // factor comes first, so the product is never formed in int.
        EXPECT_NEAR(fft.Spectrum()[k], 0.0f, 1e-6f * n * n) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, AlgorithmFftWidth, testing::Values(2, 4, 8, 64, 1024, 4096));

TEST(AlgorithmFft, SineOfBinFrequencyLandsInItsBinAndMirror) {
    const int n = 4096;
    const int bin = 256;  // 1000 Hz at 16 000 Hz
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * bin * i / n));
    }
    AlgorithmFft fft = AlgorithmFft::Create(n).value();
    ASSERT_TRUE(fft.Transform(x));
    const auto s = fft.Spectrum();
    // A unit sine with a whole number of periods in the block splits evenly between its bin and
    // the mirror, n / 2 = 2048 in each, which squares to 4194304. A fractional number of periods
    // would leak into other bins and break the check below.
    const float peak = (n / 2.0f) * (n / 2.0f);
    EXPECT_NEAR(s[bin], peak, peak * 1e-4f);
    EXPECT_NEAR(s[n - bin], peak, peak * 1e-4f);
    for (int k = 0; k < n; ++k) {
        if (k != bin && k != n - bin) {
            ASSERT_LT(s[static_cast<std::size_t>(k)], peak * 1e-6f) << "bin " << k;
        }
    }
}

TEST(AlgorithmFft, RefusesBadWidthsAndWrongInputs) {
    for (int width : {-4, 0, 1, 3, 6, 1000}) {
        const Result<AlgorithmFft> fft = AlgorithmFft::Create(width);
        EXPECT_FALSE(fft.ok()) << width;
        // The error text has to quote the refused width.
        EXPECT_NE(fft.error().find(std::to_string(width)), std::string::npos) << fft.error();
    }
    AlgorithmFft fft = AlgorithmFft::Create(8).value();
    // Eight ones give 8 * 8 = 64 in bin 0, a value that the refused call below must not disturb.
    ASSERT_TRUE(fft.Transform(std::vector<float>(8, 1.0f)));
    EXPECT_FALSE(fft.Transform(std::vector<float>(7, 0.0f)));
    EXPECT_FLOAT_EQ(fft.Spectrum()[0], 64.0f) << "a refused input leaves the spectrum";
    fft.Dispose();
    EXPECT_TRUE(fft.Spectrum().empty());
    // This input was accepted before Dispose, so the width can't be the reason for the refusal.
    EXPECT_FALSE(fft.Transform(std::vector<float>(8, 1.0f)));
}

// The batched spectra must be Transform's to the last bit: the detector's model was trained on
// them. Each case fills sample i of the signal with value(i, rng).
struct BatchInput {
    std::string name;
    std::function<float(int i, std::mt19937& rng)> value;
};

std::vector<BatchInput> BatchInputs() {
    const auto uniform = [](float bound) {
        return [bound](int, std::mt19937& rng) {
            return std::uniform_real_distribution<float>(-bound, bound)(rng);
        };
    };
    const float tiny = std::numeric_limits<float>::denorm_min();
    return {
        {"silence", [](int, std::mt19937&) { return 0.0f; }},
        {"impulses", [](int i, std::mt19937&) { return i % 97 == 3 ? 1.0f : 0.0f; }},
        {"full_scale_noise", uniform(1.0f)},
        {"quiet_noise", uniform(1e-3f)},
        {"subnormal_noise",
         [tiny](int, std::mt19937& rng) {
             // The largest multiple, 4096 times the smallest subnormal, is still below the
             // smallest normal float, so every sample is subnormal or zero.
             return tiny * static_cast<float>(std::uniform_int_distribution<int>(-4096, 4096)(rng));
         }},
        {"near_float_max", uniform(std::numeric_limits<float>::max())},
        {"alternating_extremes",
         [](int i, std::mt19937&) { return (i % 2 == 0 ? 1.0f : -1.0f) * 1e19f; }},
    };
}

class AlgorithmFftBatch : public testing::TestWithParam<int> {};

TEST_P(AlgorithmFftBatch, PowerSpectraAreTransformsOfTheWindowedFramesBitForBit) {
    const int width = GetParam();
    // The overlapping hop is width / 8, held at 1 because widths 2 and 4 would otherwise give 0.
    struct Framing {
        int hop;
        bool windowed;
    };
    // Frames side by side as they are, and overlapping under a window as the front end cuts them.
    const Framing framings[] = {{width, false}, {std::max(1, width / 8), true}};
    // Two instances keep the sides apart: batch never runs Transform, and single never runs
    // PowerSpectra.
    AlgorithmFft batch = AlgorithmFft::Create(width).value();
    AlgorithmFft single = AlgorithmFft::Create(width).value();
    for (const BatchInput& input : BatchInputs()) {
        for (const Framing& framing : framings) {
            // Partial and whole groups of lanes, and every bin or only the lower half.
            for (int count : {1, 7, 8, 9, 32}) {
                for (int bins : {width, width / 2 + 1}) {
                    // The seed depends on count and width only, so both values of bins see the
                    // same signal and window for a given input and framing.
                    std::mt19937 rng(static_cast<unsigned>(count * 31 + width));
                    // One sample short of another frame.
                    std::vector<float> signal(static_cast<std::size_t>((count - 1) * framing.hop +
                                                                       width + framing.hop - 1));
                    // With 7 frames of width 64 at hop 8 the signal has 6 * 8 + 64 + 7 = 119
                    // samples; an eighth frame would need 120. The leftover samples must not
                    // produce a frame.
                    for (std::size_t i = 0; i < signal.size(); ++i) {
                        signal[i] = input.value(static_cast<int>(i), rng);
                    }
                    std::vector<float> window;
                    // An empty window means the frames are used unweighted. The gains are drawn
                    // after the signal from the same generator, so changing that order changes the
                    // test data.
                    if (framing.windowed) {
                        std::uniform_real_distribution<float> gain(0.0f, 1.0f);
                        for (int j = 0; j < width; ++j) {
                            window.push_back(gain(rng));
                        }
                    }
                    // A power is never negative, so a slot left at -1 shows up as a mismatch.
                    std::vector<float> binMajor(static_cast<std::size_t>(count * bins), -1.0f);
                    std::vector<float> frameMajor(binMajor);
                    ASSERT_TRUE(
                        batch.PowerSpectra(signal, framing.hop, window, bins, binMajor, kBinMajor));
                    ASSERT_TRUE(batch.PowerSpectra(signal, framing.hop, window, bins, frameMajor,
                                                   AlgorithmFft::Layout::FrameMajor));
                    for (int f = 0; f < count; ++f) {
                        std::vector<float> frame(signal.begin() + f * framing.hop,
                                                 signal.begin() + f * framing.hop + width);
                        // Runs zero times for an empty window, leaving the frame as cut.
                        for (std::size_t j = 0; j < window.size(); ++j) {
                            frame[j] *= window[j];
                        }
                        ASSERT_TRUE(single.Transform(frame));
                        for (int bin = 0; bin < bins; ++bin) {
                            // Bits are compared because float equality would accept 0 for -0 and
                            // reject a NaN against itself. Overflow counts too: alternating
                            // samples of 1e19 at width 2 sum to 2e19 in bin 1, whose square
                            // exceeds the float range.
                            const auto want = std::bit_cast<std::uint32_t>(
                                single.Spectrum()[static_cast<std::size_t>(bin)]);
                            // Bin-major keeps all frames of one bin together. With count = 8 and
                            // bins = 5, bin 2 of frame 3 is at 2 * 8 + 3 = 19 here and at 3 * 5 +
                            // 2 = 17 in the frame-major array.
                            ASSERT_EQ(std::bit_cast<std::uint32_t>(
                                          binMajor[static_cast<std::size_t>(bin * count + f)]),
                                      want)
                                << input.name << ", hop " << framing.hop << ": " << count
                                << " frames, frame " << f << ", bin " << bin << ", bin-major";
                            ASSERT_EQ(std::bit_cast<std::uint32_t>(
                                          frameMajor[static_cast<std::size_t>(f * bins + bin)]),
                                      want)
                                << input.name << ", hop " << framing.hop << ": " << count
                                << " frames, frame " << f << ", bin " << bin << ", frame-major";
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, AlgorithmFftBatch, testing::Values(2, 4, 8, 16, 64, 512, 4096));

TEST(AlgorithmFft, PowerSpectraRefuseMismatchedSizes) {
    AlgorithmFft fft = AlgorithmFft::Create(8).value();
    ASSERT_TRUE(fft.Transform(std::vector<float>(8, 1.0f)));
    const std::vector<float> signal(17, 1.0f);  // two frames of 8 at a hop of 8
    const std::vector<float> none;
    // Two frames of five bins need exactly these 10 slots; the 17th sample of the signal belongs
    // to no frame.
    std::vector<float> power(10, -1.0f);
    EXPECT_FALSE(fft.PowerSpectra(signal, 0, none, 5, power, kBinMajor)) << "no hop";
    EXPECT_FALSE(fft.PowerSpectra(signal, 8, std::vector<float>(7, 1.0f), 5, power, kBinMajor))
        << "window of another width";
    EXPECT_FALSE(fft.PowerSpectra(signal, 8, none, 0, power, kBinMajor)) << "no bins";
    EXPECT_FALSE(fft.PowerSpectra(signal, 8, none, 9, power, kBinMajor)) << "bins past width";
    EXPECT_FALSE(fft.PowerSpectra(signal, 8, none, 4, power, kBinMajor)) << "power too big";
    // A hop of 4 fits three frames, starting at 0, 4 and 8, which would need 15 slots.
    EXPECT_FALSE(fft.PowerSpectra(signal, 4, none, 5, power, kBinMajor)) << "power too small";
    EXPECT_EQ(power, std::vector<float>(10, -1.0f)) << "a refused batch writes nothing";
    EXPECT_FLOAT_EQ(fft.Spectrum()[0], 64.0f) << "nor touches the spectrum";
    EXPECT_TRUE(fft.PowerSpectra(signal, 8, none, 5, power, kBinMajor));
    EXPECT_EQ(power[0], 64.0f);
    // In bin-major order slots 0 and 1 are bin 0 of the two frames, and slot 2 is bin 1 of the
    // first, which is zero for a constant signal.
    EXPECT_EQ(power[1], 64.0f);
    EXPECT_NEAR(power[2], 0.0f, 1e-6f);
    EXPECT_TRUE(fft.PowerSpectra(signal, 8, none, 5, power, AlgorithmFft::Layout::FrameMajor));
    EXPECT_EQ(power[0], 64.0f);
    EXPECT_NEAR(power[1], 0.0f, 1e-6f);
    // In frame-major order the second frame starts after the five bins of the first.
    EXPECT_EQ(power[5], 64.0f);
    std::vector<float> nothing;
    EXPECT_TRUE(fft.PowerSpectra(std::vector<float>(7, 1.0f), 8, none, 5, nothing, kBinMajor))
        << "a signal shorter than a frame has no frames";
    fft.Dispose();
    // The same arguments succeeded above, so only Dispose can explain the refusal.
    EXPECT_FALSE(fft.PowerSpectra(signal, 8, none, 5, power, kBinMajor));
}

}  // namespace
