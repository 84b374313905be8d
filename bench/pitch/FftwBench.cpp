// FFTW computing the same spectra as the project's transforms: a yardstick only, never used
// by the app.
#include <fftw3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Pitch/Common/Hanning.h"
#include "bench/pitch/BenchSignal.h"

namespace {

constexpr int kWidth = 4096;
// A real input of 4096 samples has a mirrored spectrum, so bins 0 to 2048 hold all of it.
constexpr int kBins = kWidth / 2 + 1;
constexpr int kHop = 512;
// 16000 samples padded to 20096 give (20096 - 4096) / 512 = 31.25, hence 32 whole frames; the last
// starts at 15872 and ends at 19968.
constexpr int kFrames = 32;

// A real-input plan with its buffers; power of bins 0 .. width/2.
class FftwPower {
  public:
    // The plan is tied to both buffers, so they must be allocated first; the members are declared
    // in that order. FFTW_MEASURE overwrites the buffers while it plans, so input belongs in them
    // only after construction.
    FftwPower()
        : in_(fftwf_alloc_real(kWidth)),
          out_(fftwf_alloc_complex(kBins)),
          plan_(fftwf_plan_dft_r2c_1d(kWidth, in_, out_, FFTW_MEASURE)) {}
    ~FftwPower() {
        fftwf_destroy_plan(plan_);
        fftwf_free(out_);
        fftwf_free(in_);
    }
    // The object owns raw buffers and a plan bound to their addresses; a copy would free them
    // twice.
    FftwPower(const FftwPower&) = delete;
    FftwPower& operator=(const FftwPower&) = delete;

    float* Input() { return in_; }
    // Transforms what was last written through Input() and stores the squared magnitudes, without
    // scaling. The caller provides room for kBins floats.
    void Power(float* power) {
        fftwf_execute(plan_);
        for (int k = 0; k < kBins; ++k) {
            power[k] = out_[k][0] * out_[k][0] + out_[k][1] * out_[k][1];
        }
    }

  private:
    float* in_;
    fftwf_complex* out_;
    fftwf_plan plan_;
};

void BM_FftwPower4096(benchmark::State& state) {
    FftwPower fft;
    const std::vector<float> second = BenchSecond();
    std::vector<float> power(kBins);
    for (auto _ : state) {
        std::copy(second.begin(), second.begin() + kWidth, fft.Input());
        fft.Power(power.data());
        benchmark::DoNotOptimize(power.data());
    }
}
BENCHMARK(BM_FftwPower4096)->Unit(benchmark::kMicrosecond);

// The front end's 32 spectra the FFTW way: reflect padding, framing, Hann window, power.
void BM_FftwSpectra(benchmark::State& state) {
    FftwPower fft;
    const std::vector<float> second = BenchSecond();
    const std::vector<float> w = Common::Hanning().Get_Win(kWidth);
    const int n = static_cast<int>(second.size());
    const int pad = kWidth / 2;
    for (auto _ : state) {
        std::vector<float> padded(static_cast<std::size_t>(n + kWidth));
        // Mirrors the signal about its first and last samples without repeating them: padded[0] is
        // second[2048], padded[2047] is second[1], and the first value after the signal is
        // second[15998].
        for (int i = 0; i < pad; ++i) {
            padded[static_cast<std::size_t>(i)] = second[static_cast<std::size_t>(pad - i)];
            padded[static_cast<std::size_t>(pad + n + i)] =
                second[static_cast<std::size_t>(n - 2 - i)];
        }
        std::copy(second.begin(), second.end(), padded.begin() + pad);
        std::vector<float> spectra(static_cast<std::size_t>(kFrames * kBins));
        for (int t = 0; t < kFrames; ++t) {
            float* in = fft.Input();
            for (int j = 0; j < kWidth; ++j) {
                in[j] =
                    padded[static_cast<std::size_t>(t * kHop + j)] * w[static_cast<std::size_t>(j)];
            }
            // Spectra lie one after another, so frame t starts at t * 2049.
            fft.Power(spectra.data() + static_cast<std::ptrdiff_t>(t) * kBins);
        }
        benchmark::DoNotOptimize(spectra.data());
    }
}
BENCHMARK(BM_FftwSpectra)->Unit(benchmark::kMicrosecond);

void BM_FftwComplexForward(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    fftwf_complex* data = fftwf_alloc_complex(static_cast<std::size_t>(n));
    const fftwf_plan plan = fftwf_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_MEASURE);
    const std::vector<float> second = BenchSecond();
    for (auto _ : state) {
        // The plan works in place and leaves its output in data, so the input is written anew each
        // round and that copy is part of the time.
        for (int i = 0; i < n; ++i) {
            data[i][0] = second[static_cast<std::size_t>(i)];
            data[i][1] = 0.0f;
        }
        fftwf_execute(plan);
        benchmark::DoNotOptimize(data);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(data);
}
BENCHMARK(BM_FftwComplexForward)->Arg(1024)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
