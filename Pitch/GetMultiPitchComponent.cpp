#include "Pitch/GetMultiPitchComponent.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "foundation/Util/CommonParams.h"
#include "platform/audio/Recorder.h"
#include "platform/engine/Engine.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/services/Services.h"

namespace {

constexpr auto kPauseAfterDetection = std::chrono::milliseconds(6);
constexpr auto kPollWhileClosed = std::chrono::milliseconds(2);
// The change signature reads every 16th sample.
constexpr std::size_t kSignatureStride = 16;

// The front end's band loop spread over the pool.
LogMelFrontEnd::ParallelFor OnPool(jobs::ThreadPool* pool) {
    if (!pool) {
        return {};
    }
    return [pool](int count, const std::function<void(int)>& body) {
        pool->forEach(static_cast<std::size_t>(std::max(count, 0)),
                      [&body](std::size_t i) { body(static_cast<int>(i)); });
    };
}

float Signature(const std::vector<float>& buffer) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < buffer.size(); i += kSignatureStride) {
        sum += buffer[i];
    }
    return sum;
}

}  // namespace

void GetMultiPitchComponent::ResetStaticsForTests() {
    UseTransform = false;
    isTransformRuning = false;
    onSetCheckTime = 0.0f;
    micCheckNum = 0;
    IsShowNoMicConfirm = false;
}

void GetMultiPitchComponent::awake() {
    PublishBuffer(std::make_shared<const std::vector<float>>(kBufferLength, 0.0f));
    const platform::Services& services = platform::Services::current();
    recorder_ = services.recorder;
    jobs_ = services.jobs;
    if (!services.inference || !services.shippedFiles) {
        return;
    }
    ZoquenMultiFFT::Created created =
        ZoquenMultiFFT::Create(*services.inference, *services.shippedFiles, kSampleRate,
                               ZoquenMultiFFT::DEFAULT_THRESHOLD, OnPool(jobs_));
    // Without a detector the component stays idle; the on-screen keyboard still works.
    if (created.detector) {
        pitchImpl = std::move(created.detector);
        onsetFlow = std::make_unique<OnsetFlow>();
    }
}

void GetMultiPitchComponent::start() {
    invoke("GetMicrophonePermissionState", 2.0f, [this] { GetMicrophonePermissionState(); });
}

void GetMultiPitchComponent::onEnable() {
    StartListening();
}

void GetMultiPitchComponent::GetMicrophonePermissionState() {
    permissionOpen = prompts_.MicrophoneAllowed();
    if (permissionOpen) {
        StartMicrophone();
    }
}

void GetMultiPitchComponent::StartMicrophone() {
    if (!permissionOpen) {
        return;
    }
    const std::vector<std::string> devices =
        recorder_ ? recorder_->deviceNames() : std::vector<std::string>{};
    if (!devices.empty()) {
        deviceName = devices.front();
        ob = recorder_;
        ob->audioRecordStart(kSampleRate, kBufferLength);
        isRecording = true;
        return;
    }
    ++micCheckNum;
    if (micCheckNum > kMicChecksBeforeWarning && !IsShowNoMicConfirm) {
        prompts_.WarnNoMicrophone();
        isRecording = false;
        IsShowNoMicConfirm = true;
        micCheckNum = 0;
    }
}

void GetMultiPitchComponent::StartPitch() {
    // One detection loop at a time: a second one would share the detector and the queue.
    if (!jobs_ || !pitchImpl || isTransformRuning) {
        return;
    }
    // Claimed here rather than in the task, so that a second start in the same frame sees it.
    isTransformRuning = true;
    LockedQueue<PitchDetectionResult>& queue = CommonParams::Instance().PitchDetectionResultQueue;
    worker_ = jobs_->submit([this, &queue] { RunTransform(queue); });
}

void GetMultiPitchComponent::StartListening() {
    if (!CommonParams::Instance().pianoPickBool) {
        return;
    }
    if (!isRecording) {
        StartMicrophone();
    }
    // A loop of ours that is still ending keeps isTransformRuning set and would make this
    // start skip; it ends within one pass, so wait for it.
    StopAndWaitForLoop();
    UseTransform = true;
    StartPitch();
}

void GetMultiPitchComponent::StopAndWaitForLoop() {
    if (!worker_.valid()) {
        return;
    }
    UseTransform = false;
    worker_.wait();
    // A loop that died of an exception ended like one whose detection failed; its future
    // holds nothing else worth reading.
    worker_ = {};
    isTransformRuning = false;
}

