#pragma once

#include "Pitch/ZoquenMultiFFT.h"
#include "platform/nn/InferenceRuntime.h"

namespace pitchtools {

// The detector the app makes, on the model in the data folder: $SR_DATA_DIR when set, else
// the repository's data/.
ZoquenMultiFFT::Created OpenShippedDetector(const nn::InferenceRuntime& runtime);

}  // namespace pitchtools
