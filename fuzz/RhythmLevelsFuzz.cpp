#include <cstddef>
#include <cstdint>
#include <string>

#include "Rhythm/LevelHistoryController.h"

// The rhythm level history reply on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelHistoryController::ParseLevels(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
