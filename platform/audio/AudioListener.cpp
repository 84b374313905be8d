/*
 * Reads and sets the listener volume on the mixer of the current services, looking the mixer up at
 * each call instead of keeping it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Mixer.h"
#include "platform/services/Services.h"

namespace audio {

float AudioListener::volume() {
    const auto& mixer = platform::Services::current().mixer;
    return mixer ? mixer->listenerVolume() : 1.f;
}

void AudioListener::setVolume(float volume) {
    if (const auto& mixer = platform::Services::current().mixer)
        mixer->setListenerVolume(volume);
}

}  // namespace audio
