#include "score/DrawSymbol/NoteView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/engine/GameObject.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/TieView.h"

namespace {

constexpr float kStemStroke = MusicGlyph::StemStroke;
constexpr float kBeamStroke = 7;
// Clear space between an accidental and its head, and between it and the head before it.
constexpr float kAccidentalGap = 2;
constexpr float kAccidentalClear = 2;
// Tuplet numbers: drawn at 1.8 units (auto-fit to 4u at scale 0.45), digits about half an em
// tall, and this far from the stems or beam they stand beyond.
constexpr float kDigitHalfHeightEm = 0.25f;
constexpr float kTupletClear = 6;
constexpr float kBeamedTupletOffset = 25;
constexpr float kLedgerStroke = 5;
constexpr float kLedgerBeyondHead = 6;
// How far a tie stands above or below the heads it joins.
constexpr float kTieOffset = 15;
constexpr float kHighestArch = 40;
// How far a tie rises (with its stroke) above its end point within a head's width of it.
constexpr float kTieRiseBesideHead = 14;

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
    const float y = static_cast<float>(p);
    if (Cursor) {
        const float cursorX = static_cast<float>(Start + Num * _note->GetSymbolWidth() - 2);
        DrawLine(cursorX, 0, cursorX, static_cast<float>(10 * u));
    }
    const std::vector<int> columns = HeadColumns();
    const float x = static_cast<float>(Start + columns[0]);
    DrawShiftLine(_note->GetShift() / (u / 2));
    DrawAccidentals(columns);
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
    // A whole note's head is wider than the line's usual span: the line still shows beside it.
    const float centre = MusicGlyph::HeadCentre(u, static_cast<float>(Start));
    const float reach =
        MusicGlyph::Ink(MusicGlyph::GlyphOf(HeadGlyph(Type))).right * MusicGlyph::HeadEm(u) / 2 +
        kLedgerBeyondHead;
    const float x0 = std::min(static_cast<float>(Start - 3 * u / 4 - 9), centre - reach);
    const float x1 = std::max(static_cast<float>(Start + u / 2 + 10), centre + reach);
    const int count = steps >= 6 ? (steps - 4) / 2 : steps <= -6 ? (-steps - 4) / 2 : 0;
    for (int k = 0; k < count; ++k) {
        const int offset = (6 + 2 * k) * (u / 2);
        const float y = static_cast<float>(steps > 0 ? u * 10 / 2 + offset : u * 10 / 2 - offset);
        DrawLine(x0, y, x1, y, kLedgerStroke);
    }
}

void NoteView::DrawAccidental(const std::string& accidental, float y, float right) {
    char32_t glyph = 0;
    if (accidental == "flat") {
        glyph = MusicGlyph::Flat;
    } else if (accidental == "sharp") {
        glyph = MusicGlyph::Sharp;
    } else if (accidental == "natural") {
        glyph = MusicGlyph::Natural;
    }
    if (glyph == 0) {
        return;
    }
    // The head before this one, in a slot as wide as this one, ends an up stem's half width
    // right of its stem; in a run of sixteenths the accidental shrinks to fit between.
    const int u = paramsGetter->unit;
    const float previousHead = static_cast<float>(Start - Width + u / 2) + kStemStroke / 2;
    const MusicGlyph::InkBox ink = MusicGlyph::Ink(glyph);
    const float room = right - previousHead - kAccidentalClear;
    const float em =
        std::max(1.f, std::min(MusicGlyph::AccidentalEm(u), room / (ink.right - ink.left)));
    DrawSymbol(MusicGlyph::Text(glyph), right, y, FontSizeFor(em));
}

