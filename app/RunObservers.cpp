#include "app/RunObservers.h"

#include <algorithm>

#include "foundation/Util/CommonParams.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseLevelUpPopupController.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/NoteNameMatcher.h"

namespace app {

namespace {

// A learner whose note went unheard strikes the key again after this many seconds.
constexpr double kStrikeAgainAfter = 1.5;

bool sameObject(const engine::Ref<engine::GameObject>& a,
                const engine::Ref<engine::GameObject>& b) {
    return !a.weak().owner_before(b.weak()) && !b.weak().owner_before(a.weak());
}

std::string textOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* shown = object.get();
    const auto* text = shown ? shown->getComponentInChildren<ui::Text>(true) : nullptr;
    return text ? text->text : std::string{};
}

}  // namespace

std::vector<BaseNoteCollisionFlow*> haltedJudges(const engine::Engine& engine) {
    std::vector<BaseNoteCollisionFlow*> halted;
    if (CommonParams::Instance().isMoveBool) {
        return halted;
    }
    for (auto* judge : engine.findObjectsOfType<BaseNoteCollisionFlow>()) {
        if (judge->isIn && !judge->isCheckPassNoteBool) {
            halted.push_back(judge);
        }
    }
    return halted;
}

std::unique_ptr<FollowLearner> FollowLearner::attach(engine::Engine& engine,
                                                     audio::FollowRecorder& recorder) {
    std::unique_ptr<FollowLearner> learner(new FollowLearner(engine, recorder));
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [l = learner.get()] { l->onFrame(); });
    return learner;
}

void FollowLearner::onFrame() {
    const std::vector<BaseNoteCollisionFlow*> waiting = haltedJudges(engine_);
    const double now = engine_.time().unscaledTime;
    if (waiting.empty()) {
        struckAt_ = -1.0;
        return;
    }
    if (struckAt_ >= 0.0 && now - struckAt_ < kStrikeAgainAfter) {
        return;
    }
    std::vector<std::string> keys;
    for (const BaseNoteCollisionFlow* judge : waiting) {
        for (std::string& name : NoteNameMatcher::SplitNames(judge->octaveStep)) {
            keys.push_back(std::move(name));
        }
    }
    recorder_.play(keys);
    struckAt_ = now;
}

std::unique_ptr<RunLog> RunLog::attach(engine::Engine& engine, std::FILE* out) {
    std::unique_ptr<RunLog> log(new RunLog(engine, out));
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [l = log.get()] { l->onFrame(); });
    return log;
}

void RunLog::onFrame() {
    noteJudges();
    printJudged();
    printResult();
}

void RunLog::noteJudges() {
    for (auto* judge : engine_.findObjectsOfType<BaseNoteCollisionFlow>()) {
        if (!judge->isIn) {
            continue;
        }
        const engine::Ref<engine::GameObject> object = judge->gameObject().handle();
        const bool known = std::any_of(entered_.begin(), entered_.end(), [&](const Entered& e) {
            return sameObject(e.object, object);
        });
        if (!known) {
            entered_.push_back({object, judge->octaveStep});
        }
    }
}

void RunLog::printJudged() {
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    const int judged = flow.studyRightNote + flow.studyErrorNote;
    if (judged < judged_) {  // a new run counts from zero
        judged_ = judged;
        right_ = flow.studyRightNote;
        return;
    }
    // The newest answers stand last in the window, one for each note judged since. The Song
    // mode keeps no window: its new right answers are told first, then its new wrong ones.
    const bool song = CommonParams::RunModel == ModelName::Song;
    const int count = song ? judged - judged_
                           : std::min(judged - judged_, static_cast<int>(flow.successQueue.size()));
    const int newRight = flow.studyRightNote - right_;
    for (int i = 0; i < count; ++i) {
        const bool right =
            song ? i < newRight : flow.successQueue[flow.successQueue.size() - count + i] == 1;
        std::string names = "?";
        if (!entered_.empty()) {
            names = entered_.front().names;
            entered_.pop_front();
        }
        std::fprintf(out_, "note %.2f s %s %s %s\n", engine_.time().unscaledTime,
                     song               ? "song"
                     : flow.isStudyBool ? "study"
                                        : "exam",
                     right ? "right" : "wrong", names.c_str());
    }
    judged_ = judged;
    right_ = flow.studyRightNote;
    std::fflush(out_);
}

void RunLog::printResult() {
    const auto popups = engine_.findObjectsOfType<BaseLevelUpPopupController>();
    if (popups.empty() || popupShown_) {
        popupShown_ = !popups.empty();
        return;
    }
    popupShown_ = true;
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    if (CommonParams::RunModel == ModelName::Song) {
        std::fprintf(out_, "result %.2f s: \"%s\", accuracy %.2f%%, score %d, %d right, %d wrong\n",
                     engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
                     flow.testRealAccuracy, flow.levelFinalScore, flow.studyRightNote,
                     flow.studyErrorNote);
        std::fflush(out_);
        return;
    }
    std::fprintf(
        out_, "result %.2f s: \"%s\", exam accuracy %.0f%% (to pass: %.0f%%), %d right, %d wrong\n",
        engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
        flow.testRealAccuracy, flow.testAccuracy, flow.studyRightNote, flow.studyErrorNote);
    std::fflush(out_);
}

}  // namespace app
