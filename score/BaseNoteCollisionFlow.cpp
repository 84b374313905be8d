/*
 * Judges one note head from its arrival at the judge line until it leaves. Entering the line arms
 * isIn, fixedUpdate() then tests the detected pitches on each physics step while isIn holds, and
 * leaving the line books the result. The judges of the two staves work together through
 * CommonParams: each sets its own pass flag there, and the score moves on when both are set.
 * Subclasses can change the matching, the hint, the effect and the verdict through the virtual
 * methods.
 */
#include "score/BaseNoteCollisionFlow.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseTestControllerScript.h"

namespace {

// Drops z, since the 2D colliders take points in the plane.
engine::Vec2 Flat(engine::Vec3 p) {
    return {p.x, p.y};
}

}  // namespace

void BaseNoteCollisionFlow::start() {
    // octaveStep has to be set before start() runs, because the matcher is built from it here and
    // not again in this class.
    names_ = NoteNameMatcher(octaveStep);
    if (auto* glyph = gameObject().getComponent<ui::Text>())
        t_ = glyph->handle<ui::Text>();
    // Without the effect object the handles stay empty; the judging itself goes on, and
    // playStaveHitPS() returns early.
    if (engine::GameObject* effect = engine().find(kHitEffect)) {
        staveHitPS_ = effect->handle();
        if (auto* ps = effect->getComponent<engine::ParticleSystem>())
            ps_ = ps->handle<engine::ParticleSystem>();
        if (auto* source = effect->getComponent<audio::AudioSourceComponent>())
            source_ = source->handle<audio::AudioSourceComponent>();
        std::vector<engine::ParticleSystem*> children;
        // The search can also return the effect's own particle system. ps_ already holds that one,
        // so the object test below leaves it out of the child effects.
        effect->getComponentsInChildren(children, true);
        for (auto* child : children)
            if (&child->gameObject() != effect)
                sparqEffects_.push_back(child->handle<engine::ParticleSystem>());
    }
    startRoutine(CollectChordGlyphs());
}

// The glyphs are the clones found among the children of this head's parent, this head included if
// it bears the clone's name. Without a parent the list stays empty.
engine::Routine BaseNoteCollisionFlow::CollectChordGlyphs() {
    co_await engine::NextFrame{};
    const engine::Transform* container = transform().parent();
    if (!container)
        co_return;
    for (engine::Transform* child : container->children())
        if (child->gameObject().name() == kGlyphClone)
            chordScenobList.push_back(child->gameObject().handle());
}

void BaseNoteCollisionFlow::onTriggerEnter(engine::Collider2D& other) {
    CommonParams& common = CommonParams::Instance();
    errorTimer = 0;
    // The comparison has to come before the list is stored below, or the head would be compared
    // with its own names.
    const bool repeat = NoteNameMatcher::IsRepeat(
        names_.missing(), isTreble ? common.LastHighNoteList : common.LastLowNoteList);
    (isTreble ? common.IsHighNoteRepeat : common.IsLowNoteRepeat) = repeat;
    (isTreble ? common.LastHighNoteList : common.LastLowNoteList) = names_.missing();
    // A note that repeats the last pitches of either staff waits for a fresh onset.
    CommonParams::IS_NEW_PITCH = !(common.IsHighNoteRepeat || common.IsLowNoteRepeat);
    // Drops pitches detected before the head arrived, so that they can't answer it.
    common.PitchDetectionResultQueue.Clear();
    if (other.gameObject().name() == kFightLine) {
        isIn = true;
        // Reference for the halt in onTriggerStay(), which measures how far the contact point has
        // moved left since entry.
        stopLocation = other.closestPoint(Flat(transform().position())).x;
    }
}

void BaseNoteCollisionFlow::onTriggerStay(engine::Collider2D& other) {
    const float p = other.closestPoint(Flat(transform().position())).x;
    // With an entry at x = 1.00 the score halts once the contact point is left of 0.96. An
    // answered head has isCheckPassNoteBool set and no longer halts it.
    if (p < stopLocation - kHaltPast && !isCheckPassNoteBool) {
        CommonParams& common = CommonParams::Instance();
        common.isMoveBool = false;
        waitTimer = 0;
        (isTreble ? common.isUpPass : common.isDownPass) = false;
    }
}

