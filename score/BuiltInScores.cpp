/*
 * Holds the table of the songs shipped with the program and translates between its entries and
 * file addresses. Address() leads from an entry to a path, ForAddress() from an address back to
 * the entry.
 */
#include "score/BuiltInScores.h"

#include <filesystem>

#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"

namespace {

const std::array<BuiltInScore, 3> kScores = {{
    {"-1", "小星星", "法国民歌", "/xiaoxingxing_song.xml"},
    {"-2", "新年好", "英国儿歌", "/xinnianhao_song.xml"},
    {"-3", "小兔子乖乖", "中国儿歌", "/xiaotuziguaiguai_song.xml"},
}};

bool IsWebAddress(std::string_view address) {
    return address.find("://") != std::string_view::npos;
}

}  // namespace

const std::array<BuiltInScore, 3>& BuiltInScores::All() {
    return kScores;
}

std::string BuiltInScores::Address(const BuiltInScore& score) {
    const net::ShippedFiles* shipped = platform::Services::current().shippedFiles;
    const std::filesystem::path folder =
        shipped != nullptr ? shipped->folder() : net::ShippedFiles::defaultFolder();
    // The table's file names begin with a slash, so the folder is joined without a separator.
    return folder.string() + score.file;
}

// Only the file name counts, not the folder. The result points into the static table, so the
// caller must not free it.
const BuiltInScore* BuiltInScores::ForAddress(std::string_view address) {
    if (IsWebAddress(address)) {
        return nullptr;
    }
    const std::string name = std::filesystem::path(address).filename().string();
    for (const BuiltInScore& score : kScores) {
        // Skips the leading slash, so "/xinnianhao_song.xml" is compared as "xinnianhao_song.xml".
        if (name == std::string_view(score.file).substr(1)) {
            return &score;
        }
    }
    return nullptr;
}