void GetMultiPitchComponent::RunTransform(LockedQueue<PitchDetectionResult>& queue) {
    while (UseTransform && pitchImpl) {
        if (!CommonParams::IS_NEW_PITCH) {
            std::this_thread::sleep_for(kPollWhileClosed);
            continue;
        }
        const std::shared_ptr<const std::vector<float>> buffer = CurrentBuffer();
        std::optional<PitchDetectionResult> result = pitchImpl->GetPitch(*buffer);
        if (!result) {
            break;  // a runtime failure ends the loop until the next enable or focus gain
        }
        // Handed over before the pause, which only paces the detections.
        if (result->IsPitched()) {
            queue.Enqueue(std::move(*result));
        }
        std::this_thread::sleep_for(kPauseAfterDetection);
    }
    isTransformRuning = false;
}

void GetMultiPitchComponent::update() {
    if (!pitchImpl) {
        return;
    }
    if (!CommonParams::Instance().pianoPickBool) {
        // Nobody judges now (a run ended, an exam counts in, a popup holds the run): a gate
        // left open would have the worker detect the last sound over and over.
        CloseGate();
        return;
    }
    if (!ob) {
        // Nothing is recorded, so nothing new can be heard: a gate the judge opened would only
        // have the worker detect the same silence over and over.
        CloseGate();
        if (permissionOpen) {
            StartMicrophone();
        }
        return;
    }
    std::optional<std::vector<float>> fetched = ob->runRecord();
    // Only a whole second is handed over; anything else keeps the last buffer.
    if (!fetched || fetched->size() != static_cast<std::size_t>(kBufferLength)) {
        return;
    }
    const float signature = Signature(*fetched);
    if (signature == lastMicNum) {
        return;
    }
    lastMicNum = signature;
    auto published = std::make_shared<const std::vector<float>>(std::move(*fetched));
    PublishBuffer(published);
    UpdateGate(*published);
}

void GetMultiPitchComponent::PublishBuffer(std::shared_ptr<const std::vector<float>> buffer) {
    std::lock_guard lock(inputBufferMutex_);
    inputBuffer = std::move(buffer);
}

std::shared_ptr<const std::vector<float>> GetMultiPitchComponent::CurrentBuffer() {
    std::lock_guard lock(inputBufferMutex_);
    return inputBuffer;
}

void GetMultiPitchComponent::CloseGate() {
    CommonParams::IS_NEW_PITCH = false;
    onSetCheckTime = 0.0f;
}

void GetMultiPitchComponent::UpdateGate(const std::vector<float>& buffer) {
    if (CommonParams::RunModel == ModelName::Song) {
        // The Song judge closes the gate; blocks are not fed to the onset detector meanwhile.
        if (!CommonParams::IS_NEW_PITCH && isNewPitch(buffer)) {
            CommonParams::IS_NEW_PITCH = true;
        }
        return;
    }
    if (isNewPitch(buffer)) {
        CommonParams::IS_NEW_PITCH = true;
        onSetCheckTime = 0.0f;
        return;
    }
    onSetCheckTime += engine().time().deltaTime * 1000.0f;
    if (onSetCheckTime >= kOnsetHoldMs && CommonParams::IS_NEW_PITCH) {
        CommonParams::IS_NEW_PITCH = false;
        onSetCheckTime = 0.0f;
    }
}

bool GetMultiPitchComponent::isNewPitch(const std::vector<float>& buffer) {
    std::copy(buffer.end() - OnsetFlow::numSamples, buffer.end(), onsetInputBuffer.begin());
    return onsetFlow->analyzeFlux(onsetInputBuffer,
                                  static_cast<float>(engine().time().unscaledTime));
}

void GetMultiPitchComponent::onApplicationFocus(bool focused) {
    if (permissionOpen) {
        permissionOpen = prompts_.MicrophoneAllowed();
        if (!permissionOpen) {
            return;
        }
        if (!focused) {
            // The recorder keeps running: only the loop ends.
            UseTransform = false;
            return;
        }
    }
    if (focused) {
        StartListening();
    }
}

void GetMultiPitchComponent::StopRecorder() {
    if (ob) {
        ob->audioRecordStop();
        // So that enabling again restarts the recorder.
        isRecording = false;
    }
}

void GetMultiPitchComponent::onDisable() {
    UseTransform = false;
    StopRecorder();
}

void GetMultiPitchComponent::onDestroy() {
    // The engine disabled the component just before, which stopped the recorder.
    StopAndWaitForLoop();
    if (pitchImpl) {
        pitchImpl->Dispose();
        pitchImpl.reset();
    }
}
