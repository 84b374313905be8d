#include <vector>

#include "bench/pitchdet/DetectionLoop.h"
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
    TimeDetections(state, net::ShippedFiles(folder.path()));
}
BENCHMARK(BM_GetPitch)->Arg(0)->Arg(256)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
