/*
 * Keeps named strings as members of one JSON object on disk and reads that object anew on each
 * call, so nothing is cached in memory. Storing and clearing load the object, change it and hand
 * the whole of it to the write step, which builds a sibling file and renames it over the old one.
 * No lock spans that sequence, so calls that change the file need to run one at a time.
 */
#include "platform/store/SecretFileBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace store {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// The kernel may accept only part of the text, so each turn continues at the count reached: if 6
// of 10 bytes go out first, the next call offers 4 from offset 6.
bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, since a loop without progress would never end.
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SecretFileBackend::SecretFileBackend(std::filesystem::path file) : file_(std::move(file)) {}

nlohmann::json SecretFileBackend::load() const {
    // O_NOFOLLOW: a symlink planted in place of the file is not followed to another file.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return nlohmann::json::object();
    }
    struct stat info {};
    std::string text;
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read. If one fails, the text stays empty and the result is an empty object.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        // The mask picks the group and other bits: 0644 & 0077 is 0044, so that file is narrowed
        // to 0600.
        if ((info.st_mode & 0077) != 0) {
            ::fchmod(fd, kOwnerOnly);
        }
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) {
                text.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
    // With exceptions turned off, empty or malformed text gives a discarded value, which is not an
    // object; callers therefore get an object in every case.
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    return values.is_object() ? values : nlohmann::json::object();
}

bool SecretFileBackend::write(const nlohmann::json& values) const {
    // The temporary sits in the same folder because a rename replaces its target in one step only
    // within a file system.
    const std::string temporary = file_.string() + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL refuses an existing name, which is why a leftover from an interrupted run is unlinked
    // first.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        return false;
    }
    // The umask may have narrowed the mode further, never widened it; fchmod makes it exact.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0 &&
              writeAll(fd, values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) &&
              ::fsync(fd) == 0;
    // The close stands on the left so that it runs even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

bool SecretFileBackend::store(const std::string& name, const std::string& value) {
    nlohmann::json values = load();
    values[name] = value;
    return write(values);
}

std::optional<std::string> SecretFileBackend::lookup(const std::string& name) {
    const nlohmann::json values = load();
    const auto found = values.find(name);
    if (found == values.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool SecretFileBackend::clear(const std::string& name) {
    nlohmann::json values = load();
    // A name that is not there already counts as cleared, and the file is left untouched.
    if (values.erase(name) == 0) {
        return true;
    }
    return write(values);
}

}  // namespace store
