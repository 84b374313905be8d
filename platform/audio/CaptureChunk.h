#pragma once

namespace audio {

// Samples the microphone hands over at a time. Small, so that every frame (16.7 ms at 60 fps,
// some 267 samples at 16 kHz) finds new sound: the onset detector acts on it at the frame
// rate, and the detector's newest second is never more than 8 ms old.
inline constexpr int kCaptureChunk = 128;

}  // namespace audio
