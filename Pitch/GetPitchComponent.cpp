/*
 * Turns microphone blocks into single note names. The delayed permission check leads to
 * startMicrophone, which sets ob and pitchImpl in the same call; update relies on that, as it
 * tests ob alone before using both. Each fetched block then goes through detection and note
 * conversion, and its name ends up in _hasPitch.
 */
#include "Pitch/GetPitchComponent.h"

#include <algorithm>
#include <vector>

#include "Pitch/PitchDsp.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/Recorder.h"
#include "platform/services/Services.h"

void GetPitchComponent::awake() {
    recorder_ = platform::Services::current().recorder;
}

void GetPitchComponent::start() {
    invoke("GetMicrophonePermissionState", 2.0f, [this] { GetMicrophonePermissionState(); });
}

void GetPitchComponent::GetMicrophonePermissionState() {
    if (prompts_.MicrophoneAllowed()) {
        startMicrophone();
    }
}

void GetPitchComponent::startMicrophone() {
    if (!recorder_ || recorder_->deviceNames().empty()) {
        prompts_.WarnNoMicrophone();
        return;
    }
    ob = recorder_;
    ob->audioRecordStart(kSampleRate, kBlockLength);
    pitchImpl = std::make_unique<ZoquenFFT>(static_cast<float>(kSampleRate), kBlockLength);
}

void GetPitchComponent::update() {
    if (!CommonParams::Instance().pianoPickBool || !ob) {
        return;
    }
    const std::optional<std::vector<float>> block = ob->runRecord();
    if (!block) {
        return;
    }
    const std::optional<PitchDetectionResult> result = pitchImpl->GetPitch(*block);
    // A pitch of -1 counts as no detection: the note, cents and name of the last hit stay
    // readable.
    if (!result || result->GetPitch() == -1.0f) {
        return;
    }
    PitchDsp::PitchToMidiNote(result->GetPitch(), midiNote_, midiCents_);
    std::optional<std::string> name = PitchDsp::GetNoteName(midiNote_, true, true);
    if (!name) {
        return;
    }
    std::erase(*name, ' ');
    // Copied before the insert below, which moves the string away.
    pitchName_ = *name;
    CommonParams::Instance()._hasPitch.insert(std::move(*name));
}

void GetPitchComponent::onDestroy() {
    if (ob) {
        ob->audioRecordStop();
    }
}
