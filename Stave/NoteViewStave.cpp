/*
 * Shows or hides a note's finger number and sol-fa name by the stored Stave hint switch. The
 * switch is read when a hook runs, so a newly drawn note takes the setting of that moment.
 */
#include "Stave/NoteViewStave.h"

#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/engine/GameObject.h"

NoteViewStave::NoteViewStave(std::shared_ptr<Symbol> symbol, int width, int start,
                             engine::GameObject* parentObject)
    : BaseNoteViewFlow(std::move(symbol), width, start, parentObject),
      _cacheUserParameter(&CacheUserParameter::Instance()) {}

void NoteViewStave::DrawFingeringsSubImpl(engine::GameObject& fingerObject) {
    fingerObject.setActive(_cacheUserParameter->GetStaveTooltip());
}

void NoteViewStave::DrawSoLaNameSubImpl(engine::GameObject& fingerObject) {
    fingerObject.setActive(_cacheUserParameter->GetStaveTooltip());
}
