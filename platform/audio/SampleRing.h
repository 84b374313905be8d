#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace audio {

// Keeps the newest `capacity` samples of a stream. Not locked: the owner guards it.
class SampleRing {
  public:
    void reset(std::size_t capacity);
    void push(const float* samples, std::size_t count);
    // The newest samples, oldest first, silence before the first sample pushed since the
    // reset; nothing before any sample has arrived.
    std::optional<std::vector<float>> newest() const;

  private:
    std::vector<float> ring_;
    std::size_t writeAt_ = 0;
    bool received_ = false;
};

}  // namespace audio
