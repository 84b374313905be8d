#pragma once

#include <string>
#include <vector>

namespace device {

// Stand-in for the phone's host activity: the installed packages (none, unless a test sets
// them), the view intent of a store page and the package installer. Nothing of it exists on
// the desktop, so each call is recorded and answered as a failure; nothing reaches a shell.
class HostActivity {
  public:
    static constexpr const char* kNoInstaller = "no package installer on this platform";

    struct ViewIntent {
        std::string uri;
        std::string package;
    };
    struct Answer {
        bool ok = false;
        std::string error;
    };

    const std::vector<std::string>& installedPackages() const { return installedPackages_; }
    void setInstalledPackages(std::vector<std::string> packages) {
        installedPackages_ = std::move(packages);
    }

    Answer startViewIntent(const std::string& uri, const std::string& package);
    Answer installApk(const std::string& path);

    const std::vector<ViewIntent>& viewIntents() const { return viewIntents_; }
    const std::vector<std::string>& installRequests() const { return installRequests_; }

  private:
    std::vector<std::string> installedPackages_;
    std::vector<ViewIntent> viewIntents_;
    std::vector<std::string> installRequests_;
};

}  // namespace device
