#include "foundation/Bean/PitchDetectionResult.h"

PitchDetectionResult PitchDetectionResult::Clone() const {
    // The copy starts from the defaults, so whatever is not assigned below stays as in a new
    // object.
    PitchDetectionResult copy;
    copy.pitch = pitch;
    copy.probability = probability;
    copy.pitched = pitched;
    return copy;
}

void PitchDetectionResult::Clear() {
    pitch = -1.0f;
    probability = -1.0f;
    pitched = false;
    multied = false;
    pitchs.clear();
}
