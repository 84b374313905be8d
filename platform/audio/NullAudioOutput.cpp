/*
 * Stands in for a device by mixing as many frames as the time passed to advance() is worth, in
 * blocks that fit the scratch buffer.
 */
#include "platform/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {
constexpr int kBlockFrames = 1024;
}

NullAudioOutput::NullAudioOutput(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), scratch_(2 * kBlockFrames) {}

void NullAudioOutput::advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        return;
    }
    // At 48000 Hz, 0.0001 s is 4.8 frames: 4 are mixed and 0.8 waits for the next call.
    pendingFrames_ += seconds * mixer_->sampleRate();
    auto frames = static_cast<std::int64_t>(std::floor(pendingFrames_));
    pendingFrames_ -= static_cast<double>(frames);
    framesMixed_ += frames;
    while (frames > 0) {
        const auto block = static_cast<int>(std::min<std::int64_t>(frames, kBlockFrames));
        mixer_->mix(scratch_.data(), block);
        frames -= block;
    }
}

}  // namespace audio
