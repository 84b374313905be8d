#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rhythm/RhythmModel.h"
#include "Rhythm/RhythmView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "score/DrawSymbol/Symbol.h"

// The colours a pad shows: plain, and while it sounds.
struct PadColors {
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color pressedColor = engine::Color::rgb(0x83D4E9);
};

// One hand of the Rhythm mode: its rhythm from the staff, its taps during a run, its pad and
// its timeline, on which the expected and the learner's taps are marked when the run ends.
class BothHandsController : public engine::Component {
  public:
    static constexpr engine::Color kPressedColor{131 / 255.f, 212 / 255.f, 233 / 255.f, 1};

    RhythmModel::HandsModel model = RhythmModel::HandsModel::None;
    SymbolList symbolList;
    // Audition onsets: seconds from the exercise start to each note, to two decimals.
    std::vector<float> playDurationList;
    // Expected taps: x of each note on the timeline.
    std::vector<float> playLenghtList;
    // The learner's taps: tap clock values in seconds.
    std::vector<float> lineTimeList;
    PadColors originalColor;
    float rightNumber = 0;
    float errorNumber = 0;
    RhythmView::HandWidgets widgets;
    // Sound pool id of the hand's audition note.
    int auditionAudioSourceAndroid = 0;

    // Records a tap at the tap clock and plays the tap sound.
    void AddLineTime(float lineTime);
    void MoveRhythmClickArea(bool bo);
    virtual void MoveTimeLineBoxAnimator(bool) {}
    void ReductionButtionColor();
    void SymbolToDuration(float oneBeatDuration);
    // Plays the notes whose onsets the audition clock has reached.
    void Audition();
    void DrawTimeLineTemplates();
    void BeatEnd(float oneBeatDuration);
    // Lights the pad for a moment, as a note of the hand sounds or is tapped.
    void Flash();

  protected:
    void start() override;
    // Takes the hand's widgets and sound from the scene's RhythmView.
    void takeWidgets(const RhythmView::HandWidgets& hand, int auditionSound);
    // Slides the timeline box into view (to its place for the hands mode) or away.
    void slideTimeLineBox(bool bo);

  private:
    void applyColors();
    float timeLineWidth() const;
    void mark(const std::string& templateName, engine::GameObject& parent, engine::Vec2 at);

    std::string pHit_;
    std::string cHit_;
    std::string redCHit_;
    // The next audition onset that has not sounded.
    std::size_t nextOnset_ = 0;
};

// The right hand: the upper staff and the right pad.
class RightController : public BothHandsController {
  public:
    void MoveTimeLineBoxAnimator(bool bo) override;

  protected:
    void awake() override;
};

// The left hand: the lower staff and the left pad.
class LeftController : public BothHandsController {
  public:
    void MoveTimeLineBoxAnimator(bool bo) override;

  protected:
    void awake() override;
};
