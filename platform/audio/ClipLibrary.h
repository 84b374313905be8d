#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/FluidSynthRenderer.h"

namespace audio {

// Resolves sound names to clips through the app's table of recipes. Each sound is made once
// with FluidSynth when first asked for and kept as a WAV file in the cache folder, so later runs
// only read files; the soundfont is opened only when something must be rendered.
// Main thread only.
class ClipLibrary {
  public:
    // How the sound of a name is made; none for a name the app has no sound for.
    using RecipeBook = std::function<std::optional<SoundRecipe>(std::string_view name)>;

    // `soundFont` empty: the system's General MIDI soundfont (findSoundFont()).
    ClipLibrary(RecipeBook recipes, std::filesystem::path cacheFolder,
                std::filesystem::path soundFont = {}, int sampleRate = 48000);
    ~ClipLibrary();

    // The clip of `name`; fails for a name outside the table or a sound that could not be made.
    // A clip that cannot be kept in the cache is still given: the next run makes it again.
    Result<ClipPtr> load(std::string_view name);
    // The clip, or null where a missing sound is only silence.
    ClipPtr loadOrNull(std::string_view name);

  private:
    ClipPtr readCached(const std::filesystem::path& file, std::string_view name);
    Result<FluidSynthRenderer*> renderer();
    void writeCache(const std::filesystem::path& file, const AudioClip& clip);

    RecipeBook recipes_;
    std::filesystem::path cacheFolder_;
    std::filesystem::path soundFont_;
    int sampleRate_;
    std::unique_ptr<FluidSynthRenderer> renderer_;
    std::string rendererError_;  // why the renderer could not be made; it is not tried again
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace audio
