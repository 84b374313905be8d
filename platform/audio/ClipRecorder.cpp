/*
 * Gives out the newest stretch of a clip as if it had been sounding since audioRecordStart(). The
 * place in the clip is worked out from the clock at each runRecord(), so calls may come at any
 * pace and do not use samples up.
 */
#include "platform/audio/ClipRecorder.h"

#include <cmath>

namespace audio {

ClipRecorder::ClipRecorder(std::string deviceName, ClipPtr clip, RecorderClock clock)
    : deviceName_(std::move(deviceName)), clip_(std::move(clip)), clock_(std::move(clock)) {}

void ClipRecorder::audioRecordStart(int sampleRate, int bufferLength) {
    if (sampleRate <= 0 || bufferLength <= 0) {
        recording_ = false;
        return;
    }
    // Converting the whole clip is needed only for a new rate or while nothing is held yet; other
    // restarts reuse the samples.
    if (sampleRate != sampleRate_ || heard_.empty()) {
        heard_ = clip_ ? clip_->monoAt(sampleRate) : std::vector<float>{};
    }
    sampleRate_ = sampleRate;
    bufferLength_ = bufferLength;
    startTime_ = clock_();
    recording_ = true;
}

std::optional<std::vector<float>> ClipRecorder::runRecord() {
    if (!recording_) {
        return std::nullopt;
    }
    const double elapsed = clock_() - startTime_;
    // A clock that adds up frame times in floating point lands a hair short of whole samples.
    constexpr double kSlack = 1e-6;
    const auto heardSoFar = static_cast<long long>(std::floor(elapsed * sampleRate_ + kSlack));
    if (heardSoFar <= 0) {
        return std::nullopt;
    }
    std::vector<float> buffer(static_cast<std::size_t>(bufferLength_), 0.f);
    // The window ends at the present sample. With 100 samples heard and a buffer of 256, first is
    // -156: 156 zeros come before the clip's first 100 samples. Places past the clip's end stay 0
    // too.
    const long long first = heardSoFar - bufferLength_;
    const auto available = static_cast<long long>(heard_.size());
    for (long long i = 0; i < bufferLength_; ++i) {
        const long long at = first + i;
        if (at >= 0 && at < available) {
            buffer[static_cast<std::size_t>(i)] = heard_[static_cast<std::size_t>(at)];
        }
    }
    return buffer;
}

}  // namespace audio
