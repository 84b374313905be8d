#include "score/DrawSymbol/SymbolDurations.h"

#include "score/DrawSymbol/Note.h"

float DurationOf(const SymbolList& symbols) {
    float sum = 0;
    for (const auto& symbol : symbols)
        sum += symbol->GetDuration();
    return sum;
}

float NoteDurationOf(const SymbolList& symbols) {
    float sum = 0;
    for (const auto& symbol : symbols)
        if (std::dynamic_pointer_cast<Note>(symbol))
            sum += symbol->GetDuration();
    return sum;
}
