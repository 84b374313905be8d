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
      prevSpectrum(numSamples),
      winIndex(thresholdWindowSize / 2) {}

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

float OnsetFlow::getFluxThreshold(int index) const {
    const int size = static_cast<int>(onsetFluxList.size());
    const int start = std::max(0, index - thresholdWindowSize / 2);
    // The end is exclusive, so the newest block never weighs in its own mean.
    const int end = std::min(size - 1, index + thresholdWindowSize / 2);
    float sum = 0.0f;
    for (int i = start; i < end; ++i) {
        sum += onsetFluxList[static_cast<std::size_t>(i)].spectralFlux;
    }
    return sum / static_cast<float>(end - start) * thresholdMultiplier;
}

float OnsetFlow::getPrunedSpectralFlux(int index) const {
    const OnsetFluxBean& bean = onsetFluxList[static_cast<std::size_t>(index)];
    const float pruned = bean.spectralFlux - bean.threshold;
    return pruned > 0.0f ? pruned : 0.0f;
}

bool OnsetFlow::isPeak(int index) const {
    const auto at = [this](int i) -> const OnsetFluxBean& {
        return onsetFluxList[static_cast<std::size_t>(i)];
    };
    const OnsetFluxBean& bean = at(index);
    const bool localMax = bean.prunedSpectralFlux > at(index + 1).prunedSpectralFlux &&
                          bean.prunedSpectralFlux > at(index - 1).prunedSpectralFlux;
    const bool risingAround =
        at(index - 1).threshold < bean.threshold && bean.threshold < at(index + 1).threshold;
    const bool risingBefore = at(index - 2).threshold < at(index - 1).threshold &&
                              at(index - 1).threshold < bean.threshold;
    const bool wellAbove =
        static_cast<double>(bean.threshold) * 1.26 < static_cast<double>(bean.spectralFlux);
    return localMax && (risingAround || risingBefore) && wellAbove;
}

bool OnsetFlow::analyzeFlux(std::span<float> inputBuffer, float time) {
    onsetFluxList.push_back({time, calculateFlux(inputBuffer)});
    if (onsetFluxList.size() > static_cast<std::size_t>(kMaxHistory)) {
        onsetFluxList.erase(onsetFluxList.begin(),
                            onsetFluxList.begin() + (kMaxHistory - thresholdWindowSize));
        winIndex = thresholdWindowSize / 2;
    }
    if (onsetFluxList.size() < static_cast<std::size_t>(thresholdWindowSize)) {
        return false;
    }
    OnsetFluxBean& current = onsetFluxList[static_cast<std::size_t>(winIndex)];
    current.threshold = getFluxThreshold(winIndex);
    current.prunedSpectralFlux = getPrunedSpectralFlux(winIndex);

    const int candidate = winIndex - 1;
    const bool found = isPeak(candidate);
    if (found) {
        onsetFluxList[static_cast<std::size_t>(candidate)].isPeak = true;
    }
    winIndex += 1;
    return found;
}
