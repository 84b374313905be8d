#pragma once

#include <memory>

namespace engine {
class GameObject;
}
class Head;

// The clef and key signature of one bubble's staff, drawn when built (Init draws again).
class HeadViewSingle {
  public:
    HeadViewSingle(std::shared_ptr<Head> head, engine::GameObject* parentObject);
    void Init();

  private:
    void OnDraw();
    void DrawGlyph(char32_t glyph, float x, float y);

    std::shared_ptr<Head> _head;
    engine::GameObject* _parentObject;
};
