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
class RhythmController;

namespace app {

// The judges of the notes halted at the judge line, waiting for their answer.
std::vector<BaseNoteCollisionFlow*> haltedJudges(const engine::Engine& engine);

// What a scene asks the learner to play now, as the keys to strike ("C4", "F#3", ...); empty
// while nothing waits. One for each kind of judge.
using AskedKeys = std::vector<std::string> (*)(const engine::Engine& engine);
// The keys of the notes halted at the judge line.
std::vector<std::string> haltedKeys(const engine::Engine& engine);
// The key of the oldest bubble falling in the Single drill: the first of its names that is a
// key of the instrument ("D$4*C#4*" asks C#4).
std::vector<std::string> bubbleKeys(const engine::Engine& engine);

// A learner who follows the score: whenever a scene asks for notes, strikes their keys on the
// follow recorder, and strikes them again while they stay unheard.
class FollowLearner {
  public:
    static std::unique_ptr<FollowLearner> attach(engine::Engine& engine,
                                                 audio::FollowRecorder& recorder);

  private:
    FollowLearner(engine::Engine& engine, audio::FollowRecorder& recorder)
        : engine_(engine), recorder_(recorder) {}
    void onFrame();
    std::vector<std::string> askedKeys() const;

    engine::Engine& engine_;
    audio::FollowRecorder& recorder_;
    std::vector<std::string> struck_;  // the keys struck last; empty while nothing is asked
    double struckAt_ = -1.0;           // when they were struck
};

// Prints a run as it goes: one line per judged note or bubble (when, phase, right or wrong,
// the names it stood for) and a line with the result when a result popup opens or a rhythm run
// is judged.
class RunLog {
  public:
    static std::unique_ptr<RunLog> attach(engine::Engine& engine, std::FILE* out);

  private:
    RunLog(engine::Engine& engine, std::FILE* out) : engine_(engine), out_(out) {}
    void onFrame();
    void noteJudges();
    void printJudged();
    void printBubbles();
    void printResult();
    void printRhythmResult();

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
    // The Single drill's right and wrong answers printed so far.
    int bubblesRight_ = 0;
    int bubblesWrong_ = 0;
    bool popupShown_ = false;
    // The Rhythm scene's controller and how many of its runs were printed.
    engine::Ref<RhythmController> rhythm_;
    int rhythmRunsPrinted_ = 0;
};

}  // namespace app
