#pragma once

#include <functional>
#include <memory>
#include <string>

#include "score/DrawSymbol/SymbolView.h"

class Note;

// Draws a note: ledger lines, accidental, ties, dot, head, stem, flag or beams, tuplet number
// and chord notes. Derived views run the parts in their own order.
class NoteView : public SymbolView {
  public:
    NoteView(std::shared_ptr<Symbol> symbol, int width, int start,
             engine::GameObject* parentObject);

    void OnDraw() override;

    // Ledger lines for a note `steps` diatonic steps from the middle line.
    void DrawShiftLine(int steps);
    // The accidental glyph at the container's left edge.
    void DrawAccidental(const std::string& accidental, float y);
    // Starts, routes or closes the ties of a head at (x, y).
    void DrawTiedLine(const Note& note, float x, float y);
    void DrawChord();
    void DrawTuplet();
    void DrawStem();
    void DrawBeam();
    void drawBeamRight(int beamDiff);
    void drawBeamLeft(int beamDiff);
    void DrawTail();

  protected:
    // The whole note, heads with or without judge; derived views put their labels after the
    // accidental and after the ties.
    void DrawNote(bool judgeHead, const std::function<void(float y)>& afterAccidental,
                  const std::function<void(float y)>& afterTies);
    // y of a note's head in its container.
    int HeadY(const Note& note) const;
    // Head glyph of a note value.
    static std::string HeadGlyph(int type);
    // Stem, beam and flag anchors of the view's note with its head at y.
    void SetStemGeometry(int y);

    std::shared_ptr<Note> _note;
    int _stemX = 0;
    int _stemY = 0;
    int _beamX = 0;
    int _beamY = 0;
    int _tailX = 0;
    int _tailY = 0;
    int sixteethLength = 20;
    int thritySecondLength = 10;
};
