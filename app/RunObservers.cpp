/*
 * Watches a running scene from hooks that fire before the engine's updates, either to play the
 * notes it asks for or to log how they were judged. FollowLearner asks the scene afresh in each
 * frame: key names come from the halted judges or else from the front bubble, and go to the
 * recorder. RunLog compares the shared models' running totals with those it saw last and prints
 * the difference. It queues the names of notes at the line beforehand, so that an answer can be
 * printed with the note it belongs to.
 */
#include "app/RunObservers.h"

#include <algorithm>

#include "Rhythm/RhythmController.h"
#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/audio/NoteNames.h"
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

// Two handles are the same when neither control block orders before the other. This compares
// ownership and not addresses, so it still works for a queued note whose object has since been
// destroyed.
bool sameObject(const engine::Ref<engine::GameObject>& a,
                const engine::Ref<engine::GameObject>& b) {
    return !a.weak().owner_before(b.weak()) && !b.weak().owner_before(a.weak());
}

// Gives an empty string when the object is gone or has no Text, so a result line then shows empty
// quotes.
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
        // Both flags count: isIn alone would also return judges that have isCheckPassNoteBool set
        // already.
        if (judge->isIn && !judge->isCheckPassNoteBool) {
            halted.push_back(judge);
        }
    }
    return halted;
}

// Puts the names from the halted judges in one flat list, so notes that wait together are struck
// together.
std::vector<std::string> haltedKeys(const engine::Engine& engine) {
    std::vector<std::string> keys;
    for (const BaseNoteCollisionFlow* judge : haltedJudges(engine)) {
        for (std::string& name : NoteNameMatcher::SplitNames(judge->octaveStep)) {
            keys.push_back(std::move(name));
        }
    }
    return keys;
}

std::vector<std::string> bubbleKeys(const engine::Engine& engine) {
    const engine::GameObject* area = engine.find(ScoreViewSingle::kParagraph);
    const std::vector<engine::GameObject*> bubbles =
        area ? ScoreViewSingle::Bubbles(*area) : std::vector<engine::GameObject*>{};
    // Other scenes have a "Paragraph1" too, for the head of their staff.
    if (bubbles.empty() || !bubbles.front()->compareTag(ScoreViewSingle::kBubbleTag)) {
        return {};
    }
    const std::string& names = bubbles.front()->name();
    // In "D$4*C#4*" the first star is at 3 and "D$4" is no key, so start moves to 4; the next star
    // is at 7 and "C#4" is returned. A last name without a star ends at the string's size, which
    // min puts in place of npos.
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t star = std::min(names.find('*', start), names.size());
        std::string name = names.substr(start, star - start);
        if (audio::midiKeyOfNoteName(name)) {
            return {std::move(name)};
        }
        start = star + 1;
    }
    return {};
}

std::unique_ptr<FollowLearner> FollowLearner::attach(engine::Engine& engine,
                                                     audio::FollowRecorder& recorder) {
    // The hook keeps a bare pointer, so the caller must hold the returned learner for as long as
    // the engine may run its hooks. RunLog::attach has the same rule.
    std::unique_ptr<FollowLearner> learner(new FollowLearner(engine, recorder));
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [l = learner.get()] { l->onFrame(); });
    return learner;
}

std::vector<std::string> FollowLearner::askedKeys() const {
    // The first source that gives keys wins, so a halted note goes before a falling bubble.
    for (const AskedKeys asked : {&haltedKeys, &bubbleKeys}) {
        if (std::vector<std::string> keys = asked(engine_); !keys.empty()) {
            return keys;
        }
    }
    return {};
}

void FollowLearner::onFrame() {
    std::vector<std::string> keys = askedKeys();
    const double now = engine_.time().unscaledTime;
    if (keys.empty()) {
        // Forgetting the last keys lets the same note be struck at once when it is asked again
        // after a pause.
        struck_.clear();
        return;
    }
    // Changed keys are struck without delay, the same keys only after the wait: struck at 10.0 s,
    // they are left alone at 11.4 s and struck again at 11.5 s.
    if (keys == struck_ && now - struckAt_ < kStrikeAgainAfter) {
        return;
    }
    recorder_.play(keys);
    struck_ = std::move(keys);
    struckAt_ = now;
}

std::unique_ptr<RunLog> RunLog::attach(engine::Engine& engine, std::FILE* out) {
    std::unique_ptr<RunLog> log(new RunLog(engine, out));
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [l = log.get()] { l->onFrame(); });
    return log;
}

// Judges are noted before the totals are read, so a note first seen in this frame can already lend
// its names to an answer printed in it.
void RunLog::onFrame() {
    noteJudges();
    printJudged();
    printBubbles();
    printResult();
    printRhythmResult();
}

