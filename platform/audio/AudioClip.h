#pragma once

#include <memory>
#include <string>
#include <vector>

namespace audio {

// Decoded sound: interleaved float samples at full scale +-1.0, at the rate it was made with.
// Clips are immutable once built and shared between sources, the pool and the mixer thread.
class AudioClip {
  public:
    // An empty clip (no frames) stands for a failed load; playing it sounds nothing.
    AudioClip() = default;
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    // A clip made from samples; channels 1 (mono) or 2 (interleaved stereo).
    static std::shared_ptr<const AudioClip> fromSamples(std::string name,
                                                        std::vector<float> samples, int channels,
                                                        int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const;
    float seconds() const;
    bool empty() const { return frames() == 0; }

    // The clip mixed down to one channel and resampled (linear interpolation) to `rate`.
    std::vector<float> monoAt(int rate) const;

  private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 48000;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace audio
