#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Util/CommonParams.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"

// The MusicXML reader on any text, and what the modes read of each note it gives: its
// diatonic place, its sharp name, its bubble name and the notes it is chorded to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CommonParams::Instance().xmlText.assign(reinterpret_cast<const char*>(data), size);
    const XmlFacade score;
    if (!score.Succeeded()) {
        return 0;
    }
    const SymbolNoteUtil& notes = SymbolNoteUtil::Instance();
    for (const auto& measure : score.GetMeasureList()) {
        for (const SymbolSet& set : measure->GetMeasureSymbolList()) {
            for (const SymbolList& staff : set) {
                for (const auto& symbol : staff) {
                    const auto note = std::dynamic_pointer_cast<Note>(symbol);
                    if (!note) {
                        continue;
                    }
                    notes.GetDigitizedPitch(note->GetStep(), note->GetOctave());
                    notes.ConvertStepOctaveAccidentalValue(note->GetStep(), note->GetOctave(),
                                                           note->GetAccidental());
                    for (const auto& member : note->GetChordList()) {
                        notes.GetNoteObjectName(*member);
                    }
                }
            }
        }
    }
    return 0;
}