std::vector<int> NoteView::HeadColumns() const {
    const int u = paramsGetter->unit;
    const auto& members = _note->GetChordList();
    std::vector<int> columns(members.size() + 1, 0);
    if (members.empty()) {
        return columns;
    }
    std::vector<int> shifts{_note->GetShift()};
    for (const auto& member : members) {
        shifts.push_back(member->GetShift());
    }
    std::vector<size_t> order(shifts.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const bool whole = Type == 1;
    const bool up = whole || _note->IsUpOrDown();
    // Up: from the lowest head upwards, the upper head of a second moves right of the stem.
    // Down: from the highest head downwards, the lower head of a second moves left of it.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return up ? shifts[a] < shifts[b] : shifts[a] > shifts[b];
    });
    const float headWidth = MusicGlyph::Ink(MusicGlyph::WholeHead).right * MusicGlyph::HeadEm(u);
    const int step = whole ? static_cast<int>(std::ceil(headWidth))
                           : u / 2 + 3 * u / 4 - 1;  // from one stem position to the other
    bool previousMoved = false;
    for (size_t k = 1; k < order.size(); ++k) {
        const bool second = std::abs(shifts[order[k]] - shifts[order[k - 1]]) == u / 2;
        const bool moved = second && !previousMoved;
        if (moved) {
            columns[order[k]] = up ? step : -step;
        }
        previousMoved = moved;
    }
    return columns;
}

void NoteView::DrawAccidentals(const std::vector<int>& columns) {
    const int u = paramsGetter->unit;
    int leftmost = columns[0];
    for (const int column : columns) {
        leftmost = std::min(leftmost, column);
    }
    const float headLeft = MusicGlyph::HeadCentre(u, static_cast<float>(Start + leftmost)) -
                           static_cast<float>(u / 2 + 3 * u / 4 - 1 + MusicGlyph::StemStroke) / 2;
    const float right = headLeft - kAccidentalGap;
    std::vector<std::pair<float, int>> placed;  // y and column of each accidental drawn
    const float reach = 0.8f * MusicGlyph::AccidentalEm(u);  // accidentals this close collide
    const float columnWidth =
        MusicGlyph::Ink(MusicGlyph::Sharp).right * MusicGlyph::AccidentalEm(u) + kAccidentalGap;
    const auto draw = [&](const Note& note) {
        const std::string& accidental = note.GetAccidental();
        if (accidental != "flat" && accidental != "sharp" && accidental != "natural") {
            return;
        }
        const float y = static_cast<float>(HeadY(note));
        int column = 0;
        for (bool clash = true; clash;) {
            clash = false;
            for (const auto& [otherY, otherColumn] : placed) {
                if (otherColumn == column && std::abs(otherY - y) < reach) {
                    clash = true;
                }
            }
            column += clash ? 1 : 0;
        }
        placed.emplace_back(y, column);
        DrawAccidental(accidental, y, right - columnWidth * static_cast<float>(column));
    };
    draw(*_note);
    for (const auto& member : _note->GetChordList()) {
        draw(*member);
    }
}

void NoteView::DrawChord() {
    const int u = paramsGetter->unit;
    const std::vector<int> columns = HeadColumns();
    const auto& members = _note->GetChordList();
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& member = members[i];
        const int p = HeadY(*member);
        const int x = Start + columns[i + 1];
        DrawShiftLine(member->GetShift() / (u / 2));
        DrawSymbol(HeadGlyph(member->GetType()), static_cast<float>(x), static_cast<float>(p));
        if (member->GetType() == 1) {
            continue;
        }
        const int stemEnd = _note->IsUpOrDown() ? p + 7 * u / 2 : p - 7 * u / 2;
        DrawLine(static_cast<float>(_stemX), static_cast<float>(p), static_cast<float>(_stemX),
                 static_cast<float>(stemEnd), kStemStroke);
        DrawTiedLine(*member, static_cast<float>(x), static_cast<float>(p));
    }
}

