/*
 * Draws a clef and up to two accidentals of the key signature as text glyphs under the parent
 * object. Construction already draws, and Init draws once more. Positions come from the shared
 * layout parameters, so these must be set beforehand.
 */
#include "Single/HeadViewSingle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/StaffGlyph.h"

namespace {

// The bubbles' clefs and keys are drawn a shade lighter than their notes.
const engine::Color kHeadColor = engine::Color::rgb(0x444444, 150.f / 255);
constexpr engine::Vec2 kGlyphRect{50, 50};

}  // namespace

HeadViewSingle::HeadViewSingle(std::shared_ptr<Head> head, engine::GameObject* parentObject)
    : _head(std::move(head)), _parentObject(parentObject) {
    OnDraw();
}

void HeadViewSingle::Init() {
    OnDraw();
}

void HeadViewSingle::DrawGlyph(char32_t glyph, float x, float y) {
    if (!_parentObject) {
        return;
    }
    engine::GameObject* object =
        StaffGlyph::Draw(*_parentObject, MusicGlyph::Text(glyph), {x, y}, kGlyphRect, 1);
    // The colour can only be set after drawing, on the text component, and is skipped when there
    // is none.
    if (object) {
        if (auto* text = object->getComponent<ui::Text>()) {
            text->color = kHeadColor;
        }
    }
}

void HeadViewSingle::OnDraw() {
    if (!_head) {
        return;
    }
    const ParamsGetter& params = ParamsGetter::Instance();
    const int u = params.unit;
    float y0 = static_cast<float>(params.GetTotalHeight());
    const float clefX = static_cast<float>(params.GetClefPortraitShift());
    const float centre = static_cast<float>(params.GetStaffCenterPosition());
    if (_head->GetSign() == "G") {
        DrawGlyph(MusicGlyph::TrebleClef, clefX, y0 + centre);
    } else if (_head->GetSign() == "F") {
        // The F clef sits two thirds of a unit higher than the G clef; with a unit of 22 that is
        // about 14.7.
        DrawGlyph(MusicGlyph::BassClef, clefX, y0 + centre + static_cast<float>(2 * u) / 3);
    } else {
        // Without a known clef the accidentals are placed from 0 instead of the total height.
        y0 = 0;
    }
    const float first = params.GetFirstFifthsPosition();
    const float upper = y0 + static_cast<float>(params.GetStaffPosition());
    const std::string& fifths = _head->GetFifths();
    // Only two sharps, one sharp and one flat are drawn; any other value leaves the key signature
    // blank. The second sharp and the flat stand at the staff centre, the first sharp at the upper
    // position.
    if (fifths == "2") {
        DrawGlyph(MusicGlyph::Sharp, first, upper);
        DrawGlyph(MusicGlyph::Sharp, params.GetSecondFifthsPosition(), y0 + centre);
    } else if (fifths == "1") {
        DrawGlyph(MusicGlyph::Sharp, first, upper);
    } else if (fifths == "-1") {
        DrawGlyph(MusicGlyph::Flat, first, y0 + centre);
    }
}
