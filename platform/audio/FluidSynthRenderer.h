#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "platform/audio/AudioClip.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace audio {

// One note of a rendered sound: when it starts, how long it is held, on which General MIDI
// instrument (`program`, or the drum kit when `drums`).
struct SoundEvent {
    float start = 0.f;
    float length = 0.f;
    int key = 60;
    int velocity = 100;
    int program = 0;
    bool drums = false;
};

// How one named sound is made: its notes, its length and the file it is cached in.
struct SoundRecipe {
    std::string cacheFile;
    std::vector<SoundEvent> events;
    float seconds = 0.f;
};

// A piano key struck at `start` and held for `holdSeconds`.
SoundEvent pianoNote(int key, float start, float holdSeconds);

// The General MIDI soundfont to render with: FluidR3_GM from Debian's fluid-soundfont-gm, else
// any .sf2 in the system's soundfont folder.
std::optional<std::filesystem::path> findSoundFont();

// Renders notes offline (no audio driver) with FluidSynth into mono clips. Reverb and chorus
// are off so each render starts from silence and sounds the same every time.
class FluidSynthRenderer {
  public:
    // `soundFont` empty: findSoundFont(). Fails when no soundfont loads.
    static Result<std::unique_ptr<FluidSynthRenderer>> create(
        const std::filesystem::path& soundFont, int sampleRate);
    ~FluidSynthRenderer();
    FluidSynthRenderer(const FluidSynthRenderer&) = delete;
    FluidSynthRenderer& operator=(const FluidSynthRenderer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // A mono clip `seconds` long with the events sounded in it.
    ClipPtr render(std::string name, const std::vector<SoundEvent>& events, float seconds);

  private:
    FluidSynthRenderer(int sampleRate, _fluid_hashtable_t* settings, _fluid_synth_t* synth);
    void renderInto(std::vector<float>& mono, std::size_t frames);

    int sampleRate_;
    _fluid_hashtable_t* settings_;
    _fluid_synth_t* synth_;
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace audio
