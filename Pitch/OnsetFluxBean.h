#pragma once

// One analysed block of the onset detector.
struct OnsetFluxBean {
    float time = 0.0f;  // seconds since app start when the block was analysed
    float spectralFlux = 0.0f;
    float threshold = 0.0f;           // 0 until computed
    float prunedSpectralFlux = 0.0f;  // 0 until computed
    bool isPeak = false;
};
