#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace device {

// Opens web and mail addresses with the desktop's opener (xdg-open). The address is handed
// over as one argument of its own, never through a shell, and only for http, https and mailto.
class UrlOpener {
  public:
    explicit UrlOpener(std::string opener = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False when the address is refused or the opener cannot be started.
    bool open(const std::string& url);
    static bool allowed(const std::string& url);

  private:
    void reapFinished();

    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace device
