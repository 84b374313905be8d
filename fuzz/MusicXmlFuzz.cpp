#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Util/CommonParams.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"

// The MusicXML reader on any text, and what the modes read of each note it gives: the
// position of its letter and octave and the notes it is tied and chorded to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CommonParams::Instance().xmlText.assign(reinterpret_cast<const char*>(data), size);
    const XmlFacade score;
    if (!score.Succeeded()) {
        return 0;
    }
    for (const auto& measure : score.GetMeasureList()) {
        for (const SymbolSet& set : measure->GetMeasureSymbolList()) {
            for (const SymbolList& staff : set) {
                for (const auto& symbol : staff) {
                    const auto note = std::dynamic_pointer_cast<Note>(symbol);
                    if (!note) {
                        continue;
                    }
                    SymbolNoteUtil::LetterIndex(note->GetStep());
                    SymbolNoteUtil::ParseOctave(note->GetOctave());
                    for (const auto& member : note->GetChordList()) {
                        member->GetNextNote();
                    }
                }
            }
        }
    }
    return 0;
}
