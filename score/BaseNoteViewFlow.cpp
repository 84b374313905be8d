#include "score/BaseNoteViewFlow.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/Note.h"
#include "score/ScoreTemplates.h"

namespace {

// A head at or below this height of its staff gets its labels at fixed heights above it.
constexpr float kTopOfStaff = 182;
constexpr engine::Color kSolFaColor{1, 0.43137255f, 0.5058824f, 1};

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

engine::GameObject* BaseNoteViewFlow::DrawLabel(const std::string& text, int fontSize, float x,
                                                float y, int aboveStaffY, int aboveHead) {
    if (ParentObject == nullptr) {
        return nullptr;
    }
    engine::GameObject* label =
        ParentObject->engine().instantiate(ScoreTemplates::kFinger, &ParentObject->transform());
    if (label == nullptr) {
        return nullptr;
    }
    label->transform().setLocalScale(ParentObject->transform().localScale());
    label->transform().setLocalPosition(
        {x * 0.5f, y <= kTopOfStaff ? static_cast<float>(aboveStaffY) : y + aboveHead, 0});
    if (auto* t = label->getComponent<ui::Text>()) {
        t->text = text;
        t->fontSize = fontSize;
    }
    return label;
}

void BaseNoteViewFlow::DrawFingerings(const Note& note, float x, float y) {
    const std::string finger =
        _commonParams->GetFingerNumber(std::nullopt, note.IsTreble() ? 1 : 0,
                                       note.StepAccidentalValueNotOctave(), note.IsHeadNote());
    if (engine::GameObject* label = DrawLabel(finger, 46, x, y, 190, 5)) {
        DrawFingeringsSubImpl(*label);
    }
}

void BaseNoteViewFlow::DrawSoLaName(const std::string& soLaName, float x, float y) {
    if (engine::GameObject* label = DrawLabel(soLaName, 36, x, y, 235, 50)) {
        if (auto* t = label->getComponent<ui::Text>()) {
            t->alignment = ui::TextAnchor::LowerCenter;
            t->color = kSolFaColor;
        }
        DrawSoLaNameSubImpl(*label);
    }
}
