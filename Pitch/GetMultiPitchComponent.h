#pragma once

#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Pitch/MicPrompts.h"
#include "Pitch/OnsetFlow.h"
#include "Pitch/ZoquenMultiFFT.h"
#include "foundation/Bean/PitchDetectionResult.h"
#include "foundation/Util/LockedQueue.h"
#include "platform/engine/Component.h"

namespace audio {
class Recorder;
}
namespace jobs {
class ThreadPool;
}

// Connects the microphone to the judges: starts the recorder, drives the onset gate
// CommonParams::IS_NEW_PITCH from the newest sound each frame, and runs the transcription
// detector on a worker thread while the gate is open, queueing every result that holds a note
// in CommonParams' PitchDetectionResultQueue. While CommonParams' pianoPickBool is false no
// judge listens: the gate stays closed and the worker idles.
class GetMultiPitchComponent final : public engine::Component {
  public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kBufferLength = 16000;
    // Failed microphone starts after which the missing-microphone warning is shown.
    static constexpr int kMicChecksBeforeWarning = 360;
    // Frames with new sound but no onset, in milliseconds, after which the gate closes.
    static constexpr float kOnsetHoldMs = 300.0f;

    // One set per process, shared by every scene's component.
    static inline std::atomic<bool> UseTransform{false};       // the loop runs while true
    static inline std::atomic<bool> isTransformRuning{false};  // a loop is running
    static inline float onSetCheckTime = 0.0f;      // ms of new-sound frames since the gate was set
    static inline int micCheckNum = 0;              // failed microphone starts since the warning
    static inline bool IsShowNoMicConfirm = false;  // the warning was shown in this process
    // Tests start from a fresh process state.
    static void ResetStaticsForTests();

    void SetPrompts(MicPrompts prompts) { prompts_ = std::move(prompts); }
    bool HasDetector() const { return pitchImpl != nullptr; }

    void GetMicrophonePermissionState();
    void StartMicrophone();
    // Starts the detection loop as a thread-pool task and returns at once.
    void StartPitch();

  protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void StartListening();
    void StopRecorder();
    // Clears UseTransform and waits for this component's loop, which ends within one pass.
    void StopAndWaitForLoop();
    void PublishBuffer(std::shared_ptr<const std::vector<float>> buffer);
    std::shared_ptr<const std::vector<float>> CurrentBuffer();
    bool isNewPitch(const std::vector<float>& buffer);
    void UpdateGate(const std::vector<float>& buffer);
    void CloseGate();
    void RunTransform(LockedQueue<PitchDetectionResult>& queue);

    MicPrompts prompts_;
    audio::Recorder* recorder_ = nullptr;
    jobs::ThreadPool* jobs_ = nullptr;
    std::unique_ptr<ZoquenMultiFFT> pitchImpl;
    std::unique_ptr<OnsetFlow> onsetFlow;
    // The newest buffer, replaced whole each frame and never written once published; the
    // worker takes the reference once per detection. The lock guards only the reference (the
    // library's atomic shared_ptr hides its lock from the thread sanitizer).
    std::shared_ptr<const std::vector<float>> inputBuffer;
    std::mutex inputBufferMutex_;
    std::array<float, OnsetFlow::numSamples> onsetInputBuffer{};
    float lastMicNum = 0.0f;  // change signature of the last buffer
    bool permissionOpen = false;
    bool isRecording = false;
    std::string deviceName;
    // The recorder once it was started.
    audio::Recorder* ob = nullptr;
    std::future<void> worker_;
};
