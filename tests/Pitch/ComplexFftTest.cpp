/*
 * Checks the transform against a double-precision sum and against its own inverse, at lengths from
 * 1 to 2049. Seeded noise goes in as interleaved real and imaginary floats, and both directions
 * overwrite their buffer, so each test takes what it needs of the input before the first call.
 * Wrong buffer sizes and non-positive lengths must be refused.
 */
#include "Pitch/Common/ComplexFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Common::ComplexFft;

// The length doubles as the seed, so a failing bin comes back on the next run.
std::vector<float> Noise(int length) {
    std::mt19937 rng(static_cast<unsigned>(length));
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> x(2 * static_cast<std::size_t>(length));
    for (float& v : x) {
        v = dist(rng);
    }
    return x;
}

// Straight from the definition, in double: e^{-i} kernel, unscaled.
std::vector<std::complex<double>> NaiveDft(const std::vector<float>& x) {
    const std::size_t n = x.size() / 2;
    std::vector<std::complex<double>> unit(n);
    for (std::size_t i = 0; i < n; ++i) {
        unit[i] = std::polar(
            1.0, -2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    }
    std::vector<std::complex<double>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            // The kernel repeats every n steps, which lets one table serve all products: for n =
            // 8, k = 3 and i = 5 give entry 15 % 8 = 7.
            out[k] += std::complex<double>(x[2 * i], x[2 * i + 1]) * unit[k * i % n];
        }
    }
    return out;
}

class ComplexFftLength : public testing::TestWithParam<int> {};

TEST_P(ComplexFftLength, ForwardMatchesTheDefinition) {
    const int n = GetParam();
    std::vector<float> x = Noise(n);
    const auto want = NaiveDft(x);
    ComplexFft fft(n);
    ASSERT_TRUE(fft.Forward(x));
    // A bin is an unscaled sum of n terms, so the allowed error grows with n, to about 0.01 at
    // 1024.
    const double tolerance = 1e-5 * n;
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(x[2 * k], want[k].real(), tolerance) << "bin " << k;
        EXPECT_NEAR(x[2 * k + 1], want[k].imag(), tolerance) << "bin " << k;
    }
}

TEST_P(ComplexFftLength, InverseUndoesForward) {
    const int n = GetParam();
    const std::vector<float> original = Noise(n);
    std::vector<float> x = original;
    ComplexFft fft(n);
    ASSERT_TRUE(fft.Forward(x));
    ASSERT_TRUE(fft.Inverse(x));
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i], original[i], 1e-5) << i;
    }
}

// Powers of two take the radix-2 path, every other length the chirp convolution.
INSTANTIATE_TEST_SUITE_P(Lengths, ComplexFftLength,
                         testing::Values(1, 2, 8, 1024, 3, 5, 12, 100, 1000, 2049));

TEST(ComplexFft, RefusesWrongSizesAndLengths) {
    ComplexFft fft(8);
    // Eight complex values take 16 floats; a refused buffer must keep its contents.
    std::vector<float> wrong(15, 1.0f);
    EXPECT_FALSE(fft.Forward(wrong));
    EXPECT_FALSE(fft.Inverse(wrong));
    EXPECT_EQ(wrong, std::vector<float>(15, 1.0f));
    // An empty buffer fits a length of 0, yet is still refused.
    for (int length : {0, -3}) {
        ComplexFft none(length);
        EXPECT_EQ(none.Length(), 0);
        std::vector<float> empty;
        EXPECT_FALSE(none.Forward(empty));
        EXPECT_FALSE(none.Inverse(empty));
    }
}

}  // namespace