void RunLog::noteJudges() {
    for (auto* judge : engine_.findObjectsOfType<BaseNoteCollisionFlow>()) {
        if (!judge->isIn) {
            continue;
        }
        // The names are copied into the entry, which therefore does not need the judge to live
        // until its answer is counted. The search keeps a judge that stays in for many frames from
        // being queued again while its entry waits.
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
    // With ten answers in the window and the total going from 12 to 14, count is 2 and the loop
    // reads entries 8 and 9. The min keeps that index from dropping below zero when the window is
    // shorter than the rise.
    const int count = song ? judged - judged_
                           : std::min(judged - judged_, static_cast<int>(flow.successQueue.size()));
    // Used by the Song mode: going from 5 right and 3 wrong to 6 and 4 gives a count of 2 and a
    // newRight of 1, so one right line is followed by one wrong line.
    const int newRight = flow.studyRightNote - right_;
    for (int i = 0; i < count; ++i) {
        const bool right =
            song ? i < newRight : flow.successQueue[flow.successQueue.size() - count + i] == 1;
        std::string names = "?";
        // Answers take names from the front of the queue, which matches them only while notes are
        // judged in the order they reached the line. With nothing queued the line shows "?".
        if (!entered_.empty()) {
            names = entered_.front().names;
            entered_.pop_front();
        }
        std::fprintf(out_, "note %.2f s %s %s %s\n", engine_.time().unscaledTime,
                     song                                          ? "song"
                     : CommonParams::RunModel == ModelName::Course ? "course"
                     : flow.isStudyBool                            ? "study"
                                                                   : "exam",
                     right ? "right" : "wrong", names.c_str());
    }
    judged_ = judged;
    right_ = flow.studyRightNote;
    std::fflush(out_);
}

void RunLog::printBubbles() {
    const SingleModel& model = SingleModel::Instance();
    // A drop in either count resets both, and the loops below then print what the new drill has
    // counted so far.
    if (model.rightNumber < bubblesRight_ || model.errorNumber < bubblesWrong_) {
        bubblesRight_ = bubblesWrong_ = 0;  // a new drill counts from zero
    }
    const double now = engine_.time().unscaledTime;
    for (; bubblesRight_ < model.rightNumber; ++bubblesRight_) {
        std::fprintf(out_, "note %.2f s single right %s\n", now, model.destroyNoteLast.c_str());
    }
    for (; bubblesWrong_ < model.errorNumber; ++bubblesWrong_) {
        std::fprintf(out_, "note %.2f s single wrong\n", now);
    }
    std::fflush(out_);
}

void RunLog::printResult() {
    const auto popups = engine_.findObjectsOfType<BaseLevelUpPopupController>();
    // Prints only on the change from no popup to an open one. The flag stays set while a popup is
    // there and clears once none is left, which makes the next popup a new result.
    if (popups.empty() || popupShown_) {
        popupShown_ = !popups.empty();
        return;
    }
    popupShown_ = true;
    const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    // The mode decides which figures are printed: Song adds the score, Single takes its counts
    // from SingleModel instead of the flow, and a mode not tested here falls through to the exam
    // line with its pass mark.
    if (CommonParams::RunModel == ModelName::Song) {
        std::fprintf(out_, "result %.2f s: \"%s\", accuracy %.2f%%, score %d, %d right, %d wrong\n",
                     engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
                     flow.testRealAccuracy, flow.levelFinalScore, flow.studyRightNote,
                     flow.studyErrorNote);
        std::fflush(out_);
        return;
    }
    if (CommonParams::RunModel == ModelName::Single) {
        const SingleModel& model = SingleModel::Instance();
        std::fprintf(out_, "result %.2f s: \"%s\", %d right, %d wrong\n",
                     engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
                     model.rightNumber, model.errorNumber);
        std::fflush(out_);
        return;
    }
    if (CommonParams::RunModel == ModelName::Course) {
        std::fprintf(out_, "result %.2f s: \"%s\", accuracy %.2f%%, %d right, %d wrong\n",
                     engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
                     flow.testRealAccuracy, flow.studyRightNote, flow.studyErrorNote);
        std::fflush(out_);
        return;
    }
    std::fprintf(
        out_, "result %.2f s: \"%s\", exam accuracy %.0f%% (to pass: %.0f%%), %d right, %d wrong\n",
        engine_.time().unscaledTime, textOf(popups.front()->headlineText).c_str(),
        flow.testRealAccuracy, flow.testAccuracy, flow.studyRightNote, flow.studyErrorNote);
    std::fflush(out_);
}

void RunLog::printRhythmResult() {
    // The printed run number belongs to one controller, so it goes back to zero when another is
    // taken up.
    if (!rhythm_) {
        const auto controllers = engine_.findObjectsOfType<RhythmController>();
        if (controllers.empty()) {
            return;
        }
        rhythm_ = controllers.front();
        rhythmRunsPrinted_ = 0;
    }
    const RhythmController* rhythm = rhythm_.get();
    const auto& run = rhythm->LastRun();
    // LastRun may be empty, and it stays the same over many frames, so its number tells whether it
    // was printed. As the count starts at 0, a run numbered 0 would pass for printed.
    if (!run || run->number == rhythmRunsPrinted_) {
        return;
    }
    rhythmRunsPrinted_ = run->number;
    std::fprintf(out_, "result %.2f s: rhythm score %d, %d right, %d wrong\n",
                 engine_.time().unscaledTime, run->score, run->right, run->error);
    std::fflush(out_);
}

}  // namespace app
