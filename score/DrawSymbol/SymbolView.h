#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "score/DrawSymbol/Symbol.h"

namespace engine {
class GameObject;
}
class BaseNoteCollisionFlow;
class CommonParams;
class Note;
class ParamsGetter;

// Base of the views of single symbols, with the drawing primitives: a music glyph, a line,
// and a note head that carries the judge. A view is built first and drawn in a second step
// (Create does both), so that the drawing of the view's actual class runs.
class SymbolView {
  public:
    // The physics layer of note heads and of the other triggers that meet the judge line.
    static constexpr int kNoteLayer = 6;

    virtual ~SymbolView() = default;

    // Builds a view and draws it.
    template <class View, class... Args>
    static std::unique_ptr<View> Create(Args&&... args) {
        auto view = std::make_unique<View>(std::forward<Args>(args)...);
        view->OnDraw();
        return view;
    }

    // Takes the symbol's note value again and draws again.
    void Init();
    virtual void OnDraw() = 0;

    // A glyph of the music font at (x, y) of the container; nullptr when the glyph template
    // is missing. The three-argument form auto-fits up to 8u; fontSize sets that limit.
    engine::GameObject* DrawSymbol(const std::string& text, float x, float y);
    engine::GameObject* DrawSymbol(const std::string& text, float x, float y, int fontSize);
    // A note head: a glyph that carries the judge of the notes it stands for.
    engine::GameObject* DrawSymbol(const std::string& text, float x, float y, const Note& note);
    // An axis-parallel line: a rectangle from the smaller corner, stroke pixels thicker than
    // the distance it spans.
    engine::GameObject* DrawLine(float startX, float startY, float stopX, float stopY,
                                 float strokeWidth = 1);
    // Draws nothing; the Single mode's note view calls it.
    void DrawPoint(float x, float y);
    // Recolours the container's glyphs and lines.
    void SetColor(engine::Color color);

    void SetCursor(int num, bool cursor);
    void SetChord(std::vector<int> chord) { Chord = std::move(chord); }
    bool IsRightPlay() const { return RightPlay; }
    void SetRightPlay(bool rightPlay) { RightPlay = rightPlay; }

  protected:
    SymbolView();
    SymbolView(std::shared_ptr<Symbol> symbol, int width, int start,
               engine::GameObject* parentObject);

    // The auto-fit limit that draws a glyph at em pixels, and the em a limit draws.
    static int FontSizeFor(float em);
    static float DrawnEm(int fontSize);

    // Adds the judge to a head glyph and returns it; the modes add their own judges.
    virtual BaseNoteCollisionFlow* symbolAddScript(engine::GameObject& symbolObject);

    std::shared_ptr<Symbol> symbol;
    int Width = 0;
    int Start = 0;
    int Type = 0;
    engine::Color color;
    int Num = 0;
    int ChordPlay = -1;
    bool Cursor = false;
    bool RightPlay = false;
    std::vector<int> Chord;
    ParamsGetter* paramsGetter;
    CommonParams* commonParams;
    engine::GameObject* ParentObject = nullptr;

  private:
    engine::GameObject* MakeGlyph(const std::string& text, float x, float y, int maxSize);
};
