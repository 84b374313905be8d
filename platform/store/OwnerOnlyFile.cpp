/*
 * Carries one error string through the steps of replacing a file: the first step to fail fills it,
 * and the rename happens only while it is still empty. At the end a filled string means the
 * temporary file is removed and the reason returned.
 */
#include "platform/store/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace store {

namespace {

// A write may take only part: if 4 of 10 bytes are accepted, the loop goes on with the remaining
// 6. EINTR means nothing was written yet, so it tries again; a result of 0 ends the loop, which
// could otherwise spin forever.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads errno, so call it before anything else can change it.
std::string failure(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

std::string OwnerOnlyFile::write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::string pattern = (folder / (file.filename().string() + ".XXXXXX")).string();
    // mkstemp writes the final name over the X's in place, so it needs a writable, terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp makes the file with mode 0600 and O_EXCL, so nothing can be waiting there.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return failure("cannot create a temporary file");
    }
    std::string error;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        error = failure("cannot set the file mode");
    } else if (!writeAll(fd, bytes)) {
        error = failure("cannot write");
    } else if (::fsync(fd) != 0) {
        error = failure("cannot sync");
    }
    // close() stands first in the condition so that the descriptor is released even after an
    // earlier error, whose message is then kept.
    if (::close(fd) != 0 && error.empty()) {
        error = failure("cannot close");
    }
    if (error.empty() && std::rename(name.data(), file.c_str()) != 0) {
        error = failure("cannot rename");
    }
    if (!error.empty()) {
        ::unlink(name.data());
        return error;
    }
    // The rename itself reaches the disk with its folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace store
