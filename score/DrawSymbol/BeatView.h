#pragma once

#include <memory>
#include <string>
#include "score/DrawSymbol/ViewBuilder.h"

namespace engine {
class GameObject;
}
class Beat;

// Draws the time signature on both staves of a grand staff. Built first, then drawn by
// Init(); Create does both.
class BeatView : public ViewBuilder {
  public:
    BeatView(std::shared_ptr<Beat> beat, engine::GameObject* parentObject);
    virtual ~BeatView() = default;

    void Init() { OnDraw(); }
    virtual void OnDraw();
    // A number of the time signature centred on x.
    void DrawText(const std::string& text, float x, float y);

  protected:
    BeatView() = default;

    std::shared_ptr<Beat> _beat;
    engine::GameObject* _parentObject = nullptr;
};
