/*
 * Turns lists of notes into mono clips by running a FluidSynth synth by hand, without an audio
 * driver. create() finds and loads the soundfont; render() then turns each event into a press and
 * a release, sorts them by frame and lets renderInto() produce the sound between them. The length
 * of the mono buffer doubles as the current time. One synth serves many renders, so each one
 * silences it at the end.
 */
#include "platform/audio/FluidSynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

namespace audio {
namespace {

// Channels count from 0 here, so this is General MIDI's channel 10, the one for drums.
constexpr int kDrumChannel = 9;
const std::filesystem::path kSoundFontFolder = "/usr/share/sounds/sf2";

// A key going down or up at an output frame, counted from the start of the clip.
struct Action {
    std::size_t frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

// Rounds to the nearest frame, so 0.5 s at 48000 gives 24000; negative times count as 0.
std::size_t framesOf(float seconds, int rate) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.f) * static_cast<float>(rate)));
}

}  // namespace

SoundEvent pianoNote(int key, float start, float holdSeconds) {
    return {start, holdSeconds, key, 100, 0, false};
}

std::optional<std::filesystem::path> findSoundFont() {
    const auto preferred = kSoundFontFolder / "FluidR3_GM.sf2";
    std::error_code ec;
    if (std::filesystem::is_regular_file(preferred, ec)) {
        return preferred;
    }
    std::vector<std::filesystem::path> found;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(kSoundFontFolder, ec)) {
        if (entry.path().extension() == ".sf2" && entry.is_regular_file(ec)) {
            found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the choice the same for the same set of files.
    std::sort(found.begin(), found.end());
    return found.front();
}

FluidSynthRenderer::FluidSynthRenderer(int sampleRate, fluid_settings_t* settings,
                                       fluid_synth_t* synth)
    : sampleRate_(sampleRate), settings_(settings), synth_(synth) {}

Result<std::unique_ptr<FluidSynthRenderer>> FluidSynthRenderer::create(
    const std::filesystem::path& soundFont, int sampleRate) {
    const std::filesystem::path file =
        soundFont.empty() ? findSoundFont().value_or(std::filesystem::path{}) : soundFont;
    if (file.empty()) {
        return Failure{"no General MIDI soundfont in " + kSoundFontFolder.string() +
                       " (install fluid-soundfont-gm)"};
    }
    // FluidSynth's notes and warnings would only clutter the program's output.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (settings == nullptr) {
        return Failure{"FluidSynth settings could not be made"};
    }
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // Single piano notes peak near 0.2, leaving room for chords and for the mixer's sums.
    fluid_settings_setnum(settings, "synth.gain", 1.2);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // Only the samples a render uses are read: the full soundfont is 140 MB.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The synth takes up its settings as it is created, so they are all set before this.
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (synth == nullptr) {
        // No renderer owns the settings yet, so they are freed by hand.
        delete_fluid_settings(settings);
        return Failure{"FluidSynth could not start"};
    }
    // From here the renderer owns both handles, and a failed load below frees them through its
    // destructor.
    std::unique_ptr<FluidSynthRenderer> renderer(
        new FluidSynthRenderer(sampleRate, settings, synth));
    if (fluid_synth_sfload(synth, file.c_str(), 1) == FLUID_FAILED) {
        return Failure{"soundfont " + file.string() +
                       " does not load (install fluid-soundfont-gm)"};
    }
    return renderer;
}

// The synth uses the settings, so it has to go first.
FluidSynthRenderer::~FluidSynthRenderer() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

// Appends `frames` samples and moves the synth's time on by as much, in blocks that fit the two
// side buffers: 2500 frames go as 1024, 1024 and 452. The mean of left and right keeps the mono
// sum within the range of the two sides.
void FluidSynthRenderer::renderInto(std::vector<float>& mono, std::size_t frames) {
    constexpr std::size_t kBlock = 1024;
    left_.resize(kBlock);
    right_.resize(kBlock);
    while (frames > 0) {
        const std::size_t n = std::min(frames, kBlock);
        fluid_synth_write_float(synth_, static_cast<int>(n), left_.data(), 0, 1, right_.data(), 0,
                                1);
        for (std::size_t i = 0; i < n; ++i) {
            mono.push_back(0.5f * (left_[i] + right_[i]));
        }
        frames -= n;
    }
}

ClipPtr FluidSynthRenderer::render(std::string name, const std::vector<SoundEvent>& events,
                                   float seconds) {
    std::map<int, int> channelOfProgram;
    std::vector<Action> actions;
    for (const SoundEvent& e : events) {
        int channel = kDrumChannel;
        if (!e.drums) {
            auto [it, added] = channelOfProgram.try_emplace(e.program, 0);
            if (added) {
                // The map already holds the new program, hence the -1. The first program gets
                // channel 0; the tenth would get 9, the drum channel, and moves on to 10.
                const int next = static_cast<int>(channelOfProgram.size()) - 1;
                it->second = next >= kDrumChannel ? next + 1 : next;
                fluid_synth_program_change(synth_, it->second, e.program);
            }
            channel = it->second;
        }
        const std::size_t on = framesOf(e.start, sampleRate_);
        // MIDI takes a press with velocity 0 as a release, so the lowest velocity is 1.
        actions.push_back({on, true, channel, e.key, std::clamp(e.velocity, 1, 127)});
        actions.push_back({on + framesOf(e.length, sampleRate_), false, channel, e.key, 0});
    }
    // Releases before attacks at one instant, so a repeated key sounds again.
    std::stable_sort(actions.begin(), actions.end(), [](const Action& a, const Action& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    const std::size_t total = framesOf(seconds, sampleRate_);
    std::vector<float> mono;
    mono.reserve(total);
    for (const Action& a : actions) {
        // The actions are sorted, so all that follow lie past the end too. Keys whose release is
        // among them are cut off after the loop.
        if (a.frame >= total) {
            break;
        }
        // Sound up to this action is made before the action is applied. The sort keeps the
        // difference from going below 0, which would wrap around.
        renderInto(mono, a.frame - mono.size());
        if (a.on) {
            fluid_synth_noteon(synth_, a.channel, a.key, a.velocity);
        } else {
            fluid_synth_noteoff(synth_, a.channel, a.key);
        }
    }
    renderInto(mono, total - mono.size());
    // Channel -1 means all channels. Without this, notes still ringing would sound at the start of
    // the next render.
    fluid_synth_all_sounds_off(synth_, -1);
    return AudioClip::fromSamples(std::move(name), std::move(mono), 1, sampleRate_);
}

}  // namespace audio
