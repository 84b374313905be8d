/*
 * Reads the steady clock, whose zero is arbitrary, so only differences between readings mean
 * anything.
 */
#include "platform/audio/RecorderClock.h"

#include <chrono>

namespace audio {

RecorderClock realTimeClock() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace audio
