/*
 * Sets up a generator for the endless exercise and draws measures from it on request. Create takes
 * the note groups from the template, settles the key and applies the level; each later measure
 * gets its rhythm from the groups and its pitches from the walk. Level preset and weights live in
 * the shared StaveModel, so a change made there reaches the next measure.
 */
#include "Stave/MeasureCreateStave.h"

#include "Stave/StaveLevelPreset.h"
#include "Stave/StaveModel.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ModeAndKey.h"

namespace {

constexpr float BEATS_PER_MEASURE = 4;

// The note follows another in its beam group.
bool HasPreviousInBeam(const Note& note) {
    return note.GetBeam() == "continue" || note.GetBeam() == "end";
}

}  // namespace

std::unique_ptr<MeasureCreateStave> MeasureCreateStave::Create(const MeasureList& measureList,
                                                               const std::string& currentModeAndKey,
                                                               int initLevel) {
    auto groups = StaveGroupTemplate::FromTemplate(measureList);
    if (!groups)
        return nullptr;
    const ModeAndKey key = ModeAndKey::ParseOrDefault(currentModeAndKey);
    // The constructor is private, so std::make_unique could not call it. The parsed key is passed
    // on instead of the raw text, which may have been invalid.
    std::unique_ptr<MeasureCreateStave> create(
        new MeasureCreateStave(std::move(*groups), measureList, key.ToString(), key.keySH));
    create->upOctaves = create->_symbolNoteUtil->GetUpOctavesValue(key.keyScale);
    create->downOctaves = create->_symbolNoteUtil->GetDownOctavesValue(key.keyScale);
    create->initLevel(initLevel);
    return create;
}

MeasureCreateStave::MeasureCreateStave(StaveGroupTemplate groups, const MeasureList& measureList,
                                       const std::string& currentModeAndKey, int keyOffset)
    : staveModel(StaveModel::Instance()),
      measureList(measureList),
      currentModeAndKey(currentModeAndKey),
      groups(std::move(groups)),
      walk(staveModel, keyOffset) {}

void MeasureCreateStave::initLevel(int currenLevel) {
    currentLevel = currenLevel;
    StaveLevelPreset::Apply(staveModel, currenLevel);
}

std::shared_ptr<Measure> MeasureCreateStave::CreateFirstMeasure() const {
    return groups.CreateFirstMeasure();
}

std::shared_ptr<Measure> MeasureCreateStave::CreateMeasureLevel() {
    // The register is switched before the groups are drawn, so this measure is already pitched
    // with it.
    StaveLevelPreset::SwitchRegister(staveModel, currentLevel, walk.ChangeRangeCount());
    std::vector<SymbolList> drawn =
        groups.createSymbolListList(staveModel.durationWeight, BEATS_PER_MEASURE);
    if (drawn.empty() || !createFreeValueList(drawn))
        return nullptr;
    return groups.CreateMeasure(std::move(drawn));
}

bool MeasureCreateStave::createFreeValueList(const std::vector<SymbolList>& drawn) {
    for (const SymbolList& group : drawn) {
        for (const auto& symbol : group) {
            // Symbols that are not notes, such as rests, do not advance the walk.
            auto note = std::dynamic_pointer_cast<Note>(symbol);
            if (!note)
                continue;
            const auto pitch = walk.Next(HasPreviousInBeam(*note));
            // Earlier notes of the group are already changed by now, but the caller drops the
            // whole measure.
            if (!pitch)
                return false;
            note->IsHeadNote(pitch->isHeadNote);
            note->IsTreble(pitch->isHight);
            changeNote(note, pitch->name, group);
        }
    }
    return true;
}
