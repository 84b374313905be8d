/*
 * Turns an option, the environment and the user database into one path, and makes that folder on
 * request. Resolving creates nothing, so the path may not exist until ensure() has run on it.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace store {

namespace {

// getpwuid covers a session where HOME is unset or relative; the working folder is the last
// resort.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::resolve(const std::string& dataDirOption,
                                          const std::string& programName) {
    if (!dataDirOption.empty()) {
        return dataDirOption;
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / programName;
    }
    return homeFolder() / ".local" / "share" / programName;
}

bool DataFolder::ensure(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(folder, code)) {
        return true;
    }
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    // create_directories leaves the mode to the umask, so the new folder is narrowed afterwards.
    // Parents made on the way keep theirs, and a folder that already existed has returned above
    // with its mode untouched.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, code);
    return true;
}

}  // namespace store
