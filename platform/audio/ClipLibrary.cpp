#include "platform/audio/ClipLibrary.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/audio/FileBytes.h"
#include "platform/audio/WavReader.h"
#include "platform/audio/WavWriter.h"

namespace audio {
namespace {

// Raised whenever a recipe or the render settings change, so old caches are not used.
constexpr std::string_view kCacheVersion = "v1";
// Far above the longest sound (the music loop, about 1 MB); anything larger is not ours.
constexpr std::uintmax_t kLargestCacheFile = 32ull << 20;

}  // namespace

ClipLibrary::ClipLibrary(RecipeBook recipes, std::filesystem::path cacheFolder,
                         std::filesystem::path soundFont, int sampleRate)
    : recipes_(std::move(recipes)),
      cacheFolder_(std::move(cacheFolder)),
      soundFont_(std::move(soundFont)),
      sampleRate_(sampleRate) {
    if (soundFont_.empty()) {
        soundFont_ = findSoundFont().value_or(std::filesystem::path{});
    }
    // One folder per soundfont, version and rate: a cache never mixes two renders.
    cacheFolder_ /= std::string(kCacheVersion) + "-" + soundFont_.stem().string() + "-" +
                    std::to_string(sampleRate_);
}

ClipLibrary::~ClipLibrary() = default;

Result<ClipPtr> ClipLibrary::load(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    const auto recipe = recipes_ ? recipes_(name) : std::nullopt;
    if (!recipe) {
        return Failure{"no sound named \"" + std::string(name) + "\""};
    }
    const auto file = cacheFolder_ / recipe->cacheFile;
    ClipPtr clip = readCached(file, name);
    if (!clip) {
        Result<FluidSynthRenderer*> synth = renderer();
        if (!synth) {
            return Failure{synth.error()};
        }
        clip = (*synth)->render(std::string(name), recipe->events, recipe->seconds);
        writeCache(file, *clip);
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

ClipPtr ClipLibrary::loadOrNull(std::string_view name) {
    return std::move(load(name)).valueOrNone().value_or(nullptr);
}

ClipPtr ClipLibrary::readCached(const std::filesystem::path& file, std::string_view name) {
    const Result<std::vector<std::uint8_t>> bytes = readFileBytes(file, kLargestCacheFile);
    if (!bytes) {
        return nullptr;
    }
    Result<ClipPtr> read = readWav(*bytes, std::string(name));
    // A damaged cache file is made again rather than played.
    if (!read || (*read)->empty() || (*read)->sampleRate() != sampleRate_) {
        return nullptr;
    }
    return *read;
}

Result<FluidSynthRenderer*> ClipLibrary::renderer() {
    if (!renderer_ && rendererError_.empty()) {
        Result<std::unique_ptr<FluidSynthRenderer>> created =
            FluidSynthRenderer::create(soundFont_, sampleRate_);
        if (created) {
            renderer_ = std::move(*created);
        } else {
            rendererError_ = created.error();
        }
    }
    if (!renderer_) {
        return Failure{rendererError_};
    }
    return renderer_.get();
}

void ClipLibrary::writeCache(const std::filesystem::path& file, const AudioClip& clip) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written aside and renamed, so a run that stops midway leaves no half file behind.
    const auto partial = std::filesystem::path(file).concat(".part");
    const std::vector<std::uint8_t> bytes = writeWav16(clip);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
    }
}

}  // namespace audio
