#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Slider;
}

// The update popup's content: the release text, skipping the version, and the download of
// the new package with its progress, handed to the system's installer.
class MountAPKInstall : public engine::Component {
  public:
    static constexpr const char* kPackageFile = "test.apk";
    static constexpr std::size_t kMaxPackageBytes = 200u * 1024u * 1024u;

    std::string apkUrl;
    float apkSize = 0;  // as the version reply gives it; not shown
    int enforced = 0;   // 1: the update cannot be skipped
    std::string content;
    std::string version;
    bool isSaveVersion = true;

    engine::Ref<engine::GameObject> updateButton, notUpdateButton, updateContent, progressText;
    engine::Ref<ui::Slider> updateSlider;

    void notUpdateClick();
    void installApkClick();

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;

  private:
    engine::Routine DownloadApk();
    void setProgress(float progress);
    static std::string SavePackage(const std::string& bytes, std::filesystem::path& file);
    bool downloading_ = false;
};
