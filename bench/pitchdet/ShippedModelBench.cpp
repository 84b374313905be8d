#include <benchmark/benchmark.h>

#include <vector>

#include "Pitch/ZoquenMultiFFT.h"
#include "bench/pitch/BenchSignal.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/TfLiteRuntime.h"

namespace {

// One GetPitch of the shipped model (data/transcription.tflite, or SR_DATA_DIR's) as the
// worker runs it: the front end on the calling thread, the runtime on its two threads. Pinned
// to one core (taskset -c N), this is a detection's cost on one core.
void BM_GetPitchShippedModel(benchmark::State& state) {
    ZoquenMultiFFT::ResetModelDataForTests();
    const net::ShippedFiles files(net::ShippedFiles::defaultFolder());
    const nn::TfLiteRuntime runtime;
    ZoquenMultiFFT::Created created = ZoquenMultiFFT::Create(runtime, files, 16000);
    if (!created.detector) {
        state.SkipWithError(created.error.c_str());
        return;
    }
    const std::vector<float> second = BenchSecond();
    for (auto _ : state) {
        benchmark::DoNotOptimize(created.detector->GetPitch(second));
    }
    created.detector->Dispose();
    ZoquenMultiFFT::ResetModelDataForTests();
}
BENCHMARK(BM_GetPitchShippedModel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
