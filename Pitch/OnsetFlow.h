#pragma once

#include <span>
#include <vector>

#include "Pitch/Common/ComplexFft.h"
#include "Pitch/OnsetFluxBean.h"

// Decides, block by block, whether a note has just started: spectral flux against 1.5 times
// the mean flux of the blocks before it, with the peak test two blocks behind the newest one.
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

    // A peak is a block whose pruned flux beats the block before it and this many after it.
    // A block's flux peaks as a note's start passes the middle of the block, so the onset is
    // told about this many frames later: by then the detector's newest second holds enough
    // of the note to name it, low notes and chords included, without guessing at its attack.
    static constexpr int kPeakLag = 2;
    // A peak's flux must be this many times its threshold: three times the mean flux of the
    // blocks before it. A struck note comes out above four times that mean, even in noise
    // 20 dB below it; a swell in a note's decay or in room noise stays near twice it.
    static constexpr double kPeakOverThreshold = 2.0;
    // The history is capped; a trim keeps the last thresholdWindowSize + 1 beans, all that
    // the next step reads.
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
};
