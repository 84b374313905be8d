#pragma once

#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"
#include "Pitch/OnsetFluxBean.h"

// Decides, block by block, whether a note has just started: spectral flux against 1.5 times
// its local mean, with the peak test four blocks behind the newest one.
class OnsetFlow {
  public:
    static constexpr int numSamples = 1024;

    OnsetFlow();

    // Analyses the newest block (windowed in place: pass a scratch copy) and says whether an
    // onset was found. A block that is not numSamples long counts as a block without flux.
    bool analyzeFlux(std::span<float> inputBuffer, float time);

  private:
    float calculateFlux(std::span<float> inputBuffer);
    void setCurFlux(std::span<const float> spectrum);
    float getFluxThreshold(int index) const;
    float getPrunedSpectralFlux(int index) const;
    bool isPeak(int index) const;

    // The history is capped; a trim keeps the last thresholdWindowSize + 1 beans.
    static constexpr int kMaxHistory = 200;

    float thresholdMultiplier = 1.5f;
    int thresholdWindowSize = 8;
    std::vector<float> w;
    std::vector<float> fftBuffer;
    Common::ComplexFft fft;
    std::vector<float> fftSpectrum;
    std::vector<float> curSpectrum;
    std::vector<float> prevSpectrum;
    std::vector<OnsetFluxBean> onsetFluxList;
    int winIndex;
};
