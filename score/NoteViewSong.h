#pragma once

#include <memory>

#include "score/BaseNoteViewFlow.h"

class BaseNoteCollisionFlow;

// A note of a whole-score staff: no finger number and no sol-fa name, and a head that carries
// the judge its mode makes.
class NoteViewSong : public BaseNoteViewFlow {
  public:
    // Adds the mode's judge to a head glyph.
    using JudgeFactory = BaseNoteCollisionFlow* (*)(engine::GameObject& head);

    NoteViewSong(std::shared_ptr<Symbol> symbol, int width, int start,
                 engine::GameObject* parentObject, JudgeFactory judge);

    void DrawFingerings(const Note& note, float x, float y) override;
    void DrawSoLaName(const std::string& soLaName, float x, float y) override;

  protected:
    BaseNoteCollisionFlow* symbolAddScript(engine::GameObject& symbolObject) override;

  private:
    JudgeFactory judge_;
};
