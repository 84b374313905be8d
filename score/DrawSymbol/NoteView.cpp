#include "score/DrawSymbol/NoteView.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/TieView.h"

namespace {

constexpr float kStemStroke = 4;
constexpr float kBeamStroke = 7;
constexpr float kLedgerStroke = 5;
// How far a tie stands above or below the heads it joins.
constexpr float kTieOffset = 15;
constexpr float kHighestArch = 40;

bool Holds(const Note::TieTypes& ties, std::string_view type) {
    return std::find(ties.begin(), ties.end(), type) != ties.end();
}

}  // namespace

NoteView::NoteView(std::shared_ptr<Symbol> symbol_, int width, int start,
                   engine::GameObject* parentObject)
    : SymbolView(symbol_, width, start, parentObject),
      _note(std::dynamic_pointer_cast<Note>(symbol_)) {}

int NoteView::HeadY(const Note& note) const {
    return paramsGetter->unit * 10 / 2 + note.GetShift();
}

std::string NoteView::HeadGlyph(int type) {
    return MusicGlyph::Text(type == 1   ? MusicGlyph::WholeHead
                            : type == 2 ? MusicGlyph::HalfHead
                                        : MusicGlyph::FilledHead);
}

void NoteView::SetStemGeometry(int y) {
    const int u = paramsGetter->unit;
    if (_note->IsUpOrDown()) {
        _stemX = Start + u / 2;
        _stemY = y;
        _tailX = Start + u;
        _tailY = y + 7 * u / 2 - 3 * u / 2;
    } else {
        _stemX = Start - 3 * u / 4 + 1;
        _stemY = y - u / 8 - 7;
        _tailX = Start - u / 8;
        _tailY = _stemY - 7 * u / 2 + 3 * u / 2;
    }
    _beamX = _stemX;
    _beamY = _note->GetEnd();
}

void NoteView::OnDraw() {
    DrawNote(false, {}, {});
}

