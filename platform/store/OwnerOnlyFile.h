#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

// Writes a whole file readable by its owner only (0600), never half: the bytes go to a new
// temporary file in the same folder, are synced to disk and renamed over the target, so a
// reader sees the old file or the new one. Nothing is made executable.
class OwnerOnlyFile {
  public:
    // "" on success, else why not (the target is then as it was).
    static std::string write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace store
