/*
 * Builds clips whose sample count is a whole number of frames and reads them back as lengths or as
 * mono at another rate. The constructor settles channels and rate once, and the other methods
 * divide by them without checking again.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace audio {

// Any channel count but 2 becomes mono, and a rate of 0 or less becomes 48000, so neither divisor
// can be zero. Seven floats given as stereo keep six, or three frames.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      samples_(std::move(samples)) {
    // A dangling half frame would make every stereo read after it misaligned.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::vector<float> samples, int channels,
                                                        int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                             std::move(samples));
}

std::size_t AudioClip::frames() const {
    return samples_.size() / static_cast<std::size_t>(channels_);
}

float AudioClip::seconds() const {
    return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

std::vector<float> AudioClip::monoAt(int rate) const {
    const std::size_t inFrames = frames();
    std::vector<float> mono(inFrames);
    for (std::size_t f = 0; f < inFrames; ++f) {
        // Halving the sum keeps two full-scale channels within +-1.0.
        mono[f] = channels_ == 2 ? 0.5f * (samples_[2 * f] + samples_[2 * f + 1]) : samples_[f];
    }
    // Also guards the code below from dividing by a zero rate and from wrapping inFrames - 1 on an
    // empty clip.
    if (rate <= 0 || rate == sampleRate_ || inFrames == 0) {
        return mono;
    }
    // Input frames per output frame: 48000 to 16000 gives 3, and 24000 to 48000 gives 0.5.
    const double step = static_cast<double>(sampleRate_) / rate;
    const auto outFrames = static_cast<std::size_t>(std::floor(inFrames / step));
    std::vector<float> out(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = i * step;
        if (step > 1.0) {
            // Going down in rate, each output sample is the mean of the input it spans: a
            // cheap low-pass that keeps most of the highs above the new limit from folding back.
            const auto from = static_cast<std::size_t>(std::max(0.0, std::ceil(pos - step / 2)));
            // With step 3, output 2 sits at 6 and averages inputs 5 to 7. The span is wider than
            // one frame, so it holds at least one sample.
            const auto to = std::min(inFrames - 1, static_cast<std::size_t>(pos + step / 2));
            double sum = 0.0;
            for (std::size_t j = from; j <= to; ++j) {
                sum += mono[j];
            }
            out[i] = static_cast<float>(sum / static_cast<double>(to - from + 1));
            continue;
        }
        const auto index = static_cast<std::size_t>(pos);
        const auto frac = static_cast<float>(pos - static_cast<double>(index));
        // The last sample has no neighbour and is held.
        const float next = index + 1 < inFrames ? mono[index + 1] : mono[index];
        out[i] = mono[index] + (next - mono[index]) * frac;
    }
    return out;
}

}  // namespace audio
