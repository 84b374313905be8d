#pragma once

#include "score/BaseNoteCollisionFlow.h"
#include "score/SongGlyphEffect.h"

namespace engine {
class GameObject;
}

// The Song mode's note judge. A note counts right when it was played before the score halted
// at it or within 0.8 s of the halt, or, after a drag or loop move in practice mode, when it is
// the first note passed on its staff. Right notes carry the growing combo value into the
// model's per-note results. During an audition it plays the notes instead; on the song's final
// bar line it is the end-of-song trigger.
class NoteCollisionSong : public BaseNoteCollisionFlow {
  public:
    static constexpr float kSongRightWithin = 0.8f;

    // The judge of a head glyph or of the end line, as the Song measure view adds it.
    static BaseNoteCollisionFlow* AddTo(engine::GameObject& object);

    bool IsEndLine() const;

  protected:
    void SubclassesImpl() override;
    void playStaveHitPS() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

  private:
    void endAudition();
    void playAudition();
    void judge();
    void restore();
    engine::Routine fadeBack();

    SongGlyphEffect effect_;
};
