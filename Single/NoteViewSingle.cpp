/*
 * Draws one note from the base view's parts, in an order where the stem geometry is set before the
 * stem, flag or beam that use it.
 */
#include "Single/NoteViewSingle.h"

#include <algorithm>

#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"

void NoteViewSingle::OnDraw() {
    if (!_note) {
        return;
    }
    const int u = paramsGetter->unit;
    const int p = HeadY(*_note);
    const float y = static_cast<float>(p);
    if (Cursor) {
        const float x = static_cast<float>(Start + _note->GetSymbolWidth() * Num - 2);
        DrawLine(x, 0, x, static_cast<float>(paramsGetter->GetTotalHeight()));
    }
    // Shifts count in half units: with u = 20, a shift of 40 gives 4. u must be at least 2.
    DrawShiftLine(_note->GetShift() / (u / 2));
    DrawAccidental(_note->GetAccidental(), y);
    if (_note->GetDot() == 1) {
        DrawPoint(static_cast<float>(Start + paramsGetter->GetDotePosition()), y);
    }
    DrawSymbol(HeadGlyph(Type), static_cast<float>(Start), y);
    // Type 1 ends here, without stem, flag or beam.
    if (Type == 1) {
        if (_note->HasChord()) {
            DrawChord();
        }
        return;
    }
    SetStemGeometry(p);
    if (_note->HasChord()) {
        if (_note->IsUpOrDown()) {
            // The flag of an up-stemmed chord sits on the stem of its highest note.
            int highest = _note->GetShift();
            for (const auto& member : _note->GetChordList()) {
                highest = std::max(highest, member->GetShift());
            }
            // Replaces the value from SetStemGeometry, so it must come after it. The terms add up
            // to 2u: with u = 20, 70 - 30 = 40 above the highest note.
            _tailY = highest + paramsGetter->GetStaffCenterPosition() + 7 * u / 2 - 3 * u / 2;
        }
        DrawChord();
    }
    DrawStem();
    if (_note->IsSlur()) {
        DrawBeam();
    } else {
        DrawTail();
    }
}
