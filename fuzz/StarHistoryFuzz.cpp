#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Single/HistoryStarsController.h"
#include "Single/SingleModel.h"

// The star-history reply on any text: a best that reads names a level of the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto best =
        HistoryStarsController::ParseReply(std::string(reinterpret_cast<const char*>(data), size));
    if (best && (best->level < 1 ||
                 best->level > static_cast<int>(SingleModel::singleSceneLevelPlayRule.size()))) {
        std::abort();
    }
    return 0;
}
