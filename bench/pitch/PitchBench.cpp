/*
 * Times the project's own transforms and the two analysis stages built on them: the log-mel front
 * end and the onset detector. Each benchmark builds its object and one second of test signal
 * before the loop, so set-up stays out of the figures. Single transforms are measured next to
 * batched and whole-feature runs, which shows where a detection's time goes. The input is the same
 * synthetic second throughout.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Pitch/Common/AlgorithmFft.h"
#include "Pitch/Common/ComplexFft.h"
#include "Pitch/LogMelFrontEnd.h"
#include "Pitch/OnsetFlow.h"
#include "bench/pitch/BenchSignal.h"

namespace {

// One detection's features: 32 power spectra, the mel projection and the decibels.
void BM_FrontEndFeatures(benchmark::State& state) {
    LogMelFrontEnd frontEnd;
    const std::vector<float> second = BenchSecond();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frontEnd.Features(second));
    }
}
BENCHMARK(BM_FrontEndFeatures)->Unit(benchmark::kMicrosecond);

// The 32 framed power spectra alone, to set beside FFTW's.
void BM_FrontEndSpectra(benchmark::State& state) {
    LogMelFrontEnd frontEnd;
    const std::vector<float> second = BenchSecond();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frontEnd.CalculationData(second));
    }
}
BENCHMARK(BM_FrontEndSpectra)->Unit(benchmark::kMicrosecond);

void BM_AlgorithmFftPower4096(benchmark::State& state) {
    Common::AlgorithmFft fft = Common::AlgorithmFft::Create(4096).value();
    const std::vector<float> second = BenchSecond();
    const std::vector<float> frame(second.begin(), second.begin() + 4096);
    for (auto _ : state) {
        fft.Transform(frame);
        benchmark::DoNotOptimize(fft.Spectrum().data());
    }
}
BENCHMARK(BM_AlgorithmFftPower4096)->Unit(benchmark::kMicrosecond);

// 32 frames through the batched transform, without padding or window: beside 32 x
// BM_AlgorithmFftPower4096.
void BM_AlgorithmFftPowerSpectra32(benchmark::State& state) {
    Common::AlgorithmFft fft = Common::AlgorithmFft::Create(4096).value();
    const std::vector<float> second = BenchSecond();
    // 32 spectra of 2049 bins, allocated once and overwritten each round.
    std::vector<float> power(2049 * 32);
    for (auto _ : state) {
        // The hop of 384 makes the frames use the signal exactly: 31 * 384 + 4096 = 16000.
        fft.PowerSpectra(second, 384, {}, 2049, power,
                         Common::AlgorithmFft::Layout::BinMajor);  // 32 frames 384 samples apart
        benchmark::DoNotOptimize(power.data());
    }
}
BENCHMARK(BM_AlgorithmFftPowerSpectra32)->Unit(benchmark::kMicrosecond);

void BM_ComplexFftForward(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Common::ComplexFft fft(n);
    const std::vector<float> second = BenchSecond();
    // Complex values are interleaved, the real part at 2i and the imaginary part at 2i + 1.
    std::vector<float> data(2 * static_cast<std::size_t>(n));
    for (auto _ : state) {
        // The buffer handed to Forward is filled again each round, as in the FFTW counterpart, so
        // both times include the same copying.
        for (int i = 0; i < n; ++i) {
            data[2 * static_cast<std::size_t>(i)] = second[static_cast<std::size_t>(i)];
            data[2 * static_cast<std::size_t>(i) + 1] = 0.0f;
        }
        fft.Forward(data);
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_ComplexFftForward)->Arg(1024)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One step of the onset detector on the newest 1024 samples.
void BM_OnsetBlock(benchmark::State& state) {
    // One detector lives through all rounds, so the calls form a running stream and not a series
    // of first calls.
    OnsetFlow flow;
    const std::vector<float> second = BenchSecond();
    std::vector<float> block(OnsetFlow::numSamples);
    std::size_t offset = 0;
    float time = 0.0f;
    for (auto _ : state) {
        std::copy(second.begin() + static_cast<std::ptrdiff_t>(offset),
                  second.begin() + static_cast<std::ptrdiff_t>(offset + block.size()),
                  block.begin());
        benchmark::DoNotOptimize(flow.analyzeFlux(block, time));
        // Advances by 256 samples and wraps before the block could run past the end. With blocks
        // of 1024 the modulus is 14976, so 14848 + 256 = 15104 becomes 128.
        offset = (offset + 256) % (second.size() - block.size());
        // 256 samples at 16000 Hz last 0.016 s. The time keeps rising when the offset wraps.
        time += 0.016f;
    }
}
BENCHMARK(BM_OnsetBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
