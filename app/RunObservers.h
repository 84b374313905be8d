#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace audio {
class FollowRecorder;
}
class BaseNoteCollisionFlow;

namespace app {

// The judges of the notes halted at the judge line, waiting for their answer.
std::vector<BaseNoteCollisionFlow*> haltedJudges(const engine::Engine& engine);

// A learner who follows the score: whenever notes halt at the judge line, strikes the keys
// they wait for on the follow recorder, and strikes them again while they stay unheard.
class FollowLearner {
  public:
    static std::unique_ptr<FollowLearner> attach(engine::Engine& engine,
                                                 audio::FollowRecorder& recorder);

  private:
    FollowLearner(engine::Engine& engine, audio::FollowRecorder& recorder)
        : engine_(engine), recorder_(recorder) {}
    void onFrame();

    engine::Engine& engine_;
    audio::FollowRecorder& recorder_;
    double struckAt_ = -1.0;  // when the waiting notes were last struck; < 0: none wait
};

// Prints a run as it goes: one line per judged note (when, phase, right or wrong, the names
// it stood for) and a line with the result when a result popup opens.
class RunLog {
  public:
    static std::unique_ptr<RunLog> attach(engine::Engine& engine, std::FILE* out);

  private:
    RunLog(engine::Engine& engine, std::FILE* out) : engine_(engine), out_(out) {}
    void onFrame();
    void noteJudges();
    void printJudged();
    void printResult();

    struct Entered {
        engine::Ref<engine::GameObject> object;
        std::string names;
    };
    engine::Engine& engine_;
    std::FILE* out_;
    // The notes that reached the line and were not yet judged, in the order they came.
    std::deque<Entered> entered_;
    int judged_ = 0;
    int right_ = 0;
    bool popupShown_ = false;
};

}  // namespace app
