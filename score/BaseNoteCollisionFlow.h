#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "score/NoteNameMatcher.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace ui {
class Text;
}
namespace audio {
class AudioSourceComponent;
}

// The judge of one note head at the judge line ("FightLine"): halts the scrolling score when
// the head passes its entry point, waits until the detected pitches cover every name of the
// head, plays the hit effect, resumes the score once both staves are answered, and counts the
// note right or wrong when it leaves the line. A right note is answered within 1 s of the halt.
class BaseNoteCollisionFlow : public engine::Component {
  public:
    static constexpr const char* kFightLine = "FightLine";
    static constexpr const char* kHitEffect = "StaveHitPS";
    static constexpr const char* kGlyphClone = "SymbolMatrice(Clone)";
    static constexpr float kHaltPast = 0.04f;
    static constexpr float kHintAfter = 2.5f;
    static constexpr float kRightWithin = 1.0f;

    bool isIn = false;
    // The names the head stands for (the note's and its chord notes'), joined by "|".
    std::string octaveStep;
    int index = 0;
    bool isTreble = true;
    // Every glyph of the note's container, gathered one frame after the judge starts.
    std::vector<std::weak_ptr<engine::GameObject>> chordScenobList;
    bool isCheckPassNoteBool = false;
    float errorTimer = 0;
    float waitTimer = -1;
    float stopLocation = 0;

    int Index() const { return index; }
    // The names still missing.
    const std::vector<std::string>& octaveStepList() const { return names_.missing(); }

  protected:
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    // Crosses off the names found in the result queue; true (and the queue emptied) when none
    // is missing any more. Never true for a head without names or for an empty queue.
    virtual bool Validation();
    virtual bool IsShowKeyBoar();
    virtual void SubclassesImpl() {}
    virtual void playStaveHitPS();
    virtual bool errorOrRight();

    ui::Text* text() const { return t_.lock().get(); }
    NoteNameMatcher& names() { return names_; }

  private:
    engine::Routine CollectChordGlyphs();
    bool TestHookPasses() const;
    void Answer();

    NoteNameMatcher names_;
    std::weak_ptr<ui::Text> t_;
    std::weak_ptr<engine::GameObject> staveHitPS_;
    std::weak_ptr<audio::AudioSourceComponent> source_;
    std::weak_ptr<engine::ParticleSystem> ps_;
    std::vector<std::weak_ptr<engine::ParticleSystem>> sparqEffects_;
};
