/*
 * Runs one hand of the rhythm mode, from its symbols to the judged taps. SymbolToDuration turns
 * the symbols into onset times, which Audition plays against the shared clock;
 * DrawTimeLineTemplates turns the same symbols into x positions on the timeline. AddLineTime
 * collects the tap times during a run, and BeatEnd has TapJudge compare them with those positions,
 * so the timeline must be drawn first. The right and left classes differ in the widgets and the
 * audition sound they take from RhythmView when they awake.
 */
#include "Rhythm/BothHandsController.h"

#include <cmath>

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/TapJudge.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "score/DrawSymbol/Note.h"

namespace {

constexpr float kPadShowTime = 1;
constexpr float kPadHideTime = 1.5f;
constexpr float kPadHiddenY = -1000;
constexpr float kBoxHiddenY = -2000;
constexpr float kBoxSlideTime = 1;
constexpr float kFlashTime = 0.2f;
// Added to the measure and bar lines only. They are children of the box around the strip, while
// the tap marks are children of playHit and correctHitl and start at x 0.
constexpr float kLineOffset = 100;
constexpr float kExpectedMarkY = -45;
constexpr float kTapMarkY = 45;
// Slack in seconds for a clock that lands just under a rounded onset: an onset of 0.5 is already
// taken at a clock of 0.4996.
constexpr float kOnsetTolerance = 0.0005f;

}  // namespace

// The three marker names come from the view itself and not from the hand's widgets, as both hands
// share them.
void BothHandsController::takeWidgets(const RhythmView::HandWidgets& hand, int auditionSound) {
    widgets = hand;
    auditionAudioSourceAndroid = auditionSound;
    if (auto* view = engine().findObjectOfType<RhythmView>()) {
        pHit_ = view->pHit;
        cHit_ = view->cHit;
        redCHit_ = view->redCHit;
    }
}

// Switches on the parents of the pad and the box, not the two objects themselves. A widget that is
// missing or has no parent is passed over.
void BothHandsController::start() {
    for (const auto& widget : {widgets.rhythmClickArea, widgets.timeLineBox}) {
        if (auto* object = widget.get()) {
            if (engine::Transform* parent = object->transform().parent()) {
                parent->gameObject().setActive(true);
            }
        }
    }
}

// Taps are kept in the order they arrive and are not judged until BeatEnd.
void BothHandsController::AddLineTime(float lineTime) {
    lineTimeList.push_back(lineTime);
    BothHandsContext::Instance().PlaySound(RhythmModel::Instance().rhythmDrum2AudioFildId);
}

void BothHandsController::MoveRhythmClickArea(bool bo) {
    if (auto* pad = widgets.rhythmClickArea.get()) {
        // The latest slide wins over one still under way.
        engine().tweens().killAll(*pad);
        // The pad rises to y 0 in 1 second, or sinks to -1000 in 1.5 seconds.
        engine().tweens().moveLocal(pad->transform(), {0, bo ? 0 : kPadHiddenY, 0},
                                    bo ? kPadShowTime : kPadHideTime);
    }
}

void BothHandsController::slideTimeLineBox(bool bo) {
    auto* box = widgets.timeLineBox.get();
    if (!box) {
        return;
    }
    const float shownY = model == RhythmModel::HandsModel::Both ? widgets.timeLineShownYBoth
                                                                : widgets.timeLineShownY;
    // The x and z of the box are read back so that the slide changes its height alone.
    const engine::Vec3 at = box->transform().localPosition();
    engine().tweens().killAll(*box);
    engine().tweens().moveLocal(box->transform(), {at.x, bo ? shownY : kBoxHiddenY, at.z},
                                kBoxSlideTime);
}

// Paints normalColor and nothing else; pressedColor becomes visible only after Flash has copied it
// there.
void BothHandsController::applyColors() {
    if (auto* pad = widgets.rhythmClickArea.get()) {
        if (auto* image = pad->getComponent<ui::Image>()) {
            image->color = originalColor.normalColor;
        }
    }
}

// Sets both colours afresh because Flash overwrites normalColor, and clears the trigger that Flash
// set.
void BothHandsController::ReductionButtionColor() {
    originalColor.normalColor = engine::Color{1, 1, 1, 1};
    originalColor.pressedColor = kPressedColor;
    applyColors();
    if (auto* pad = widgets.rhythmClickArea.get()) {
        if (auto* animator = pad->getComponent<engine::Animator>()) {
            animator->resetTrigger("ButtonDown");
        }
    }
}

void BothHandsController::Flash() {
    originalColor.normalColor = originalColor.pressedColor;
    applyColors();
    if (auto* pad = widgets.rhythmClickArea.get()) {
        if (auto* animator = pad->getComponent<engine::Animator>()) {
            animator->setTrigger("ButtonDown");
        }
    }
    // The pad stays in the pressed colour until this delayed call, 0.2 seconds later, paints it
    // white again.
    invoke("ReductionButtionColor", kFlashTime, [this] { ReductionButtionColor(); });
}

void BothHandsController::SymbolToDuration(float oneBeatDuration) {
    playDurationList.clear();
    // Rewinds Audition to the first onset; otherwise a second audition would begin past the end of
    // the list and stay silent.
    nextOnset_ = 0;
    float s = 0;
    for (const auto& symbol : symbolList) {
        if (std::dynamic_pointer_cast<Note>(symbol)) {
            // Only the stored onset is rounded, not the running sum, so rounding errors do not add
            // up. Symbols that are not notes still move the sum on: with 0.5 seconds a beat, a
            // note, a rest and a note of one beat each give onsets 0 and 1.
            playDurationList.push_back(std::nearbyint(s * 100) / 100);
        }
        s += symbol->GetDuration() * oneBeatDuration;
    }
}

