/*
 * Opens the detector on the files of the default shipped folder, with LogMelFrontEnd::kSampleCount
 * as the length it is created for.
 */
#include "tools/pitchtools/ShippedDetector.h"

#include <cstdlib>

#include "platform/net/ShippedFiles.h"

namespace pitchtools {

ZoquenMultiFFT::Created OpenShippedDetector(const nn::InferenceRuntime& runtime) {
    const net::ShippedFiles files(net::ShippedFiles::defaultFolder());
    return ZoquenMultiFFT::Create(runtime, files, LogMelFrontEnd::kSampleCount);
}

}  // namespace pitchtools
