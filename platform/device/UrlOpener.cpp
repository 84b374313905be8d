/*
 * Checks an address or path, then starts the opener on it as a child process without waiting for
 * it to end. The ids of started children are kept, and each later open, as well as the destructor,
 * collects those that have finished. A true result therefore means that the opener was started,
 * not that it showed anything.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <system_error>

extern char** environ;

namespace device {

namespace {

std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return "";
    }
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return "";
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

}  // namespace

UrlOpener::UrlOpener(std::string opener) : opener_(std::move(opener)) {}

UrlOpener::~UrlOpener() {
    reapFinished();
}

bool UrlOpener::allowed(const std::string& url) {
    if (url.size() > 8192 || std::any_of(url.begin(), url.end(),
                                         [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return false;
    }
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https") {
        return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
    }
    return scheme == "mailto" && url.size() > 7;
}

bool UrlOpener::open(const std::string& url) {
    reapFinished();
    return allowed(url) && spawn(url);
}

bool UrlOpener::openFile(const std::filesystem::path& file) {
    reapFinished();
    const std::string path = file.string();
    std::error_code error;
    // Unlike in addresses, spaces are accepted, since file names may hold them. An absolute path
    // starts with a slash, so the opener cannot take it for an option.
    if (!file.is_absolute() || path.size() > 4096 ||
        std::any_of(path.begin(), path.end(),
                    [](unsigned char c) { return c < ' ' || c == 0x7f; }) ||
        !std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    return spawn(path);
}

bool UrlOpener::spawn(std::string argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null, so it cannot consume this program's standard input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // argv needs writable character pointers, hence the local copy here and the argument passed by
    // value.
    std::string program = opener_;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself and does not report through errno.
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return false;
    }
    children_.push_back(child);
    return true;
}

// The opener hands the address on and ends; collecting it here keeps no zombie behind.
void UrlOpener::reapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, which stays listed. Its pid (now collected)
        // or -1 (nothing to wait for) removes the entry.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace device
