#include <benchmark/benchmark.h>

#include <vector>

#include "Pitch/ZoquenMultiFFT.h"
#include "bench/pitch/BenchSignal.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tests/pitchdet/TinyModel.h"
#include "tests/support/TempFolder.h"

namespace {

// One GetPitch as the worker runs it: the front end on the calling thread, the runtime on its
// two threads. range(0) is the width of the hidden layer (0: the smallest model).
void BM_GetPitch(benchmark::State& state) {
    TempFolder folder;
    std::vector<float> biases(ZoquenMultiFFT::kKeyCount, -6.0f);
    biases[39] = 6.0f;
    WriteFile(folder.path() / ZoquenMultiFFT::kModelFileName,
              TinyModelBytes(biases, static_cast<int>(state.range(0))));
    ZoquenMultiFFT::ResetModelDataForTests();
    const net::ShippedFiles files(folder.path());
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
BENCHMARK(BM_GetPitch)->Arg(0)->Arg(256)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
