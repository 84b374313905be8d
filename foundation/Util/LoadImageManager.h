#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "foundation/Util/BaseSingletonManager.h"
#include "platform/engine/Routine.h"
#include "platform/render/Texture.h"

// Web images (avatars) by address: from memory when this run loaded them before, else from the
// PNG saved for the address in an earlier run, else from the network, after which they are
// kept in memory and saved. Saved images are never refreshed. Main thread; the routines run
// inside the caller's own routine.
class LoadImageManager : public BaseSingletonManager<LoadImageManager> {
  public:
    using LoadEnd = std::function<void(const render::Texture&)>;
    using DownloadEnd = std::function<void(bool ok, const render::Texture&)>;
    static constexpr std::size_t kMaxImageBytes = 5 * 1024 * 1024;

    // The app's persistent data folder; without one images are kept in memory only.
    void SetPersistentDataPath(std::filesystem::path folder) {
        persistentDataPath_ = std::move(folder);
    }

    // Calls loadEnd with the image when it can be had; a failed download calls nothing.
    engine::Routine LoadImage(std::string url, LoadEnd loadEnd);
    // One GET of url, decoded as an image (at most kMaxImageBytes).
    engine::Routine DownloadImage(std::string url, DownloadEnd downloadEnd);
    void Save2LocalPath(const std::string& url, const render::Texture& texture);
    // "<data>/pics", made when missing; empty without a data folder.
    std::filesystem::path GetLocalPath();
    // Where the image of url is saved; empty without a data folder.
    std::filesystem::path SavedFile(const std::string& url);

  private:
    bool LoadSaved(const std::string& url, render::Texture& out);
    void Keep(const std::string& url, const render::Texture& texture);

    std::map<std::string, render::Texture> imageDic;
    std::filesystem::path persistentDataPath_;
};
