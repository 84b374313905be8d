#include "Pitch/Common/AlgorithmFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Common::AlgorithmFft;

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
            sum += static_cast<double>(x[i]) * unit[k * i % n];
        }
        power[k] = std::norm(sum);
    }
    return power;
}

class AlgorithmFftWidth : public testing::TestWithParam<int> {};

TEST_P(AlgorithmFftWidth, PowerMatchesTheDefinitionOnNoise) {
    const int n = GetParam();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> x(static_cast<std::size_t>(n));
    for (float& v : x) {
        v = dist(rng);
    }
    AlgorithmFft fft(n);
    ASSERT_TRUE(fft.Transform(x));
    const std::vector<double> want = NaivePower(x);
    ASSERT_EQ(fft.Spectrum().size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(fft.Spectrum()[k], want[k], 1e-4 * n) << "bin " << k;
    }
}

TEST_P(AlgorithmFftWidth, ImpulseIsFlatAndConstantIsAllInBinZero) {
    const int n = GetParam();
    AlgorithmFft fft(n);
    std::vector<float> impulse(static_cast<std::size_t>(n), 0.0f);
    impulse[0] = 1.0f;
    ASSERT_TRUE(fft.Transform(impulse));
    for (float p : fft.Spectrum()) {
        EXPECT_FLOAT_EQ(p, 1.0f);
    }
    const float c = 0.25f;
    ASSERT_TRUE(fft.Transform(std::vector<float>(static_cast<std::size_t>(n), c)));
    EXPECT_FLOAT_EQ(fft.Spectrum()[0], (c * n) * (c * n));
    for (std::size_t k = 1; k < fft.Spectrum().size(); ++k) {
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
    AlgorithmFft fft(n);
    ASSERT_TRUE(fft.Transform(x));
    const auto s = fft.Spectrum();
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
        AlgorithmFft fft(width);
        EXPECT_EQ(fft.Width(), 0) << width;
        EXPECT_FALSE(
            fft.Transform(std::vector<float>(static_cast<std::size_t>(width > 0 ? width : 0))))
            << width;
        EXPECT_TRUE(fft.Spectrum().empty());
    }
    AlgorithmFft fft(8);
    ASSERT_TRUE(fft.Transform(std::vector<float>(8, 1.0f)));
    EXPECT_FALSE(fft.Transform(std::vector<float>(7, 0.0f)));
    EXPECT_FLOAT_EQ(fft.Spectrum()[0], 64.0f) << "a refused input leaves the spectrum";
    fft.Dispose();
    EXPECT_TRUE(fft.Spectrum().empty());
    EXPECT_FALSE(fft.Transform(std::vector<float>(8, 1.0f)));
}

}  // namespace