NoteView::TupletPlace NoteView::PlaceTuplet() const {
    const int u = paramsGetter->unit;
    const float unified = paramsGetter->GetUnifiedLenght();
    const float digitHalf = kDigitHalfHeightEm * DrawnEm(paramsGetter->GetSymbolSize());
    const bool up = _note->IsUpOrDown();
    if (_note->IsSlur()) {
        // Over the middle note of the group, beyond its beam.
        const float factor = _note->GetActualNotesTuplet() == 3 ? -2.f : -4.f;
        return {
            static_cast<float>(Start) + _note->GetDuration() * unified * factor * 0.5f +
                (up ? 10.f : -10.f),
            static_cast<float>(_note->GetEnd()) + (up ? kBeamedTupletOffset : -kBeamedTupletOffset),
            up};
    }
    // An unbeamed group: the closing note, the note before it and the earlier notes of the
    // group, each with its own stem; the number stands beyond all of them on the side most
    // stems point to, centred over the group.
    std::vector<std::pair<std::shared_ptr<Note>, float>> group{{_note, 0.f}};
    float offset = 0;
    for (auto previous = _note->GetPreviousNote();
         previous && group.size() < static_cast<size_t>(_note->GetActualNotesTuplet());
         previous = previous->GetPreviousTupletNote()) {
        offset -= previous->GetDuration() * unified;
        group.emplace_back(previous, offset);
    }
    int upCount = 0;
    for (const auto& [note, x] : group) {
        upCount += note->IsUpOrDown() ? 1 : -1;
    }
    const bool above = upCount >= 0;
    const float headHalf = MusicGlyph::Ink(MusicGlyph::FilledHead).top * MusicGlyph::HeadEm(u);
    float extreme = above ? -1e9f : 1e9f;
    for (const auto& [note, x] : group) {
        const float p = static_cast<float>(HeadY(*note));
        const float stemTip = note->IsUpOrDown() ? p + static_cast<float>(7 * u / 2)
                                                 : p - static_cast<float>(u / 8 + 7 + 7 * u / 2);
        const float reach = note->GetType() == 1 ? p : stemTip;
        const float tip = above ? std::max({reach, p + headHalf}) : std::min({reach, p - headHalf});
        extreme = above ? std::max(extreme, tip) : std::min(extreme, tip);
    }
    const float clear = kTupletClear + digitHalf + kStemStroke / 2;
    return {MusicGlyph::HeadCentre(u, static_cast<float>(Start) + offset / 2),
            above ? extreme + clear : extreme - clear, above};
}

void NoteView::DrawTuplet() {
    if (_note->GetTupletValue() != "stop") {
        return;
    }
    const int actual = _note->GetActualNotesTuplet();
    if (actual != 3 && actual != 5) {
        return;
    }
    const TupletPlace place = PlaceTuplet();
    DrawSymbol(std::to_string(actual), place.x, place.y, paramsGetter->GetSymbolSize());
}

float NoteView::InkTop() const {
    const int u = paramsGetter->unit;
    const float headHalf = MusicGlyph::Ink(MusicGlyph::FilledHead).top * MusicGlyph::HeadEm(u);
    const float accidentalEm = MusicGlyph::AccidentalEm(u);
    const bool stemUp = Type != 1 && _note->IsUpOrDown();
    float top = -1e9f;
    const auto head = [&](const Note& note) {
        const float p = static_cast<float>(HeadY(note));
        top = std::max(top, p + headHalf);
        const std::string& accidental = note.GetAccidental();
        const char32_t glyph = accidental == "flat"      ? MusicGlyph::Flat
                               : accidental == "sharp"   ? MusicGlyph::Sharp
                               : accidental == "natural" ? MusicGlyph::Natural
                                                         : 0;
        if (glyph != 0) {
            top = std::max(top, p + MusicGlyph::Ink(glyph).top * accidentalEm);
        }
        if (stemUp && !_note->IsSlur()) {
            top = std::max(top, p + static_cast<float>(7 * u / 2) + kStemStroke / 2);
        }
    };
    head(*_note);
    for (const auto& member : _note->GetChordList()) {
        head(*member);
    }
    // A tie above the heads (down stems) rises beside the head it starts or ends at.
    const auto& ties = _note->TieList();
    if (!_note->IsUpOrDown() && (Holds(ties, "start") || Holds(ties, "stop"))) {
        top = std::max(top, static_cast<float>(HeadY(*_note)) + kTieOffset + kTieRiseBesideHead);
    }
    if (stemUp && _note->IsSlur()) {
        top = std::max(top, static_cast<float>(_note->GetEnd()) + kBeamStroke / 2);
        if (_note->IsTuplet() &&
            (_note->GetActualNotesTuplet() == 3 || _note->GetActualNotesTuplet() == 5)) {
            const float digitHalf = kDigitHalfHeightEm * DrawnEm(paramsGetter->GetSymbolSize());
            top = std::max(top,
                           static_cast<float>(_note->GetEnd()) + kBeamedTupletOffset + digitHalf);
        }
    }
    return top;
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

namespace {

// Second and third beams: the levels a note of value t carries, with the distance of each from
// the main beam in multiples of d.
struct BeamLevel {
    int value;
    int steps;
};
constexpr BeamLevel kBeamLevels[] = {{16, 1}, {32, 2}};

int TypeOf(const std::shared_ptr<Note>& note) {
    return note ? note->GetType() : 0;
}

}  // namespace

void NoteView::BeamPiece(int x0, int x1, int y) {
    DrawLine(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1),
             static_cast<float>(y), kBeamStroke);
}

