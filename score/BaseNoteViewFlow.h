#pragma once

#include <memory>
#include <string>

#include "score/DrawSymbol/NoteView.h"

// The note view of the scrolling practice staff: the plain note drawing with a finger number
// and a sol-fa name above the staff, and a head that carries the note judge.
class BaseNoteViewFlow : public NoteView {
  public:
    BaseNoteViewFlow(std::shared_ptr<Symbol> symbol, int width, int start,
                     engine::GameObject* parentObject);

    void OnDraw() override;
    virtual void DrawFingerings(const Note& note, float x, float y);
    virtual void DrawSoLaName(const std::string& soLaName, float x, float y);

  protected:
    // Hooks on the labels just made; the modes show them only while a hint setting is on.
    virtual void DrawFingeringsSubImpl(engine::GameObject& /*fingerObject*/) {}
    virtual void DrawSoLaNameSubImpl(engine::GameObject& /*fingerObject*/) {}

    CommonParams* _commonParams;

  private:
    // Bottoms of the finger number's and the name's rectangles, and their font sizes.
    struct LabelRows {
        float finger, name;
        int fingerSize, nameSize;
    };
    LabelRows PlaceLabels() const;
    std::string FingerText(const Note& note) const;
    // A label of the finger template under the container, centred over the head.
    engine::GameObject* DrawLabel(const std::string& text, int fontSize, float bottom, float width);
};