void NoteView::DrawNote(bool judgeHead, const std::function<void(float y)>& afterAccidental,
                        const std::function<void(float y)>& afterTies) {
    if (!_note) {
        return;
    }
    const int u = paramsGetter->unit;
    const int p = HeadY(*_note);
    const float x = static_cast<float>(Start);
    const float y = static_cast<float>(p);
    if (Cursor) {
        const float cursorX = static_cast<float>(Start + Num * _note->GetSymbolWidth() - 2);
        DrawLine(cursorX, 0, cursorX, static_cast<float>(10 * u));
    }
    DrawShiftLine(_note->GetShift() / (u / 2));
    DrawAccidental(_note->GetAccidental(), y);
    if (afterAccidental) {
        afterAccidental(y);
    }
    DrawTiedLine(*_note, x, y);
    if (afterTies) {
        afterTies(y);
    }
    if (_note->GetDot() == 1) {
        DrawSymbol(MusicGlyph::Text(MusicGlyph::Dot), static_cast<float>(Start + u + u / 2),
                   y + 10);
    }
    if (judgeHead) {
        DrawSymbol(HeadGlyph(Type), x, y, *_note);
    } else {
        DrawSymbol(HeadGlyph(Type), x, y);
    }
    if (Type == 1) {
        if (_note->HasChord()) {
            DrawChord();
        }
        return;
    }
    SetStemGeometry(p);
    DrawTuplet();
    if (_note->HasChord()) {
        if (_note->IsUpOrDown()) {
            // The flag of an up-stemmed chord sits on the stem of its highest note.
            int highest = _note->GetShift();
            for (const auto& member : _note->GetChordList()) {
                highest = std::max(highest, member->GetShift());
            }
            _tailY = highest + u * 10 / 2 + 7 * u / 2 - 3 * u / 2;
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

void NoteView::DrawShiftLine(int steps) {
    const int u = paramsGetter->unit;
    const float x0 = static_cast<float>(Start - 3 * u / 4 - 9);
    const float x1 = static_cast<float>(Start + u / 2 + 10);
    const int count = steps >= 6 ? (steps - 4) / 2 : steps <= -6 ? (-steps - 4) / 2 : 0;
    for (int k = 0; k < count; ++k) {
        const int offset = (6 + 2 * k) * (u / 2);
        const float y = static_cast<float>(steps > 0 ? u * 10 / 2 + offset : u * 10 / 2 - offset);
        DrawLine(x0, y, x1, y, kLedgerStroke);
    }
}

void NoteView::DrawAccidental(const std::string& accidental, float y) {
    char32_t glyph = 0;
    if (accidental == "flat") {
        glyph = MusicGlyph::Flat;
    } else if (accidental == "sharp") {
        glyph = MusicGlyph::Sharp;
    } else if (accidental == "natural") {
        glyph = MusicGlyph::Natural;
    }
    // A little smaller than the heads, so that a sharp fits between a measure's opening bar
    // line and a down stem.
    if (glyph != 0) {
        DrawSymbol(MusicGlyph::Text(glyph), 0, y, 3 * paramsGetter->GetSymbolSize() / 2);
    }
}

void NoteView::DrawChord() {
    const int u = paramsGetter->unit;
    int x = Start;
    int reference = HeadY(*_note);
    bool right = _note->IsUpOrDown();
    for (const auto& member : _note->GetChordList()) {
        const int p = HeadY(*member);
        DrawShiftLine(member->GetShift() / (u / 2));
        DrawAccidental(member->GetAccidental(), static_cast<float>(p));
        // A second away from the previous head: the heads stand side by side.
        if (std::abs(p - reference) == u / 2) {
            x += right ? u + 6 : -(u + 6);
            right = !right;
        }
        DrawSymbol(HeadGlyph(member->GetType()), static_cast<float>(x), static_cast<float>(p));
        if (member->GetType() == 1) {
            continue;
        }
        const int stemEnd = _note->IsUpOrDown() ? p + 7 * u / 2 : p - 7 * u / 2;
        DrawLine(static_cast<float>(_stemX), static_cast<float>(p), static_cast<float>(_stemX),
                 static_cast<float>(stemEnd), kStemStroke);
        DrawTiedLine(*member, static_cast<float>(x), static_cast<float>(p));
        reference = p;
    }
}

void NoteView::DrawTuplet() {
    if (_note->GetTupletValue() != "stop") {
        return;
    }
    const int actual = _note->GetActualNotesTuplet();
    if (actual != 3 && actual != 5) {
        return;
    }
    const float factor = actual == 3 ? -2.f : -4.f;
    const bool up = _note->IsUpOrDown();
    const float x = static_cast<float>(Start) +
                    _note->GetDuration() * paramsGetter->GetUnifiedLenght() * factor * 0.5f +
                    (up ? 10.f : -10.f);
    const float y = static_cast<float>(_note->GetEnd() + (up ? 25 : -25));
    DrawSymbol(std::to_string(actual), x, y, paramsGetter->GetSymbolSize());
}

void NoteView::DrawStem() {
    const int u = paramsGetter->unit;
    const int end = _note->IsSlur()       ? _beamY
                    : _note->IsUpOrDown() ? _stemY + 7 * u / 2
                                          : _stemY - 7 * u / 2;
    DrawLine(static_cast<float>(_stemX), static_cast<float>(_stemY), static_cast<float>(_stemX),
             static_cast<float>(end), kStemStroke);
}

void NoteView::DrawTail() {
    if (const char32_t glyph = MusicGlyph::Flag(Type, _note->IsUpOrDown())) {
        DrawSymbol(MusicGlyph::Text(glyph), static_cast<float>(_tailX), static_cast<float>(_tailY));
    }
}

void NoteView::DrawBeam() {
    const int u = paramsGetter->unit;
    // Second-level beams sit on the heads' side of the main beam.
    const int d = -((_note->IsUpOrDown() ? 3 : -3) * u / 4);
    if (_note->GetPreviousNote()) {
        if (_note->IsLast()) {
            drawBeamLeft(d);
        } else if (_note->IsNext()) {
            drawBeamLeft(d);
            drawBeamRight(d);
        }
    } else {
        drawBeamRight(d);
    }
}

void NoteView::drawBeamRight(int beamDiff) {
    const int t = Type;
    const auto beam = [&](int x0, int x1, int y) {
        DrawLine(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1),
                 static_cast<float>(y), kBeamStroke);
    };
    if (t >= 8) {
        beam(_beamX, Width, _beamY);
    }
    const auto next = _note->GetNextNote();
    const bool stub = !_note->GetPreviousNote() || (next && next->GetType() >= t);
    if (t >= 16 && stub) {
        beam(_beamX + 3, _beamX + 3 + sixteethLength, _beamY + beamDiff);
    }
    if (t >= 32 && stub) {
        beam(_beamX + 3, _beamX + 3 + thritySecondLength, _beamY + 2 * beamDiff);
    }
    if (_note->GetDot() > 0) {
        // A dotted note's shorter partner takes the last part of its slot.
        const int k = 1 << std::min(_note->GetDot(), 8);
        const int v = k * t;
        const int x0 = (2 * k - 1) * Width / (2 * k);
        if (v == 16 || v == 32) {
            beam(x0, Width, _beamY + beamDiff);
        }
        if (v == 32) {
            beam(x0, Width, _beamY + 2 * beamDiff);
        }
    }
}

void NoteView::drawBeamLeft(int beamDiff) {
    const int t = Type;
    const auto beam = [&](int x0, int x1, int y) {
        DrawLine(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1),
                 static_cast<float>(y), kBeamStroke);
    };
    _beamX -= 3;
    if (t >= 8) {
        beam(_beamX, 0, _beamY);
    }
    const auto previous = _note->GetPreviousNote();
    const int previousType = previous ? previous->GetType() : 0;
    if (t >= 16 && (_note->IsLast() || (previousType >= 16 && previousType <= t))) {
        beam(_beamX, _beamX - sixteethLength, _beamY + beamDiff);
    }
    if (t >= 32 && (_note->IsLast() || previousType == t)) {
        beam(_beamX, _beamX - thritySecondLength, _beamY + 2 * beamDiff);
    }
    if (previous && previous->GetDot() > 0) {
        const int v = (1 << std::min(previous->GetDot(), 8)) * previousType;
        if (v == 16 || v == 32) {
            beam(_beamX, 0, _beamY + beamDiff);
        }
        if (v == 32) {
            beam(_beamX, 0, _beamY + 2 * beamDiff);
        }
    }
}

void NoteView::DrawTiedLine(const Note& note, float x, float y) {
    if (ParentObject == nullptr) {
        return;
    }
    // The head in the frame of the container's grandparent, where the tie is drawn.
    engine::Transform& container = ParentObject->transform();
    engine::Transform* parent = container.parent();
    engine::Transform* frame = parent != nullptr ? parent->parent() : nullptr;
    float X = x + container.localPosition().x;
    float Y = y + container.localPosition().y;
    if (parent != nullptr) {
        X += parent->localPosition().x;
        Y += parent->localPosition().y;
    }
    auto& ties = BaseCommonParamsFlow::Instance().tieViewList;
    const auto& types = note.TieList();
    // A note that ends one tie and starts the next closes the older one first.
    if (Holds(types, "stop")) {
        const auto open = std::find_if(ties.begin(), ties.end(), [&](const auto& tie) {
            return tie->RealName() == note.RealSolFaName();
        });
        if (open != ties.end()) {
            const std::shared_ptr<TieView> tie = *open;
            ties.erase(open);
            const float c = tie->IsUp() ? kTieOffset : -kTieOffset;
            auto& points = tie->Point();
            if (points.size() == 2 && points[1].x == X) {
                points.pop_back();
            }
            if (points.size() == 1) {
                // The arch rises by a fifth of the tie's length, but no higher than over two
                // quarter notes: a longer tie would arch like a slur.
                const float p0x = points[0].x;
                const float rise = std::min((X - p0x - 100) / 100 * 20 + 20, kHighestArch);
                points.push_back({p0x + (X - p0x) * 0.5f, Y + c + (tie->IsUp() ? rise : -rise), 0});
            } else {
                points[1].y += 2 * c;
            }
            points.push_back({X, Y + c, 0});
            if (frame != nullptr) {
                tie->OnDraw(frame->gameObject());
            }
        }
    }
    if (Holds(types, "start")) {
        auto tie = std::make_shared<TieView>();
        tie->IsTreble(note.IsTreble());
        tie->RealName(note.RealSolFaName());
        if (note.IsUpOrDown()) {
            tie->IsUp(false);  // up stems: the tie hangs below the heads
        }
        tie->Point().push_back({X, Y + (tie->IsUp() ? kTieOffset : -kTieOffset), 0});
        ties.push_back(tie);
    }
    // Ties still open on this staff clear this head on their way.
    for (const auto& tie : ties) {
        if (tie->IsTreble() != note.IsTreble()) {
            continue;
        }
        auto& points = tie->Point();
        if (points.back().x == X) {
            continue;
        }
        const float d = Y + (tie->IsUp() ? kTieOffset : -kTieOffset);
        const bool clears = tie->IsUp() ? points.back().y < d : points.back().y > d;
        if (!clears) {
            continue;
        }
        if (points.size() == 2) {
            points[1] = {X, d, 0};
        } else {
            points.push_back({X, d, 0});
        }
    }
}
