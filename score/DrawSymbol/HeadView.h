#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class Head;

// Draws the clef and key signature of one staff into a container that holds both staves (the
// bass staff's middle line at 5u, the treble staff's 10u higher).
class HeadView {
  public:
    HeadView(std::shared_ptr<Head> head, engine::GameObject* parentObject);

    // Draws again.
    void Init();
    // A clef glyph, at the container's scale.
    void DrawSymbol(const std::string& text, float x, float y);
    // A key-signature glyph: flats at scale 0.7, others at 0.5.
    void DrawSymbolFifths(const std::string& text, float x, float y);

  private:
    void OnDraw();

    std::shared_ptr<Head> _head;
    engine::GameObject* _parentObject;
};
