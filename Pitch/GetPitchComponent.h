#pragma once

#include <memory>
#include <string>

#include "Pitch/MicPrompts.h"
#include "Pitch/ZoquenFFT.h"
#include "platform/engine/Component.h"

namespace audio {
class Recorder;
}

// The single-pitch variant of the recorder component: YIN on every new block of 2048 samples
// at 44 100 Hz, each detected note name added to CommonParams' _hasPitch. Idle while
// CommonParams' pianoPickBool is false.
class GetPitchComponent final : public engine::Component {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockLength = 2048;

    void SetPrompts(MicPrompts prompts) { prompts_ = std::move(prompts); }

    void GetMicrophonePermissionState();
    void startMicrophone();

    int MidiNote() const { return midiNote_; }
    int MidiCents() const { return midiCents_; }
    const std::string& PitchName() const { return pitchName_; }

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    MicPrompts prompts_;
    audio::Recorder* recorder_ = nullptr;
    // The recorder once it was started.
    audio::Recorder* ob = nullptr;
    std::unique_ptr<ZoquenFFT> pitchImpl;
    int midiNote_ = 0;
    int midiCents_ = 0;
    std::string pitchName_;
};
