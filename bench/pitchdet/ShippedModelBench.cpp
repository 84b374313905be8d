#include "bench/pitchdet/DetectionLoop.h"

namespace {

// One GetPitch with the shipped model (data/transcription.tflite, or SR_DATA_DIR's). Pinned
// to one core (taskset -c N), this is a detection's cost on one core.
void BM_GetPitchShippedModel(benchmark::State& state) {
    TimeDetections(state, net::ShippedFiles(net::ShippedFiles::defaultFolder()));
}
BENCHMARK(BM_GetPitchShippedModel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
