#include "Pitch/Common/ComplexFft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace Common {
namespace {

std::size_t KernelSize(int length) {
    if (length < 1) {
        return 1;
    }
    const auto n = static_cast<std::size_t>(length);
    // Bluestein's linear convolution of two length-n sequences needs 2n - 1 points.
    return std::has_single_bit(n) ? n : std::bit_ceil(2 * n - 1);
}

// e^{i angle}, computed in double so that long transforms keep their accuracy.
std::complex<float> Unit(double angle) {
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// The plain product: std::complex's operator* also recovers infinities from NaN results
// through a library call, which this kernel has no use for.
std::complex<float> Multiply(std::complex<float> a, std::complex<float> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

ComplexFft::Radix2::Radix2(std::size_t size) : reversed(size), twiddles(size / 2) {
    const int bits = std::countr_zero(size);
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        for (int b = 0; b < bits; ++b) {
            r |= ((i >> b) & 1U) << (bits - 1 - b);
        }
        reversed[i] = r;
    }
    for (std::size_t k = 0; k < size / 2; ++k) {
        twiddles[k] =
            Unit(-2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
    }
}

void ComplexFft::Radix2::Forward(std::span<Complex> x) const {
    const std::size_t size = x.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i < reversed[i]) {
            std::swap(x[i], x[reversed[i]]);
        }
    }
    for (std::size_t half = 1; half < size; half <<= 1) {
        const std::size_t stride = size / (2 * half);
        for (std::size_t start = 0; start < size; start += 2 * half) {
            for (std::size_t j = 0; j < half; ++j) {
                const Complex t = Multiply(twiddles[j * stride], x[start + j + half]);
                x[start + j + half] = x[start + j] - t;
                x[start + j] += t;
            }
        }
    }
}

ComplexFft::ComplexFft(int length) : length_(length < 1 ? 0 : length), kernel_(KernelSize(length)) {
    const auto n = static_cast<std::size_t>(length_);
    if (n == 0 || std::has_single_bit(n)) {
        return;
    }
    const std::size_t m = kernel_.reversed.size();
    chirp_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        // k^2 mod 2n keeps the angle small, and so exact, for long transforms.
        const auto k2 = static_cast<double>((k * k) % (2 * n));
        chirp_[k] = Unit(-std::numbers::pi * k2 / static_cast<double>(n));
    }
    filterSpectrum_.assign(m, Complex{});
    filterSpectrum_[0] = std::conj(chirp_[0]);
    for (std::size_t k = 1; k < n; ++k) {
        filterSpectrum_[k] = std::conj(chirp_[k]);
        filterSpectrum_[m - k] = std::conj(chirp_[k]);
    }
    kernel_.Forward(filterSpectrum_);
    scratch_.resize(m);
}

void ComplexFft::Bluestein(std::span<Complex> x) {
    const std::size_t n = x.size();
    const std::size_t m = scratch_.size();
    for (std::size_t k = 0; k < n; ++k) {
        scratch_[k] = Multiply(x[k], chirp_[k]);
    }
    std::fill(scratch_.begin() + static_cast<std::ptrdiff_t>(n), scratch_.end(), Complex{});
    kernel_.Forward(scratch_);
    // Convolution by the inverse transform, written as conj(F(conj(.))) / m.
    for (std::size_t k = 0; k < m; ++k) {
        scratch_[k] = std::conj(Multiply(scratch_[k], filterSpectrum_[k]));
    }
    kernel_.Forward(scratch_);
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = Multiply(std::conj(scratch_[k]) * scale, chirp_[k]);
    }
}

void ComplexFft::ForwardComplex(std::span<Complex> x) {
    if (chirp_.empty()) {
        kernel_.Forward(x);
    } else {
        Bluestein(x);
    }
}

bool ComplexFft::Forward(std::span<float> data) {
    if (length_ == 0 || data.size() != 2 * static_cast<std::size_t>(length_)) {
        return false;
    }
    // std::complex<float> is laid out as two floats, so interleaved data can be read in place.
    ForwardComplex({reinterpret_cast<Complex*>(data.data()), static_cast<std::size_t>(length_)});
    return true;
}

bool ComplexFft::Inverse(std::span<float> data) {
    if (length_ == 0 || data.size() != 2 * static_cast<std::size_t>(length_)) {
        return false;
    }
    const std::span<Complex> x{reinterpret_cast<Complex*>(data.data()),
                               static_cast<std::size_t>(length_)};
    // The inverse is the conjugate of the forward transform of the conjugate, scaled by 1/N.
    for (Complex& v : x) {
        v = std::conj(v);
    }
    ForwardComplex(x);
    const float scale = 1.0f / static_cast<float>(length_);
    for (Complex& v : x) {
        v = std::conj(v) * scale;
    }
    return true;
}

}  // namespace Common
