#include "Chord/NoteCollisionChord.h"

#include "Chord/CommonParamsChord.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr int kButtons = 1;

}  // namespace

void NoteCollisionChord::start() {
    commonParamsChord = &CommonParamsChord::Instance();
    BaseNoteCollisionFlow::start();
}

engine::GameObject* NoteCollisionChord::labelObject() const {
    const engine::Transform* container = transform().parent();
    if (!container) {
        return nullptr;
    }
    for (engine::Transform* child : container->children()) {
        if (child->gameObject().name() == kLabelName) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

void NoteCollisionChord::onTriggerEnter(engine::Collider2D& other) {
    // A chord of the same notes as the one before needs no fresh onset here: the onset
    // detector alone decides when something new was played.
    errorTimer = 0;
    CommonParams& common = CommonParams::Instance();
    if (engine::GameObject* label = labelObject()) {
        if (auto* text = label->getComponent<ui::Text>()) {
            CommonParams::HIT_CHORD_NAME = text->text;
        }
    }
    common.PitchDetectionResultQueue.Clear();
    if (other.gameObject().name() == kFightLine) {
        isIn = true;
        stopLocation = other.closestPoint({transform().position().x, transform().position().y}).x;
    }
}

void NoteCollisionChord::onTriggerExit(engine::Collider2D&) {
    CommonParams::Instance().PitchDetectionResultQueue.Clear();
    // A chord that leaves the line without its name tapped (the developer hook lets it pass)
    // still heads the queue of names; it goes, so that the next tap is compared with the
    // chord that comes next.
    std::deque<std::string>& queue = commonParamsChord->chordQueue;
    if (commonParamsChord->ChordPitchType() == kButtons && !nameTapped_ && !queue.empty()) {
        queue.pop_front();
    }
    BaseCommonParamsFlow::Instance().AddAnswer(errorOrRight());
    isIn = false;
}

bool NoteCollisionChord::errorOrRight() {
    if (!isIn && errorTimer < kRightWithin && commonParamsChord->ClickRight()) {
        return true;
    }
    commonParamsChord->ClickRight(true);
    return false;
}

bool NoteCollisionChord::Validation() {
    return commonParamsChord->ChordPitchType() == kButtons ? validateTapped() : validateHeard();
}

bool NoteCollisionChord::validateTapped() {
    if (realSolFaName != commonParamsChord->currentRightOption) {
        return false;
    }
    commonParamsChord->currentRightOption.clear();
    if (!commonParamsChord->chordQueue.empty()) {
        commonParamsChord->chordQueue.pop_front();
    }
    nameTapped_ = true;
    if (!BaseCommonParamsFlow::Instance().isStudyBool) {
        EventManager::TriggerEvent(EventType::RightNoteSingle);
    }
    return true;
}

bool NoteCollisionChord::validateHeard() {
    CommonParams& common = CommonParams::Instance();
    // Nothing is heard while the detector is off (before an exam's count-down has run, or
    // after the run ended).
    if (!common.pianoPickBool) {
        return false;
    }
    runCount += 1;
    if (runCount > executeNum) {
        names() = NoteNameMatcher(octaveStep);
        runCount = 1;
    }
    std::optional<PitchDetectionResult> last;
    while (auto result = common.PitchDetectionResultQueue.TryDequeue()) {
        last = std::move(result);
    }
    if (!last || !names().Match({*last})) {
        return false;
    }
    common.PitchDetectionResultQueue.Clear();
    return true;
}

bool NoteCollisionChord::IsShowKeyBoar() {
    return BaseNoteCollisionFlow::IsShowKeyBoar() &&
           commonParamsChord->ChordPitchType() != kButtons;
}

void NoteCollisionChord::SubclassesImpl() {
    if (waitTimer < kLabelAfter) {
        return;
    }
    if (engine::GameObject* label = labelObject()) {
        label->setActive(true);
    }
}
