/*
 * Builds the practice scene used by the judge tests from a list of note columns. Build sets up the
 * shared templates and collision layers, then the judge line, hit effect, combo counter and result
 * popup, and finally a staff whose heads are drawn by the real note views. StaffScroller carries
 * all heads towards the line while CommonParams::isMoveBool holds. Judges report to the counters
 * in BaseCommonParamsFlow, and RunEnd watches these to open the popup.
 */
#include "tests/practice/PracticeStaffScene.h"

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/BaseNoteViewFlow.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/LevelUpPopupOwner.h"
#include "score/LevelUpPopupStaveController.h"
#include "score/NoteNameMatcher.h"
#include "score/ScoreComboController.h"
#include "score/ScoreTemplates.h"

namespace practice_staff {

namespace {

// Moves the staff left in fixed steps while the score scrolls, as the modes' beat clock does.
class StaffScroller : public engine::Component {
  public:
    // One beat per second unless Build sets another tempo.
    float pixelsPerSecond = kPixelsPerBeat;

  protected:
    void fixedUpdate() override {
        // A halt leaves the staff exactly where it is, so the head stays at the line until the
        // flag is raised again.
        if (!CommonParams::Instance().isMoveBool)
            return;
        engine::Vec3 p = transform().localPosition();
        p.x -= pixelsPerSecond * engine().time().fixedDeltaTime;
        transform().setLocalPosition(p);
    }
};

// A quarter note of one staff, named and placed as the generators leave it; a name list of
// several notes makes a chord on the first.
std::shared_ptr<Note> MakeNote(const std::string& names, bool treble) {
    // Stays null when the text holds no names, and AddHead relies on that.
    std::shared_ptr<Note> first;
    for (const std::string& name : NoteNameMatcher::SplitNames(names)) {
        // The first character is the step and the last the octave; a third one in between is the
        // accidental. "F#4" becomes step F, octave 4, sharp, and "Bb3" becomes step B, octave 3,
        // flat.
        auto note = std::make_shared<Note>(name.substr(0, 1), name.substr(name.size() - 1));
        note->IsTreble(treble);
        if (name.size() == 3)
            note->SetAccidental(name[1] == '#' ? "sharp" : "flat");
        // The shift is measured from the staff's middle line, B4 in treble and D3 in bass. It must
        // be set before the stem direction, which is read from its sign.
        SymbolNoteUtil::Instance().SetShift(*note, treble ? "B" : "D", treble ? "4" : "3");
        note->SetUpOrDown(note->GetShift() < 0);
        note->SetDuration(1.f);
        note->SetType("quarter");
        note->StepOctaveAccidentalValue(name);
        if (!first) {
            first = note;
        } else {
            // The first note stands for the whole chord and lists just the others, so "C4|E4|G4"
            // gives C4 with two notes in its list.
            first->GetChordList().push_back(note);
            first->SetHasChord(true);
        }
    }
    return first;
}

// Stands in for a mode's controller at the end of the score: once every head has been judged
// it writes the run's accuracy and opens the Stave result popup placed under it.
class RunEnd : public engine::Component, public LevelUpPopupOwner {
  public:
    int heads = 0;
    int restarts = 0;
    int nextLevels = 0;
    void RestartPractice() override { ++restarts; }
    void rightButton() override { ++nextLevels; }

  protected:
    void update() override {
        BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
        const int judged = flow.studyRightNote + flow.studyErrorNote;
        engine::Transform* popup = transform().find("LevelUpPopup");
        // Waits until the verdicts reach the number of heads, and acts once. Requiring at least
        // one head also keeps the division below from being 0 / 0.
        if (ended_ || heads == 0 || judged < heads || !popup)
            return;
        ended_ = true;
        // Two right out of three: 0.66667 x 100, rounded to two decimals, is 66.67. It is written
        // before the popup is activated so that the popup finds the final value.
        flow.testRealAccuracy = NumberText::RoundHalfAwayFromZero(
            static_cast<float>(flow.studyRightNote) / static_cast<float>(judged) * 100, 2);
        popup->gameObject().setActive(true);
    }

