#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"

namespace net {

// Reads the files shipped with the program (its data folder), and nothing outside it: names
// are relative, without "..", and a symlink that leads out of the folder is refused too.
class ShippedFiles {
  public:
    explicit ShippedFiles(std::filesystem::path folder);
    // The program's data folder: the one SR_DATA_DIR names, else the installed program's,
    // else the source tree's.
    static std::filesystem::path defaultFolder();

    // The file's content (text or binary), or why not.
    Result<std::string> read(const std::string& name) const;
    // Reads a file named as the app names it, after the shipped-data path ("/STDemo.xml"):
    // one leading "/" only joins the name to the folder; what follows must suit read().
    Result<std::string> readFromDataPath(const std::string& name) const;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace net
