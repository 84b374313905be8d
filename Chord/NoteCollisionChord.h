#pragma once

#include <string>
#include <vector>

#include "score/BaseNoteCollisionFlow.h"

class CommonParamsChord;

// The judge of one chord at the judge line. With the chord-name buttons the chord is answered
// by a tap on its name; with a real instrument by hearing its three notes, which may arrive
// over several detections as long as they fall within one window of validation steps. A chord
// counts right when it was answered within 2 s of the halt and no wrong name was tapped for it.
class NoteCollisionChord : public BaseNoteCollisionFlow {
  public:
    // Validation steps after which notes heard for a chord must be heard again.
    static constexpr int executeNum = 61;
    static constexpr float kRightWithin = 2.0f;
    static constexpr float kLabelAfter = 4.0f;
    static constexpr const char* kLabelName = "FingerMatrice(Clone)";

    // The chord's label without the line that names its inversion ("C/E").
    std::string realSolFaName;

    int RunCount() const { return runCount; }

  protected:
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    bool Validation() override;
    bool IsShowKeyBoar() override;
    void SubclassesImpl() override;
    bool errorOrRight() override;

  private:
    bool validateHeard();
    bool validateTapped();
    engine::GameObject* labelObject() const;

    CommonParamsChord* commonParamsChord = nullptr;
    int runCount = 0;
    // This chord's name was tapped and has left the queue of names.
    bool nameTapped_ = false;
};
