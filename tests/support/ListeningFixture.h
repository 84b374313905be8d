#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "Pitch/GetMultiPitchComponent.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/nn/TfLiteRuntime.h"
#include "platform/services/Services.h"

namespace testing_support {

// A scene fixture with the real detector listening: the transcription model on TensorFlow
// Lite, a thread pool, and a learner at an instrument (a recorder that follows the scene's
// clock) whose strokes are all the detector hears.
template <class SceneFixture>
class ListeningFixture : public SceneFixture {
  protected:
    // The detector works in real time on a worker thread while the engine runs on its virtual
    // clock: while a note waits for its answer, each frame also gives the worker this much real
    // time, so that it hears a stroke well within the onset gate and the second a right answer
    // has, however slow the build.
    static constexpr auto kListenPerFrame = std::chrono::milliseconds(20);
    // A learner whose note went unheard strikes it again after this many seconds.
    static constexpr float kStrikeAgainAfter = 1.5f;

    ListeningFixture() {
        auto created = audio::FollowRecorder::create(
            {}, GetMultiPitchComponent::kSampleRate,
            [this] { return this->driver.engine().time().unscaledTime; });
        learnerError = created.error();
        learner = std::move(created).valueOrNone().value_or(nullptr);
        this->addServices([this](platform::Services& table) {
            table.recorder = learner.get();
            table.jobs = &pool;
            table.inference = &runtime;
        });
    }

    nn::TfLiteRuntime runtime;
    jobs::ThreadPool pool;
    std::string learnerError;
    std::unique_ptr<audio::FollowRecorder> learner;
};

}  // namespace testing_support
