/*
 * Turns a view's symbol into engine objects hung under ParentObject: glyphs, lines and the judge
 * that a head carries. The DrawSymbol forms all end in MakeGlyph; they differ in the size limit
 * they pass and, for a Note, in what they add to the object afterwards. Without a ParentObject the
 * drawing calls return nullptr and SetColor does nothing, so a view needs its parent before it is
 * drawn.
 */
#include "score/DrawSymbol/SymbolView.h"

#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

// Glyph objects are shrunk by this factor, so a font size and the pixels it covers differ: for 36
// pixels FontSizeFor gives 36 / 0.45 = 80, and DrawnEm turns 80 back into 36.
constexpr float kGlyphScale = 0.45f;
constexpr engine::Color kGlyphColor{36 / 255.f, 36 / 255.f, 36 / 255.f, 1};

// The name the judge waits for: the note's SharpPitchName, or its letter and octave.
std::string JudgeName(const Note& note) {
    return note.StepOctaveAccidentalValue().empty() ? note.GetStep() + note.GetOctave()
                                                    : note.StepOctaveAccidentalValue();
}

}  // namespace

SymbolView::SymbolView()
    : paramsGetter(&ParamsGetter::Instance()), commonParams(&CommonParams::Instance()) {}

// Type reads the member symbol, not the parameter, which has been moved from by then; this relies
// on symbol being declared before Type in the class.
SymbolView::SymbolView(std::shared_ptr<Symbol> symbol_, int width, int start,
                       engine::GameObject* parentObject)
    : symbol(std::move(symbol_)),
      Width(width),
      Start(start),
      Type(symbol ? symbol->GetType() : 0),
      paramsGetter(&ParamsGetter::Instance()),
      commonParams(&CommonParams::Instance()),
      ParentObject(parentObject) {}

void SymbolView::Init() {
    Type = symbol ? symbol->GetType() : 0;
    OnDraw();
}

engine::GameObject* SymbolView::MakeGlyph(const std::string& text, float x, float y, int maxSize) {
    if (ParentObject == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = ParentObject->engine().instantiate(
        commonParams->GetMatriceSymbol(), &ParentObject->transform());
    if (object == nullptr) {
        return nullptr;
    }
    object->transform().setLocalPosition({x, y, 0});
    object->transform().setLocalScale({kGlyphScale, kGlyphScale, 1});
    // A template without a text component still yields a placed and scaled object, but one that
    // shows no glyph.
    if (auto* label = object->getComponent<ui::Text>()) {
        label->fontSize = paramsGetter->GetSymbolSize();
        label->bestFit = true;
        label->maxSize = maxSize;
        label->color = kGlyphColor;
        label->text = text;
        MusicGlyph::Place(*label, MusicGlyph::ForNotation(text, paramsGetter->unit), kGlyphScale);
    }
    return object;
}

engine::GameObject* SymbolView::DrawSymbol(const std::string& text, float x, float y) {
    // Heads take the size at which both stem positions meet them.
    const int maxSize = MusicGlyph::IsHead(MusicGlyph::GlyphOf(text))
                            ? FontSizeFor(MusicGlyph::HeadEm(paramsGetter->unit))
                            : 2 * paramsGetter->GetSymbolSize();
    return MakeGlyph(text, x, y, maxSize);
}

int SymbolView::FontSizeFor(float em) {
    return static_cast<int>(std::lround(em / kGlyphScale));
}

float SymbolView::DrawnEm(int fontSize) {
    return static_cast<float>(fontSize) * kGlyphScale;
}

engine::GameObject* SymbolView::DrawSymbol(const std::string& text, float x, float y,
                                           int fontSize) {
    return MakeGlyph(text, x, y, fontSize);
}

// One head answers for its whole chord: the judge names are joined with '|', so C4 with the
// members E4 and G4 waits for "C4|E4|G4". If C4 only ends a tie, the name is "E4|G4"; if all three
// do, the glyph is drawn without collider or judge.
engine::GameObject* SymbolView::DrawSymbol(const std::string& text, float x, float y,
                                           const Note& note) {
    engine::GameObject* object = DrawSymbol(text, x, y);
    if (object == nullptr) {
        return nullptr;
    }
    // Layer and tag are set before the head test, so glyphs that are no heads carry them too when
    // drawn through this form.
    object->setLayer(SymbolView::kNoteLayer);
    object->setTag("NoteViewTag");
    if (!MusicGlyph::IsHead(MusicGlyph::GlyphOf(text))) {
        return object;
    }
    // A note that only continues a tied sound is not played again.
    std::string name = note.IsStopTied() ? "" : JudgeName(note);
    for (const auto& member : note.GetChordList()) {
        if (member->IsStopTied()) {
            continue;
        }
        if (!name.empty()) {
            name += "|";
        }
        name += JudgeName(*member);
    }
    if (name.empty()) {
        return object;
    }
    auto& box = object->addComponent<engine::BoxCollider2D>();
    box.size = {static_cast<float>(commonParams->debugWidth), 36};
    box.offset = {static_cast<float>(commonParams->debugX), 0};
    // An override of symbolAddScript may return nullptr; the head then keeps its collider and no
    // judge is filled in.
    if (BaseNoteCollisionFlow* judge = symbolAddScript(*object)) {
        judge->octaveStep = name;
        judge->isTreble = note.IsTreble();
        judge->index = note.Index();
    }
    return object;
}

BaseNoteCollisionFlow* SymbolView::symbolAddScript(engine::GameObject& symbolObject) {
    return &symbolObject.addComponent<BaseNoteCollisionFlow>();
}

engine::GameObject* SymbolView::DrawLine(float startX, float startY, float stopX, float stopY,
                                         float strokeWidth) {
    if (ParentObject == nullptr) {
        return nullptr;
    }
    return LineGlyph::Draw(*ParentObject, startX, startY, stopX, stopY, strokeWidth,
                           ParentObject->transform().localScale().x);
}

void SymbolView::DrawPoint(float /*x*/, float /*y*/) {}

void SymbolView::SetColor(engine::Color newColor) {
    if (ParentObject == nullptr) {
        return;
    }
    // Only direct children are recoloured, and the view's own color member stays as it was.
    for (auto* child : ParentObject->transform().children()) {
        if (auto* image = child->gameObject().getComponent<ui::Image>()) {
            image->color = newColor;
        }
        if (auto* label = child->gameObject().getComponent<ui::Text>()) {
            label->color = newColor;
        }
    }
}

// Stores the state only; nothing is redrawn here.
void SymbolView::SetCursor(int num, bool cursor) {
    Num = num;
    Cursor = cursor;
}
