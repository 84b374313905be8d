#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "Pitch/ZoquenMultiFFT.h"
#include "bench/pitch/BenchSignal.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/TfLiteRuntime.h"

// Times GetPitch as the worker runs it (the front end on the calling thread, the runtime on
// its two threads) with the model file found in files.
inline void TimeDetections(benchmark::State& state, const net::ShippedFiles& files) {
    ZoquenMultiFFT::ResetModelDataForTests();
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
