#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The accidental glyph with its ink's right edge at right, a little smaller in a slot too
    // narrow for it to clear the previous head.
    void DrawAccidental(const std::string& accidental, float y, float right);
    // Starts, routes or closes the ties of a head at (x, y).
    void DrawTiedLine(const Note& note, float x, float y);
    void DrawChord();
    void DrawTuplet();
    void DrawStem();
    void DrawBeam();
    void drawBeamRight(int beamDiff);
    void drawBeamLeft(int beamDiff);
    void DrawTail();

  private:
    // Accidentals of the note and its chord members, left of the leftmost head, in more
    // columns where they would meet.
    void DrawAccidentals(const std::vector<int>& columns);
    // Where a tuplet number stands and whether above its group.
    struct TupletPlace {
        float x, y;
        bool above;
    };
    TupletPlace PlaceTuplet() const;
    void BeamPiece(int x0, int x1, int y);
    // Calls draw for each second and third beam the note's value carries, with its height and
    // the length of its stub.
    void ForEachBeamLevel(int beamDiff,
                          const std::function<void(int value, int y, int stub)>& draw);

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
    // Top of the note's ink in its container: heads, accidentals, an up stem or beam and the
    // number of a tuplet drawn above.
    float InkTop() const;

    // x of each head relative to Start: the note's own first, then its chord members. The
    // upper head of a second stands right of the stem, the lower one left of it; whole notes
    // (no stem) move by a whole head.
    std::vector<int> HeadColumns() const;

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