  private:
    bool ended_ = false;
};

void AddResultPopup(engine::Engine& e, engine::GameObject& canvas, int heads) {
    engine::GameObject& controller = e.create("Controller", &canvas.transform());
    controller.addComponent<RunEnd>().heads = heads;
    // The popup has to be a direct child of the controller under this very name, since RunEnd
    // looks it up there on each update.
    engine::GameObject& popup = e.create("LevelUpPopup", &controller.transform());
    popup.setActive(false);
    auto& p = popup.addComponent<LevelUpPopupStaveController>();
    // Each part gets a Text, whether or not it shows words; the stars also need an Image.
    const auto part = [&](const char* name, bool image = false) {
        engine::GameObject& o = e.create(name, &popup.transform());
        o.addComponent<ui::Text>();
        if (image)
            o.addComponent<ui::Image>();
        return o.handle();
    };
    p.headlineText = part("Headline");
    p.star1 = part("Star1", true);
    p.star2 = part("Star2", true);
    p.star3 = part("Star3", true);
    p.SuccessText = part("Success");
    p.StudyTimeText = part("StudyTime");
    p.ExamNotPass = part("ExamNotPass");
    p.nextButtonText = part("NextText");
    p.currentLevel = "1";
}

void AddHead(engine::Engine& e, engine::Transform& staff, int column, float x, bool treble,
             const Column& place) {
    const std::string& names = treble ? place.treble : place.bass;
    engine::GameObject& container = e.create(HeadPath(column, treble), &staff);
    // Both staves of a column share the same x, so their heads reach the line together.
    container.transform().setLocalPosition({x, treble ? 130.f : -130.f, 0});
    auto note = MakeNote(names, treble);
    if (!note)
        return;
    note->Index(column);
    SymbolView::Create<BaseNoteViewFlow>(note, 200, kUnit, &container);
    // Cleared after the view has handed over the names: the head is still drawn as usual, but its
    // judge has nothing to match.
    if (treble && place.blankTrebleJudge)
        if (auto* judge = container.getComponentInChildren<BaseNoteCollisionFlow>(true))
            judge->octaveStep.clear();
}

void Build(engine::Engine& e, const std::vector<Column>& score, float beatsPerMinute) {
    // Unit, templates and shared settings come first because the note views created further down
    // draw with them.
    ParamsGetter::Instance().SetUnit(kUnit);
    ScoreTemplates::Register(e);
    ScoreTemplates::SetShared(CommonParams::Instance());
    e.physics().resetLayerCollisions();
    // Turns off every pairing of the note layer except the one with the line, so neighbouring
    // heads do not touch each other.
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer)
        e.physics().setLayerCollision(kNoteLayer, layer, layer == kLineLayer);

    engine::GameObject& canvas = e.create("Canvas");
    canvas.addComponent<ui::Canvas>();

    engine::GameObject& line = e.create(BaseNoteCollisionFlow::kFightLine);
    line.setLayer(kLineLayer);
    // With no position set, the line stands at x 0. Its height of 2000 covers both staves, which
    // lie 130 above and below.
    line.addComponent<engine::BoxCollider2D>().size = {10, 2000};

    engine::GameObject& effect = e.create(BaseNoteCollisionFlow::kHitEffect);
    effect.addComponent<engine::ParticleSystem>();
    effect.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    e.create("Sparq", &effect.transform()).addComponent<engine::ParticleSystem>();

    engine::GameObject& combo = e.create("Combo", &canvas.transform());
    auto& controller = combo.addComponent<ScoreComboController>();
    auto& scoreText = e.create("ScoreText", &combo.transform()).addComponent<ui::Text>();
    auto& comboText = e.create("ComboText", &combo.transform()).addComponent<ui::Text>();
    auto& comboImg = e.create("ComboImg", &combo.transform()).addComponent<ui::Image>();
    controller.scoreText = scoreText.handle<ui::Text>();
    controller.comboText = comboText.handle<ui::Text>();
    controller.comboImg = comboImg.handle<ui::Image>();

    // Counts one per staff with names, so {0, "C5", "C3"} gives 2 and a chord gives 1. A head with
    // a blanked judge counts too; as long as it gets no verdict, the popup stays closed.
    int heads = 0;
    for (const Column& place : score)
        heads += !place.treble.empty() + !place.bass.empty();
    AddResultPopup(e, canvas, heads);

    engine::GameObject& staff = e.create("Staff");
    // At 60 beats per minute this is 200 px per second, at 120 it is 400.
    staff.addComponent<StaffScroller>().pixelsPerSecond = kPixelsPerBeat * beatsPerMinute / 60;
    for (size_t i = 0; i < score.size(); ++i) {
        // A head on beat 2 starts at 300 + 400 = 700, which is 3.5 s from x 0 at 60 beats per
        // minute.
        const float x = 300 + kPixelsPerBeat * score[i].beat;
        if (!score[i].treble.empty())
            AddHead(e, staff.transform(), static_cast<int>(i), x, true, score[i]);
        if (!score[i].bass.empty())
            AddHead(e, staff.transform(), static_cast<int>(i), x, false, score[i]);
    }
}

}  // namespace

void Register(engine::Engine& engine, std::vector<Column> score, float beatsPerMinute) {
    // The builder owns the score and passes it on as const, so the scene can be loaded repeatedly
    // with the same content.
    engine.registerScene(kScene, [score = std::move(score), beatsPerMinute](engine::Engine& e) {
        Build(e, score, beatsPerMinute);
    });
}

// Used both to name the containers and to look them up, so scene and tests cannot drift apart:
// column 0 gives "Note0T" and "Note0B".
std::string HeadPath(int column, bool treble) {
    return "Note" + std::to_string(column) + (treble ? "T" : "B");
}

}  // namespace practice_staff
