#pragma once

#include "score/DrawSymbol/Symbol.h"

// Quarter notes a list of symbols lasts, all of it or only its notes (rests left out); the
// generators measure their template cells with these.
float DurationOf(const SymbolList& symbols);
float NoteDurationOf(const SymbolList& symbols);
