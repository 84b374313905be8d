#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace device {

// Opens web and mail addresses, and files the app wrote, with the desktop's opener (xdg-open).
// The address or path is handed over as the opener's one argument, never through a shell;
// addresses only for http, https and mailto, paths only absolute ones of existing files.
class UrlOpener {
  public:
    explicit UrlOpener(std::string opener = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False when the address is refused or the opener cannot be started.
    bool open(const std::string& url);
    // False when the path is not absolute, holds a control character or names no regular
    // file, or when the opener cannot be started.
    bool openFile(const std::filesystem::path& file);
    static bool allowed(const std::string& url);

  private:
    void reapFinished();
    bool spawn(std::string argument);

    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace device
