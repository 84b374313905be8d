#pragma once

#include "Chord/CommonParamsChord.h"
#include "foundation/Util/CommonParams.h"

// A fixture's model, new for each test; fixtures hold it from their first member on, so it is
// made before any of them.
inline CommonParamsChord& FreshChordModel() {
    CommonParams::ResetForTests();
    CommonParamsChord::ResetForTests();
    return CommonParamsChord::Instance();
}
