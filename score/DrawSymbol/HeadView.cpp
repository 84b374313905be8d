/*
 * Draws a staff's clef, then its key signature as a row of up to seven accidentals. The
 * constructor already draws, so Init() is only for drawing again. The clef sign also sets the
 * height: "G" moves everything to the upper staff, and any other sign stays on the lower one.
 * Clefs take the container's scale, accidentals a scale worked out from the staff unit.
 */
#include "score/DrawSymbol/HeadView.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "foundation/Util/NumberText.h"
#include "platform/engine/GameObject.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/StaffGlyph.h"

namespace {

constexpr engine::Vec2 kGlyphRect{50, 50};
// Staff steps of the accidentals of a key signature, in the order they are written.
constexpr std::array<int, 7> kSharpSteps{3, 0, 4, 1, -2, 2, -1};  // F C G D A E B
constexpr std::array<int, 7> kFlatSteps{0, 3, -1, 2, -2, 1, -3};  // B E A D G C F
constexpr float kAccidentalSpacing = 20;

}  // namespace

HeadView::HeadView(std::shared_ptr<Head> head, engine::GameObject* parentObject)
    : _head(std::move(head)), _parentObject(parentObject) {
    OnDraw();
}

void HeadView::Init() {
    OnDraw();
}

void HeadView::DrawSymbol(const std::string& text, float x, float y) {
    if (_parentObject != nullptr) {
        StaffGlyph::Draw(*_parentObject, text, {x, y}, kGlyphRect,
                         _parentObject->transform().localScale().x);
    }
}

void HeadView::DrawSymbolFifths(const std::string& text, float x, float y) {
    if (_parentObject != nullptr) {
        // The size of the accidentals beside notes; the glyph is laid out at 4u.
        const ParamsGetter& params = ParamsGetter::Instance();
        // Sharps and flats share this scale; with u = 10 the em is 24, so a symbol size of 40
        // gives 0.6.
        const float scale =
            MusicGlyph::AccidentalEm(params.unit) / static_cast<float>(params.GetSymbolSize());
        StaffGlyph::Draw(*_parentObject, text, {x, y}, kGlyphRect, scale);
    }
}

void HeadView::OnDraw() {
    if (!_head) {
        return;
    }
    const ParamsGetter& params = ParamsGetter::Instance();
    const int u = params.unit;
    const bool bass = _head->GetSign() == "F";
    // Lift to the treble staff; stays 0 unless the sign is "G".
    int a = 0;
    if (_head->GetSign() == "G") {
        DrawSymbol(MusicGlyph::Text(MusicGlyph::TrebleClef), static_cast<float>(3 * u / 2),
                   static_cast<float>(u * 10 / 2 + 2 * 5 * u));
        a = 10 * u;
    } else if (bass) {
        // The 17 pixels match the fixed part of the bass clef's anchor in MusicGlyph, so change
        // both together.
        DrawSymbol(MusicGlyph::Text(MusicGlyph::BassClef), static_cast<float>(3 * u / 2),
                   static_cast<float>(u * 10 / 2) + 17.0f);
    }
    // A key that is no number draws no key signature.
    const auto fifths = NumberText::ParseInt(_head->GetFifths());
    if (!fifths || *fifths == 0) {
        return;
    }
    const float x0 = params.GetFirstFifthsPosition();
    const float h = static_cast<float>(u) * 0.5f;
    // The step tables have seven entries, so "-9" draws seven flats instead of reading past the
    // end.
    const int count = static_cast<int>(std::min<long long>(std::llabs(*fifths), 7));
    const bool sharps = *fifths > 0;
    // The bass pattern sits one staff space lower than the treble one. With u = 10 the sharps'
    // base is 156.5 on the treble staff and 46.5 on the bass.
    const float base = sharps ? static_cast<float>(a + u * 11 / 2 - (bass ? u : 0)) + 1.5f
                              : static_cast<float>(a - (bass ? u : 0) + u * 11 / 2);
    const auto& steps = sharps ? kSharpSteps : kFlatSteps;
    const std::string glyph = MusicGlyph::Text(sharps ? MusicGlyph::Sharp : MusicGlyph::Flat);
    for (int i = 0; i < count; ++i) {
        // A step is half a staff space: with u = 10 the first treble sharp, step 3, lands at 156.5
        // + 15 = 171.5.
        DrawSymbolFifths(glyph, x0 + kAccidentalSpacing * static_cast<float>(i),
                         base + static_cast<float>(steps[static_cast<size_t>(i)]) * h);
    }
}