void NoteView::ForEachBeamLevel(int beamDiff,
                                const std::function<void(int value, int y, int stub)>& draw) {
    const int stubs[] = {sixteethLength, thritySecondLength};
    for (size_t i = 0; i < std::size(kBeamLevels); ++i) {
        if (Type >= kBeamLevels[i].value) {
            draw(kBeamLevels[i].value, _beamY + kBeamLevels[i].steps * beamDiff, stubs[i]);
        }
    }
}

void NoteView::drawBeamRight(int beamDiff) {
    const int t = Type;
    if (t >= 8) {
        BeamPiece(_beamX, Width, _beamY);
    }
    const int previousType = TypeOf(_note->GetPreviousNote());
    const int nextType = TypeOf(_note->GetNextNote());
    ForEachBeamLevel(beamDiff, [&](int value, int y, int stub) {
        if (nextType >= value) {
            // A level the next note shares runs on to it like the main beam.
            BeamPiece(_beamX, Width, y);
        } else if (previousType < value) {
            // A level of this note alone: a stub into the slot.
            BeamPiece(_beamX + 3, _beamX + 3 + stub, y);
        }
    });
    if (_note->GetDot() > 0) {
        // A dotted note's shorter partner takes the last part of its slot.
        const int k = 1 << std::min(_note->GetDot(), 8);
        const int v = k * t;
        const int x0 = (2 * k - 1) * Width / (2 * k);
        if (v == 16 || v == 32) {
            BeamPiece(x0, Width, _beamY + beamDiff);
        }
        if (v == 32) {
            BeamPiece(x0, Width, _beamY + 2 * beamDiff);
        }
    }
}

void NoteView::drawBeamLeft(int beamDiff) {
    _beamX -= 3;
    if (Type >= 8) {
        BeamPiece(_beamX, 0, _beamY);
    }
    const auto previous = _note->GetPreviousNote();
    const int previousType = TypeOf(previous);
    ForEachBeamLevel(beamDiff, [&](int value, int y, int stub) {
        if (previousType >= value) {
            BeamPiece(_beamX, 0, y);
        } else if (_note->IsLast()) {
            BeamPiece(_beamX, _beamX - stub, y);
        }
    });
    if (previous && previous->GetDot() > 0) {
        const int v = (1 << std::min(previous->GetDot(), 8)) * previousType;
        if (v == 16 || v == 32) {
            BeamPiece(_beamX, 0, _beamY + beamDiff);
        }
        if (v == 32) {
            BeamPiece(_beamX, 0, _beamY + 2 * beamDiff);
        }
    }
}

void NoteView::DrawTiedLine(const Note& note, float x, float y) {
    if (ParentObject == nullptr) {
        return;
    }
    // The head in the frame of the container's grandparent, which the measures of a staff
    // share, so that a tie may join notes of two measures; the tie is drawn under the closing
    // note's measure (the container's parent) and goes with it.
    engine::Transform& container = ParentObject->transform();
    engine::Transform* parent = container.parent();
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
            return tie->IsTreble() == note.IsTreble() &&
                   tie->StepOctave() == note.GetStep() + note.GetOctave() &&
                   tie->RealName() == note.RealSolFaName();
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
            if (parent != nullptr) {
                const engine::Vec3 measure = parent->localPosition();
                tie->OnDraw(parent->gameObject(), {-measure.x, -measure.y});
            }
        }
    }
    if (Holds(types, "start")) {
        auto tie = std::make_shared<TieView>();
        tie->IsTreble(note.IsTreble());
        tie->RealName(note.RealSolFaName());
        tie->StepOctave(note.GetStep() + note.GetOctave());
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
