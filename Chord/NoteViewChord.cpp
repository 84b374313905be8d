/*
 * Draws one chord and equips it for judging. symbolAddScript() puts a NoteCollisionChord on the
 * head and hands it the chord's name, which JudgedName() has stripped of the inversion line,
 * because the judge compares that name for equality with the text of the tapped button.
 */
#include "Chord/NoteViewChord.h"

#include <algorithm>

#include "Chord/NoteCollisionChord.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/Note.h"

NoteViewChord::NoteViewChord(std::shared_ptr<Symbol> symbol, int width, int start,
                             engine::GameObject* parentObject)
    : BaseNoteViewFlow(std::move(symbol), width, start, parentObject),
      _cacheUserParameter(&CacheUserParameter::Instance()) {}

std::string NoteViewChord::JudgedName(std::string label) {
    for (const std::string line : {"\n(一转)", "\n(二转)"}) {
        if (const auto at = label.find(line); at != std::string::npos) {
            label.erase(at, line.size());
        }
    }
    return label;
}

BaseNoteCollisionFlow* NoteViewChord::symbolAddScript(engine::GameObject& symbolObject) {
    auto& judge = symbolObject.addComponent<NoteCollisionChord>();
    if (_note) {
        // Without a note the judge's name stays empty.
        judge.realSolFaName = JudgedName(_note->RealSolFaName());
    }
    return &judge;
}

void NoteViewChord::DrawFingerings(const Note&, float, float) {}

void NoteViewChord::DrawSoLaNameSubImpl(engine::GameObject& fingerObject) {
    // The name of an inversion says which one on a second line: the label grows upwards to
    // hold it at the size of the one-line names.
    if (auto* text = fingerObject.getComponent<ui::Text>()) {
        // "C/E\n(一转)" holds one line break, which gives two lines and so twice the height; a
        // one-line name keeps its height.
        const auto lines = 1 + std::count(text->text.begin(), text->text.end(), '\n');
        engine::Transform& t = fingerObject.transform();
        t.setSizeDelta({t.sizeDelta().x, t.sizeDelta().y * static_cast<float>(lines)});
    }
    fingerObject.setActive(_cacheUserParameter->GetChordTooltip());
}
