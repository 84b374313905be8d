/*
 * Each block becomes a magnitude spectrum, and the summed rises over the previous spectrum become
 * its flux. analyzeFlux appends that flux to a history, gives it a threshold from the blocks
 * before it, and then tests an older block as the peak. Blocks must arrive in playing order,
 * because both the spectra and the history carry over from call to call.
 */
#include "Pitch/OnsetFlow.h"

#include <algorithm>
#include <cmath>

#include "Pitch/Common/Hanning.h"

OnsetFlow::OnsetFlow()
    : w(Common::Hanning().Get_Win(numSamples)),
      fftBuffer(2 * numSamples),
      fft(numSamples),
      fftSpectrum(numSamples),
      curSpectrum(numSamples),
      prevSpectrum(numSamples) {}

float OnsetFlow::calculateFlux(std::span<float> inputBuffer) {
    if (inputBuffer.size() != static_cast<std::size_t>(numSamples)) {
        return 0.0f;
    }
    for (std::size_t i = 0; i < inputBuffer.size(); ++i) {
        inputBuffer[i] *= w[i];
        fftBuffer[2 * i] = inputBuffer[i];
        fftBuffer[2 * i + 1] = 0.0f;
    }
    if (!fft.Forward(fftBuffer)) {
        return 0.0f;
    }
    for (std::size_t j = 0; j < fftSpectrum.size(); ++j) {
        const float re = fftBuffer[2 * j];
        const float im = fftBuffer[2 * j + 1];
        fftSpectrum[j] = std::sqrt(re * re + im * im);
    }
    // Reached only by blocks that were transformed, so a rejected block leaves the stored spectra
    // alone and the next good one is compared with the last good one.
    setCurFlux(fftSpectrum);
    float flux = 0.0f;
    for (std::size_t j = 0; j < curSpectrum.size(); ++j) {
        const float rise = curSpectrum[j] - prevSpectrum[j];
        flux += rise > 0.0f ? rise : 0.0f;
    }
    return flux;
}

void OnsetFlow::setCurFlux(std::span<const float> spectrum) {
    prevSpectrum = curSpectrum;
    std::copy(spectrum.begin(), spectrum.end(), curSpectrum.begin());
}

// The index must be above 0, or the mean divides by zero; analyzeFlux passes at least 8. Eight
// earlier blocks with a flux of 10 give 80 / 8 * 1.5 = 15.
float OnsetFlow::getFluxThreshold(int index) const {
    // The blocks before this one: a block's own flux never raises the bar it is held to, and
    // no later block is waited for.
    const int start = std::max(0, index - thresholdWindowSize);
    float sum = 0.0f;
    for (int i = start; i < index; ++i) {
        sum += onsetFluxList[static_cast<std::size_t>(i)].spectralFlux;
    }
    return sum / static_cast<float>(index - start) * thresholdMultiplier;
}

float OnsetFlow::getPrunedSpectralFlux(int index) const {
    const OnsetFluxBean& bean = onsetFluxList[static_cast<std::size_t>(index)];
    const float pruned = bean.spectralFlux - bean.threshold;
    return pruned > 0.0f ? pruned : 0.0f;
}

// Reads one bean before the index and two after, so all of these must exist. Comparisons are
// strict: equal neighbours make no peak, and with a threshold of 15 the flux must exceed 30.
bool OnsetFlow::isPeak(int index) const {
    const auto pruned = [this](int i) {
        return onsetFluxList[static_cast<std::size_t>(i)].prunedSpectralFlux;
    };
    bool localMax = pruned(index) > pruned(index - 1);
    for (int later = 1; later <= kPeakLag; ++later) {
        localMax = localMax && pruned(index) > pruned(index + later);
    }
    const OnsetFluxBean& bean = onsetFluxList[static_cast<std::size_t>(index)];
    const bool wellAbove = static_cast<double>(bean.threshold) * kPeakOverThreshold <
                           static_cast<double>(bean.spectralFlux);
    return localMax && wellAbove;
}

bool OnsetFlow::analyzeFlux(std::span<float> inputBuffer, float time) {
    onsetFluxList.push_back({time, calculateFlux(inputBuffer)});
    if (onsetFluxList.size() > static_cast<std::size_t>(kMaxHistory)) {
        // Nine beans remain, which puts the newest at index 8 with its eight predecessors still
        // there for the threshold.
        onsetFluxList.erase(onsetFluxList.begin(), onsetFluxList.end() - (thresholdWindowSize + 1));
    }
    const int newest = static_cast<int>(onsetFluxList.size()) - 1;
    // The first eight blocks only build history and keep a pruned flux of 0, so they cannot pass
    // the peak test when they become candidates.
    if (newest < thresholdWindowSize) {
        return false;
    }
    OnsetFluxBean& current = onsetFluxList[static_cast<std::size_t>(newest)];
    current.threshold = getFluxThreshold(newest);
    current.prunedSpectralFlux = getPrunedSpectralFlux(newest);

    // With the newest block at 20, block 18 is tested against 17, 19 and 20, and a peak already
    // marked in 10 to 17 suppresses it.
    const int candidate = newest - kPeakLag;
    // One attack is one onset: a bowed or blown note swells slowly and its flux may peak
    // again a few blocks after the peak that told it.
    const bool toldJustBefore = std::any_of(
        onsetFluxList.begin() + std::max(0, candidate - thresholdWindowSize),
        onsetFluxList.begin() + candidate, [](const OnsetFluxBean& bean) { return bean.isPeak; });
    const bool found = !toldJustBefore && isPeak(candidate);
    if (found) {
        onsetFluxList[static_cast<std::size_t>(candidate)].isPeak = true;
    }
    return found;
}
