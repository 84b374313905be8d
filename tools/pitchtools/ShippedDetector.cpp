#include "tools/pitchtools/ShippedDetector.h"

#include <cstdlib>

#include "platform/net/ShippedFiles.h"

namespace pitchtools {

ZoquenMultiFFT::Created OpenShippedDetector(const nn::InferenceRuntime& runtime) {
    const char* dir = std::getenv("SR_DATA_DIR");
    const net::ShippedFiles files(dir ? dir : SR_SOURCE_DIR "/data");
    return ZoquenMultiFFT::Create(runtime, files, LogMelFrontEnd::kSampleCount);
}

}  // namespace pitchtools
