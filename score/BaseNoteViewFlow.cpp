#include "score/BaseNoteViewFlow.h"

#include <algorithm>
#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr engine::Color kSolFaColor{1, 0.43137255f, 0.5058824f, 1};
constexpr int kFingerSize = 46;
constexpr int kSolFaSize = 36;
constexpr int kSolFaMinSize = 12;
// Clear space between a note's ink and its finger number, and between the two labels.
constexpr float kInkClear = 4;
constexpr float kLabelGap = 2;
// The label font's lines (in ems): a lower-aligned line's baseline stands this far above the
// bottom of its rectangle; digits reach this high above it, the names a little higher.
constexpr float kBaselineAboveBottom = 0.236f;
constexpr float kDigitTop = 0.714f;
constexpr float kLineHeight = 1.172f;
constexpr float kNameTop = 0.81f;
constexpr float kMinLabelScale = 0.6f;
// How far the staff's outer line reaches above its y.
constexpr float kStaffLineReach = 2;

}  // namespace

BaseNoteViewFlow::BaseNoteViewFlow(std::shared_ptr<Symbol> symbol_, int width, int start,
                                   engine::GameObject* parentObject)
    : NoteView(std::move(symbol_), width, start, parentObject),
      _commonParams(&CommonParams::Instance()) {}

void BaseNoteViewFlow::OnDraw() {
    if (!_note) {
        return;
    }
    DrawNote(
        true, [&](float y) { DrawFingerings(*_note, static_cast<float>(Start), y); },
        [&](float y) { DrawSoLaName(_note->RealSolFaName(), static_cast<float>(Start), y); });
}

std::string BaseNoteViewFlow::FingerText(const Note& note) const {
    return _commonParams->GetFingerNumber(std::nullopt, note.IsTreble() ? 1 : 0,
                                          note.StepAccidentalValueNotOctave(), note.IsHeadNote());
}

BaseNoteViewFlow::LabelRows BaseNoteViewFlow::PlaceLabels() const {
    // The finger number stands 4 px above the note's highest ink, the name above the number.
    // Where the two would reach past the top of the paragraph (the staff view), both shrink
    // to fit, down to a limit; past that they rather leave the view than touch the note.
    const bool finger = !FingerText(*_note).empty();
    // Never lower than above the staff's top line (the thicker outer one), so that the labels
    // of notes in the staff stand in one row clear of the lines.
    const float staffTop =
        static_cast<float>(paramsGetter->GetStaffCenterPosition() + 2 * paramsGetter->unit) +
        kStaffLineReach;
    const float clearLine = std::max(InkTop(), staffTop) + kInkClear;
    const float fingerHeight = finger ? kDigitTop * kFingerSize + kLabelGap : 0;
    const float nameHeight = (kBaselineAboveBottom + kNameTop) * kSolFaSize;
    const float containerY =
        ParentObject != nullptr ? ParentObject->transform().localPosition().y : 0;
    const float ceiling = static_cast<float>(paramsGetter->GetParagraphY()) - containerY;
    const float scale =
        std::clamp((ceiling - clearLine) / (fingerHeight + nameHeight), kMinLabelScale, 1.f);
    const int fingerSize = static_cast<int>(std::lround(kFingerSize * scale));
    const int nameSize = static_cast<int>(std::lround(kSolFaSize * scale));
    const float fingerBottom = clearLine - kBaselineAboveBottom * static_cast<float>(fingerSize);
    const float nameBottom =
        finger ? clearLine + kDigitTop * static_cast<float>(fingerSize) + kLabelGap : clearLine;
    return {fingerBottom, nameBottom, fingerSize, nameSize};
}

engine::GameObject* BaseNoteViewFlow::DrawLabel(const std::string& text, int fontSize, float bottom,
                                                float width) {
    if (ParentObject == nullptr) {
        return nullptr;
    }
    engine::GameObject* label =
        ParentObject->engine().instantiate(ScoreTemplates::kFinger, &ParentObject->transform());
    if (label == nullptr) {
        return nullptr;
    }
    const float centre = MusicGlyph::HeadCentre(paramsGetter->unit, static_cast<float>(Start));
    label->transform().setLocalScale(ParentObject->transform().localScale());
    label->transform().setSizeDelta({width, std::ceil(kLineHeight * static_cast<float>(fontSize))});
    label->transform().setLocalPosition({centre - width / 2, bottom, 0});
    if (auto* t = label->getComponent<ui::Text>()) {
        t->text = text;
        t->fontSize = fontSize;
        t->alignment = ui::TextAnchor::LowerCenter;
    }
    return label;
}

void BaseNoteViewFlow::DrawFingerings(const Note& note, float /*x*/, float /*y*/) {
    const LabelRows rows = PlaceLabels();
    if (engine::GameObject* label = DrawLabel(FingerText(note), rows.fingerSize, rows.finger,
                                              static_cast<float>(kFingerSize))) {
        DrawFingeringsSubImpl(*label);
    }
}

void BaseNoteViewFlow::DrawSoLaName(const std::string& soLaName, float /*x*/, float /*y*/) {
    // A name as wide as its slot at most (on one line, smaller where it must), so that the
    // names of sixteenths stay apart.
    const float width = std::max(1.f, static_cast<float>(Width) - 2 * kLabelGap);
    const LabelRows rows = PlaceLabels();
    if (engine::GameObject* label = DrawLabel(soLaName, rows.nameSize, rows.name, width)) {
        if (auto* t = label->getComponent<ui::Text>()) {
            t->color = kSolFaColor;
            t->bestFit = true;
            t->minSize = std::min(kSolFaMinSize, rows.nameSize);
            t->maxSize = rows.nameSize;
        }
        DrawSoLaNameSubImpl(*label);
    }
}
