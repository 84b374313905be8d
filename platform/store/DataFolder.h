#pragma once

#include <filesystem>
#include <string>

namespace store {

// Where a program keeps its files between runs: the folder given on the command line, else
// $XDG_DATA_HOME/<program>, else ~/.local/share/<program>.
class DataFolder {
  public:
    static std::filesystem::path resolve(const std::string& dataDirOption,
                                         const std::string& programName);

    // Creates the folder owner-only (0700) when missing. False, with the reason, when it
    // cannot be made or is not a folder.
    static bool ensure(const std::filesystem::path& folder, std::string& error);
};

}  // namespace store
