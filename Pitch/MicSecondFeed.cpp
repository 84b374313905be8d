/*
 * Hands out microphone audio in one-second buffers and plays them back through a private audio
 * source. Start copies the recorder pointer into ob, which serves as the started flag, and Fetch
 * returns nothing until that has happened. The caller drives the pace by passing its own clock to
 * Fetch and handing the buffer on to PlayBack.
 */
#include "Pitch/MicSecondFeed.h"

#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Recorder.h"
#include "platform/services/Services.h"

namespace {

// A second less a little, so that frames summing to a second on the clock count as one.
constexpr double kSecond = static_cast<double>(MicSecondFeed::kBufferLength) /
                               static_cast<double>(MicSecondFeed::kSampleRate) -
                           1e-6;

}  // namespace

MicSecondFeed::MicSecondFeed() {
    const platform::Services& services = platform::Services::current();
    recorder_ = services.recorder;
    if (services.mixer) {
        audioSource = std::make_unique<audio::AudioSource>(services.mixer);
    }
}

MicSecondFeed::~MicSecondFeed() = default;

bool MicSecondFeed::Start() {
    if (!recorder_ || recorder_->deviceNames().empty()) {
        return false;
    }
    ob = recorder_;
    ob->audioRecordStart(kSampleRate, kBufferLength);
    // Forgetting the last fetch lets the first Fetch after a start ask the recorder at once.
    lastFetch_.reset();
    return true;
}

std::optional<std::vector<float>> MicSecondFeed::Fetch(double now) {
    if (!ob || (lastFetch_ && now - *lastFetch_ < kSecond)) {
        return std::nullopt;
    }
    std::optional<std::vector<float>> buffer = ob->runRecord();
    // Only a delivered buffer starts a new wait; after an empty answer the next call asks again.
    if (buffer) {
        lastFetch_ = now;
    }
    return buffer;
}

void MicSecondFeed::PlayBack(std::vector<float> buffer) {
    if (!audioSource) {
        return;
    }
    audioSource->setClip(
        audio::AudioClip::fromSamples("testSound", std::move(buffer), 1, kSampleRate));
    audioSource->play();
}
