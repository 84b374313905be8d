/*
 * Looks for an image by address in three places in turn: the memory map, the folder of saved PNGs
 * and the network. LoadImage hands the image to the caller first and then fills the quicker
 * places, so a failed save is only logged and the image is still delivered. DownloadImage sends
 * one request and suspends until the callback has filled a shared reply.
 */
#include "foundation/Util/LoadImageManager.h"

#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "foundation/Util/Debug.h"
#include "foundation/Util/MD5Util.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"

namespace {

// A failed decode becomes an empty texture, which both callers test for.
render::Texture decode(std::span<const std::uint8_t> bytes) {
    render::DecodedImage image = render::decodeImage(bytes);
    return image.ok() ? image.texture : render::Texture{};
}

}  // namespace

std::filesystem::path LoadImageManager::GetLocalPath() {
    if (persistentDataPath_.empty())
        return {};
    const std::filesystem::path folder = persistentDataPath_ / "pics";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Debug::LogError(error.message());
    return folder;
}

std::filesystem::path LoadImageManager::SavedFile(const std::string& url) {
    const std::filesystem::path folder = GetLocalPath();
    // The hash turns an address of any length, slashes included, into a plain file name. The same
    // address gives the same name in a later run, which is how LoadSaved finds the file again.
    return folder.empty() ? folder : folder / (MD5Util::Encrypt(url, 32) + ".png");
}

void LoadImageManager::Keep(const std::string& url, const render::Texture& texture) {
    imageDic.emplace(url, texture);  // an entry made meanwhile stays
}

bool LoadImageManager::LoadSaved(const std::string& url, render::Texture& out) {
    const std::filesystem::path file = SavedFile(url);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return false;
    const auto size = std::filesystem::file_size(file, error);
    // Checked before the buffer is allocated, so an oversized file takes no memory and counts as
    // not saved.
    if (error || size > kMaxImageBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    out = decode(bytes);
    return !out.empty();
}

void LoadImageManager::Save2LocalPath(const std::string& url, const render::Texture& texture) {
    const std::filesystem::path file = SavedFile(url);
    if (file.empty())
        return;
    std::string error;
    if (!render::writePngFile(texture, file.string(), &error))
        Debug::LogError(error);
}

engine::Routine LoadImageManager::LoadImage(std::string url, LoadEnd loadEnd) {
    // An entry is made only when a load ends, so two overlapping loads of one address can both
    // download; Keep then leaves the first entry in place.
    if (auto it = imageDic.find(url); it != imageDic.end()) {
        loadEnd(it->second);
        co_return;
    }
    render::Texture saved;
    if (LoadSaved(url, saved)) {
        loadEnd(saved);
        Keep(url, saved);
        co_return;
    }
    render::Texture downloaded;
    bool ok = false;
    // Capturing by reference works because this coroutine's frame, and with it both locals, stays
    // alive while it waits for the download.
    co_await DownloadImage(url, [&](bool success, const render::Texture& texture) {
        ok = success;
        downloaded = texture;
    });
    if (!ok)
        co_return;
    loadEnd(downloaded);
    Keep(url, downloaded);
    Save2LocalPath(url, downloaded);
}

engine::Routine LoadImageManager::DownloadImage(std::string url, DownloadEnd downloadEnd) {
    net::WebClient* web = platform::Services::current().web;
    engine::Engine* engine = engine::Engine::current();
    if (!web || !engine) {
        Debug::LogError("no web client");
        downloadEnd(false, {});
        co_return;
    }
    // Shared with the request's callback, which the web client may drop with its scene.
    auto reply = std::make_shared<std::optional<net::Result>>();
    net::RequestOptions options;
    options.maxBytes = kMaxImageBytes;
    options.destination = net::Destination::Download;
    web->get(
        url, engine->sceneGeneration(), [reply](const net::Result& r) { *reply = r; }, options);
    // A named awaiter: g++ 12 destroys a temporary one holding captures twice.
    const std::optional<net::Result>* arrived = reply.get();
    // The raw pointer stays valid through the wait because reply, a local of this coroutine, still
    // owns the optional.
    engine::WaitUntil replied{[arrived] { return arrived->has_value(); }};
    co_await replied;
    const net::Result& result = **reply;
    if (!result.succeeded()) {
        Debug::LogError(result.error);
        downloadEnd(false, {});
        co_return;
    }
    const render::Texture texture = decode(
        std::span(reinterpret_cast<const std::uint8_t*>(result.body.data()), result.body.size()));
    // A request can succeed and still bring something that is no image, such as an error page.
    // Reporting it as a failure keeps it out of both the memory map and the folder.
    if (texture.empty()) {
        Debug::LogError("not an image: ", url);
        downloadEnd(false, {});
        co_return;
    }
    downloadEnd(true, texture);
}
