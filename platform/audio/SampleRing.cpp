/*
 * Overwrites the oldest samples in a fixed buffer as new ones arrive and copies them out in time
 * order. reset() must come first: until it sets a size, push() drops what it gets.
 */
#include "platform/audio/SampleRing.h"

#include <algorithm>

namespace audio {

void SampleRing::reset(std::size_t capacity) {
    ring_.assign(capacity, 0.f);
    writeAt_ = 0;
    received_ = false;
}

void SampleRing::push(const float* samples, std::size_t count) {
    const std::size_t size = ring_.size();
    if (size == 0 || count == 0) {
        return;
    }
    // Only the last `size` samples of a long block can survive.
    if (count > size) {
        samples += count - size;
        count = size;
    }
    // The block may wrap: with size 4, writeAt_ 3 and 2 samples, one goes to index 3, one to index
    // 0, and writeAt_ becomes 1.
    const std::size_t first = std::min(count, size - writeAt_);
    std::copy(samples, samples + first, ring_.begin() + static_cast<std::ptrdiff_t>(writeAt_));
    std::copy(samples + first, samples + count, ring_.begin());
    writeAt_ = (writeAt_ + count) % size;
    received_ = true;
}

std::optional<std::vector<float>> SampleRing::newest() const {
    if (!received_) {
        return std::nullopt;
    }
    std::vector<float> ordered(ring_.size());
    // writeAt_ points at the oldest sample, so the copy starts there.
    std::rotate_copy(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(writeAt_),
                     ring_.end(), ordered.begin());
    return ordered;
}

}  // namespace audio
