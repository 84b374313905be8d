#pragma once

#include <complex>
#include <span>
#include <vector>

namespace Common {

// Complex discrete Fourier transform of one fixed length, in place on interleaved (re, im)
// floats. Powers of two use an iterative radix-2 kernel; other lengths go through Bluestein's
// chirp convolution on a power-of-two kernel, so every length is served.
// Not thread-safe: a transform reuses the object's scratch buffers.
class ComplexFft {
  public:
    // length < 1 gives a transform that refuses every input.
    explicit ComplexFft(int length);

    int Length() const { return length_; }

    // X[k] = sum_n x[n] e^{-2 pi i k n / N}, unscaled. False, data unchanged, unless data holds
    // exactly 2 * Length() floats.
    bool Forward(std::span<float> data);
    // x[n] = (1 / N) sum_k X[k] e^{+2 pi i k n / N}: undoes Forward.
    bool Inverse(std::span<float> data);

  private:
    using Complex = std::complex<float>;

    // Power-of-two kernel: a bit-reversal table and the twiddles e^{-2 pi i k / size}.
    struct Radix2 {
        explicit Radix2(std::size_t size);
        void Forward(std::span<Complex> x) const;
        std::vector<std::size_t> reversed;
        std::vector<Complex> twiddles;
    };

    void ForwardComplex(std::span<Complex> x);
    void Bluestein(std::span<Complex> x);

    int length_ = 0;
    Radix2 kernel_;
    // Bluestein only: the chirp e^{-i pi n^2 / N}, the transformed conjugate chirp filter, and
    // the convolution buffer.
    std::vector<Complex> chirp_;
    std::vector<Complex> filterSpectrum_;
    std::vector<Complex> scratch_;
};

}  // namespace Common
