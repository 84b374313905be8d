#pragma once

#include <memory>

#include "score/BaseMeasureViewFlow.h"

// A measure of the Chord staff, its chords drawn as Chord notes.
class MeasureViewChord : public BaseMeasureViewFlow {
  public:
    using BaseMeasureViewFlow::BaseMeasureViewFlow;

    std::unique_ptr<BaseNoteViewFlow> createNoteView(std::shared_ptr<Symbol> symbol, int width,
                                                     int start,
                                                     engine::GameObject* parentObject) override;
};