void BothHandsController::Audition() {
    // Every onset sounds once, in the first step whose clock has reached it, so that onsets
    // falling between two steps are heard too.
    const float clock = RhythmModel::Instance().auditionCountDownTimer;
    // Onsets reached in the same step share one sound and one flash: if the clock goes from 0.09
    // to 0.13, onsets 0.10 and 0.12 are heard as one.
    bool sounded = false;
    while (nextOnset_ < playDurationList.size() &&
           playDurationList[nextOnset_] <= clock + kOnsetTolerance) {
        nextOnset_ += 1;
        sounded = true;
    }
    if (!sounded) {
        return;
    }
    BothHandsContext::Instance().PlaySound(auditionAudioSourceAndroid);
    Flash();
}

float BothHandsController::timeLineWidth() const {
    auto* strip = widgets.timeLineHorizontal.get();
    return strip ? strip->transform().rectSize().x : 0;
}

void BothHandsController::mark(const std::string& templateName, engine::GameObject& parent,
                               engine::Vec2 at) {
    engine::GameObject* marker = engine().instantiate(templateName, &parent.transform());
    if (!marker) {
        return;
    }
    marker->transform().setLocalScale({1, 1, 1});
    marker->transform().setAnchoredPosition(at);
}

void BothHandsController::DrawTimeLineTemplates() {
    // Emptied before the widgets are checked, so an early return leaves no positions from an
    // earlier drawing for BeatEnd.
    playLenghtList.clear();
    auto* playHit = widgets.playHit.get();
    auto* correct = widgets.correctHitl.get();
    auto* strip = widgets.timeLineHorizontal.get();
    if (!playHit || !correct || !strip) {
        return;
    }
    engine::Transform* box = strip->transform().parent();
    if (!box) {
        return;
    }
    // The old markers are gathered first and destroyed afterwards, so that no child list is
    // changed while it is being walked.
    std::vector<engine::GameObject*> old;
    for (auto* parent : {playHit, correct}) {
        for (engine::Transform* child : parent->transform().children()) {
            old.push_back(&child->gameObject());
        }
    }
    for (engine::Transform* child : box->children()) {
        // The box also holds fixed children, the strip among them, so only objects with "Clone" in
        // their name are removed here. Under playHit and correctHitl everything goes.
        if (child->gameObject().name().find("Clone") != std::string::npos) {
            old.push_back(&child->gameObject());
        }
    }
    for (engine::GameObject* object : old) {
        engine().destroy(*object);
    }

    const float w = timeLineWidth();
    const int m = RhythmModel::Instance().drawMeasureNumber;
    // With a width of 800 and 2 measures, a measure is 400 wide: measure lines stand at 500 and
    // 900, bar lines at 200, 300, 400 and at 600, 700, 800.
    const float measure = w / static_cast<float>(m);
    for (int i = 0; i < m; ++i) {
        mark(widgets.timeLineVertical, box->gameObject(),
             {measure * static_cast<float>(i + 1) + kLineOffset, 0});
        for (int j = 1; j <= 3; ++j) {
            mark(widgets.barLineVertical, box->gameObject(),
                 {measure * static_cast<float>(i) + measure * 0.25f * static_cast<float>(j) +
                      kLineOffset,
                  0});
        }
    }
    // BeatEnd works out the same scale for the taps. The two must stay equal, or taps and expected
    // positions would no longer be comparable.
    const float perBeat = w / static_cast<float>(m * RhythmModel::kMeasureBeats);
    float x = 0;
    for (const auto& symbol : symbolList) {
        if (std::dynamic_pointer_cast<Note>(symbol)) {
            mark(pHit_, *playHit, {x, kExpectedMarkY});
            // Recorded even if the marker could not be made, so the judgement does not depend on
            // the drawing.
            playLenghtList.push_back(x);
        }
        x += perBeat * symbol->GetDuration();
    }
}

// Replaces the counts of the last run instead of adding to them, and sets them even when there is
// no widget to draw the tap marks on. Those marks stay until the next DrawTimeLineTemplates.
void BothHandsController::BeatEnd(float oneBeatDuration) {
    const int m = RhythmModel::Instance().drawMeasureNumber;
    const float perBeat = timeLineWidth() / static_cast<float>(m * RhythmModel::kMeasureBeats);
    const TapJudge::Judgement judgement =
        TapJudge::Judge(playLenghtList, lineTimeList, perBeat, oneBeatDuration);
    rightNumber = static_cast<float>(judgement.rightNumber);
    errorNumber = static_cast<float>(judgement.errorNumber);
    if (auto* correct = widgets.correctHitl.get()) {
        for (const TapJudge::Mark& tap : judgement.marks) {
            mark(tap.right ? cHit_ : redCHit_, *correct, {tap.x, kTapMarkY});
        }
    }
}

// Without a RhythmView in the scene the hand keeps empty widgets and sound id 0, and the methods
// that use them do nothing visible or audible.
void RightController::awake() {
    if (auto* view = engine().findObjectOfType<RhythmView>()) {
        takeWidgets(view->right, RhythmModel::Instance().rightAudioFildId);
    }
}

void RightController::MoveTimeLineBoxAnimator(bool bo) {
    slideTimeLineBox(bo);
}

void LeftController::awake() {
    if (auto* view = engine().findObjectOfType<RhythmView>()) {
        takeWidgets(view->left, RhythmModel::Instance().leftAudioFildId);
    }
}

void LeftController::MoveTimeLineBoxAnimator(bool bo) {
    slideTimeLineBox(bo);
}