void BaseNoteCollisionFlow::fixedUpdate() {
    if (!isIn)
        return;
    CommonParams& common = CommonParams::Instance();
    const float step = engine().time().fixedDeltaTime;
    // Only time spent halted counts against the player, so a head answered before the halt keeps
    // an errorTimer of 0.
    if (!common.isMoveBool)
        errorTimer += step;
    bool pass = false;
    if (common.pianoPickBool) {
        if (!common.isMoveBool && waitTimer > -1)
            waitTimer += step;
        if (IsShowKeyBoar()) {
            EventManager::TriggerEvent(EventType::ShowKeyBoard88, octaveStep);
            // -1 parks the timer: the test above no longer advances it, and IsShowKeyBoar() stays
            // false until a halt sets it back to 0.
            waitTimer = -1;
        }
        pass = Validation() && CommonParams::IS_NEW_PITCH;
    } else {
        pass = Validation();
    }
    // Runs before Answer(), so a subclass still finds isIn set on the step that answers the head.
    SubclassesImpl();
    pass = pass || TestHookPasses();
    if (pass)
        Answer();
}

// Ends the judging of this head: the cleared isIn stops the polling in fixedUpdate() and later
// tells errorOrRight() that the head was answered. If the treble head is answered first, only
// isUpPass is set and a halted score stands until the bass judge sets isDownPass.
void BaseNoteCollisionFlow::Answer() {
    invoke("playStaveHitPS", 0.02f, [this] { playStaveHitPS(); });
    EventManager::TriggerEvent(EventType::HiddenKeyBoard88, octaveStep);
    isCheckPassNoteBool = true;
    CommonParams& common = CommonParams::Instance();
    (isTreble ? common.isUpPass : common.isDownPass) = true;
    if (common.isUpPass && common.isDownPass)
        common.isMoveBool = true;
    isIn = false;
}

bool BaseNoteCollisionFlow::TestHookPasses() const {
    const engine::GameObject* canvas = engine().find("Canvas");
    const auto* hook = canvas ? canvas->getComponent<BaseTestControllerScript>() : nullptr;
    return hook && hook->isPass;
}

bool BaseNoteCollisionFlow::Validation() {
    auto& queue = CommonParams::Instance().PitchDetectionResultQueue;
    // Matching works on a copy; the queue is emptied only after a full match, so an incomplete
    // chord leaves its results there for the next step.
    const std::vector<PitchDetectionResult> results = queue.Copy();
    if (results.empty() || !names_.Match(results))
        return false;
    queue.Clear();
    return true;
}

bool BaseNoteCollisionFlow::IsShowKeyBoar() {
    return waitTimer >= kHintAfter;
}

bool BaseNoteCollisionFlow::errorOrRight() {
    // An isIn that is still set means the head was never answered. An answer after 0.9 s of halt
    // counts as right, one after 1.2 s as wrong.
    return !isIn && errorTimer < kRightWithin;
}

void BaseNoteCollisionFlow::onTriggerExit(engine::Collider2D&) {
    // The verdict reads isIn, so it must be taken before the flag is cleared.
    BaseCommonParamsFlow::Instance().AddAnswer(errorOrRight());
    isIn = false;
}

void BaseNoteCollisionFlow::playStaveHitPS() {
    auto effect = staveHitPS_.lock();
    auto ps = ps_.lock();
    // Returning here also skips the sound and both events below.
    if (!effect || !ps)
        return;
    if (!effect->activeSelf())
        effect->setActive(true);
    ps->play();
    if (auto source = source_.lock())
        source->play();
    const bool piano = CommonParams::Instance().pianoPickBool;
    if (!CacheUserParameter::Instance().GetChordTooltip() && piano)
        EventManager::TriggerEvent(EventType::ShowPitchChordName);
    if (!BaseCommonParamsFlow::Instance().isStudyBool && piano)
        EventManager::TriggerEvent(EventType::RightNoteSingle);
    // The child effects start again from their beginning with each hit.
    for (auto& weak : sparqEffects_)
        if (auto sparq = weak.lock()) {
            sparq->stop(true);
            sparq->play();
        }
}
