#pragma once

#include <memory>

#include "score/BaseNoteViewFlow.h"

class CacheUserParameter;

// A note of the Stave staff: its finger number and sol-fa name show only while the Stave
// hint switch is on.
class NoteViewStave : public BaseNoteViewFlow {
  public:
    NoteViewStave(std::shared_ptr<Symbol> symbol, int width, int start,
                  engine::GameObject* parentObject);

  protected:
    void DrawFingeringsSubImpl(engine::GameObject& fingerObject) override;
    void DrawSoLaNameSubImpl(engine::GameObject& fingerObject) override;

  private:
    CacheUserParameter* _cacheUserParameter;
};
