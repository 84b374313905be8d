/*
 * Masks registered secrets out of usage data before storing it. Each event is masked once, and
 * that masked copy feeds both the JSON line on disk and the list in memory. Masking knows only the
 * secrets registered so far, so a value must be registered before the event that might carry it.
 */
#include "platform/device/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>

namespace device {

Analytics::Analytics(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {}

void Analytics::start(const std::string& service, const std::string& channel) {
    starts_.push_back({service, masked(channel)});
}

void Analytics::neverRecord(const std::string& secret) {
    // An empty secret would match at every position, and the loop in masked() would never end.
    if (!secret.empty()) {
        secrets_.push_back(secret);
    }
}

std::string Analytics::masked(std::string text) const {
    for (const std::string& secret : secrets_) {
        // The search resumes past the three stars, so a secret made of stars cannot keep matching
        // its own replacement.
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}

void Analytics::event(const std::string& category, const std::string& label) {
    Event recorded{masked(category), masked(label)};
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const nlohmann::json line = {
        {"time_ms", now.count()}, {"category", recorded.category}, {"label", recorded.label}};
    // Indent -1 keeps the object on one line; invalid UTF-8 is replaced, where the default handler
    // would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // One write of a whole line with O_APPEND: lines of a crashed run never interleave.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
    }
    events_.push_back(std::move(recorded));
}

}  // namespace device
