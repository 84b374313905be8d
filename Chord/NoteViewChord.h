#pragma once

#include <memory>
#include <string>

#include "score/BaseNoteViewFlow.h"

class CacheUserParameter;

// A chord of the Chord staff: no finger numbers, its name under it only while the chord hint
// switch is on, and a head that carries the chord judge.
class NoteViewChord : public BaseNoteViewFlow {
  public:
    NoteViewChord(std::shared_ptr<Symbol> symbol, int width, int start,
                  engine::GameObject* parentObject);

    void DrawFingerings(const Note& note, float x, float y) override;

    // The label without its inversion line: "C/E" of "C/E\n(一转)".
    static std::string JudgedName(std::string label);

  protected:
    BaseNoteCollisionFlow* symbolAddScript(engine::GameObject& symbolObject) override;
    void DrawSoLaNameSubImpl(engine::GameObject& fingerObject) override;

  private:
    CacheUserParameter* _cacheUserParameter;
};
