/*
 * Turns a relative name into the bytes of one regular file below a folder, in two stages. The name
 * is first judged as text, then the resolved path is compared with the resolved folder, so a
 * symlink is judged by where it ends. read() gives up with a Failure that carries the name at the
 * first step that does not hold, and opens the file after all the checks.
 */
#include "platform/net/ShippedFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace net {

namespace {

std::string nameRefusal(const std::string& name) {
    if (name.empty()) {
        return "empty file name";
    }
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) {
        return "unusual characters in file name";
    }
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return "absolute file name";
    }
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return "file name leaves the data folder";
        }
    }
    return "";
}

// Compares component by component, so both paths must be canonical. With folder /d/data,
// /d/data/x.xml is inside; /d/database/x.xml differs at the third component, and the folder itself
// fails because no component is left over.
bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (f == file.end() || *f != *d) {
            return false;
        }
    }
    return f != file.end();
}

}  // namespace

std::filesystem::path ShippedFiles::defaultFolder() {
    if (const char* dir = std::getenv("SR_DATA_DIR"); dir != nullptr && dir[0] != '\0') {
        return dir;
    }
    // An installed program keeps its data in share/sightreader/data beside its bin folder.
    std::error_code ec;
    // The link gives the program's real path: /usr/bin/app leads to /usr/share/sightreader/data.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "sightreader" / "data";
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
    return std::filesystem::path(SR_SOURCE_DIR) / "data";
}

ShippedFiles::ShippedFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

Result<std::string> ShippedFiles::read(const std::string& name) const {
    if (const std::string refusal = nameRefusal(name); !refusal.empty()) {
        return Failure{refusal + ": " + name};
    }
    std::error_code code;
    const std::filesystem::path root = std::filesystem::canonical(folder_, code);
    // canonical() also fails for a file that does not exist, so one test of the code covers a
    // missing folder and a missing file.
    const std::filesystem::path file =
        code ? std::filesystem::path() : std::filesystem::canonical(folder_ / name, code);
    if (code) {
        return Failure{"cannot find shipped file " + name + ": " + code.message()};
    }
    if (!isInside(file, root)) {
        return Failure{"shipped file leads out of the data folder: " + name};
    }
    if (!std::filesystem::is_regular_file(file, code)) {
        return Failure{"not a file: " + name};
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        return Failure{"cannot read shipped file " + name};
    }
    return bytes;
}

Result<std::string> ShippedFiles::readFromDataPath(const std::string& name) const {
    return read(name.starts_with('/') ? name.substr(1) : name);
}

}  // namespace net
