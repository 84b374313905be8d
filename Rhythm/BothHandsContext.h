#pragma once

#include <memory>
#include <vector>

#include "Rhythm/RhythmModel.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/engine/Ref.h"

namespace audio {
class SoundPool;
}
namespace engine {
class GameObject;
}
class BothHandsController;

// Makes the hand controllers of the hands mode and forwards every operation to them, so that
// the mode controller never needs to know how many hands play. Lives for the whole run of
// the app; the controllers belong to the scene that made them.
class BothHandsContext : public BaseSingletonManager<BothHandsContext> {
  public:
    RhythmModel::HandsModel model = RhythmModel::HandsModel::None;
    engine::Ref<BothHandsController> rightController;
    engine::Ref<BothHandsController> leftController;

    // Adds the controllers of handsModel to canvas (the right one first).
    void NewModel(RhythmModel::HandsModel handsModel, engine::GameObject& canvas);
    void AddRightSymbolList(const std::shared_ptr<Symbol>& symbol);
    void AddLeftSymbolList(const std::shared_ptr<Symbol>& symbol);
    void ClearSymbolList();
    void ClearLineTimeListAndPlayLenghtList();
    void ReductionButtionColor();
    void SymbolToDurationContext(float oneBeatDuration);
    void MoveRhythmClickArea(bool bo);
    void MoveTimeLineBoxAnimator(bool bo);
    void Audition();
    void DrawTimeLineTemplates();
    void BeatEnd(float oneBeatDuration);
    // Right and wrong taps of the mode: both hands together in the both-hands mode.
    int RightNumbe() const;
    int ErrorNumber() const;

    // The pool the mode's short sounds play through, set by the scene that owns it; a
    // sound played without one is silent.
    void SetSoundPool(audio::SoundPool* pool) { soundPool_ = pool; }
    // The scene that set `pool` is going; a later scene's pool stays.
    void ReleaseSoundPool(const audio::SoundPool* pool) {
        if (soundPool_ == pool) {
            soundPool_ = nullptr;
        }
    }
    void PlaySound(int soundId) const;
    const audio::SoundPool* SoundPool() const { return soundPool_; }

  private:
    friend class BaseSingletonManager<BothHandsContext>;
    BothHandsContext() = default;

    // The live controllers of the mode, the right one first.
    std::vector<std::shared_ptr<BothHandsController>> controllers() const;

    audio::SoundPool* soundPool_ = nullptr;
};
