#include "tools/modeltrain/NoteRenderer.h"

#include <algorithm>
#include <cmath>

namespace modeltrain {

namespace {

constexpr int kChannel = 0;
// FluidSynth computes sound in blocks of this many samples and hands out what is left of a
// block first on the next write. Every render is a whole number of blocks, so that none of
// one render's sound leaks into the next and notes fall on the same block positions.
constexpr long kBlock = 64;
// FluidSynth's default pitch-bend range is two semitones either way over 8192 steps.
constexpr double kBendStepsPerCent = 8192.0 / 200.0;

struct KeyChange {
    long sample;
    bool on;
    const NoteEvent* note;
};

}  // namespace

std::unique_ptr<NoteRenderer> NoteRenderer::Open(const std::string& soundfontPath,
                                                 std::string& error) {
    std::unique_ptr<NoteRenderer> renderer(new NoteRenderer());
    renderer->settings_ = new_fluid_settings();
    if (renderer->settings_ == nullptr) {
        error = "FluidSynth settings could not be made";
        return nullptr;
    }
    fluid_settings_setnum(renderer->settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(renderer->settings_, "synth.reverb.active", 0);
    fluid_settings_setint(renderer->settings_, "synth.chorus.active", 0);
    // One core: the voices are mixed in one fixed order.
    fluid_settings_setint(renderer->settings_, "synth.cpu-cores", 1);
    renderer->synth_ = new_fluid_synth(renderer->settings_);
    if (renderer->synth_ == nullptr) {
        error = "FluidSynth synthesizer could not be made";
        return nullptr;
    }
    if (fluid_synth_sfload(renderer->synth_, soundfontPath.c_str(), 1) == FLUID_FAILED) {
        error = "soundfont could not be loaded: " + soundfontPath;
        return nullptr;
    }
    return renderer;
}

NoteRenderer::~NoteRenderer() {
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
    }
}

std::vector<float> NoteRenderer::Render(const std::vector<NoteEvent>& notes, int program,
                                        float detuneCents, int samples, int bank) {
    // Notes already sounding at the window's start are rendered from their onset and the
    // lead-in dropped.
    double start = 0.0;
    for (const NoteEvent& note : notes) {
        start = std::min(start, note.onset);
    }
    const long leadIn = std::lround(-start * kSampleRate);

    std::vector<KeyChange> changes;
    for (const NoteEvent& note : notes) {
        const long on = leadIn + std::lround(note.onset * kSampleRate);
        changes.push_back({on, true, &note});
        changes.push_back({on + std::lround(note.duration * kSampleRate), false, &note});
    }
    // Offs before ons at the same sample, so that a key struck again sounds again.
    std::stable_sort(changes.begin(), changes.end(), [](const KeyChange& a, const KeyChange& b) {
        return a.sample != b.sample ? a.sample < b.sample : (!a.on && b.on);
    });

    Silence();
    fluid_synth_bank_select(synth_, kChannel, static_cast<unsigned>(bank));
    fluid_synth_program_change(synth_, kChannel, program);
    fluid_synth_pitch_bend(
        synth_, kChannel,
        std::clamp(8192 + static_cast<int>(std::lround(detuneCents * kBendStepsPerCent)), 0,
                   16383));

    const long total = (leadIn + samples + kBlock - 1) / kBlock * kBlock;
    std::vector<float> left(total, 0.0f);
    std::vector<float> right(total, 0.0f);
    long rendered = 0;
    const auto renderUntil = [&](long end) {
        end = std::clamp(end, rendered, total);
        if (end > rendered) {
            fluid_synth_write_float(synth_, static_cast<int>(end - rendered), left.data(),
                                    static_cast<int>(rendered), 1, right.data(),
                                    static_cast<int>(rendered), 1);
            rendered = end;
        }
    };
    for (const KeyChange& change : changes) {
        renderUntil(change.sample);
        if (change.on) {
            fluid_synth_noteon(synth_, kChannel, change.note->key, change.note->velocity);
        } else {
            fluid_synth_noteoff(synth_, kChannel, change.note->key);
        }
    }
    renderUntil(total);

    std::vector<float> mono(samples);
    for (int i = 0; i < samples; ++i) {
        mono[i] = 0.5f * (left[leadIn + i] + right[leadIn + i]);
    }
    return mono;
}

void NoteRenderer::Silence() {
    // A reset only asks the voices to end; they fall silent over the next blocks. Until they
    // have, rendering again would start with the last render's release.
    fluid_synth_system_reset(synth_);
    constexpr int kMostBlocks = NoteRenderer::kSampleRate / kBlock;
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    for (int block = 0; block < kMostBlocks; ++block) {
        fluid_synth_write_float(synth_, kBlock, left.data(), 0, 1, right.data(), 0, 1);
        const auto silent = [](float sample) { return sample == 0.0f; };
        if (std::all_of(left.begin(), left.end(), silent) &&
            std::all_of(right.begin(), right.end(), silent)) {
            return;
        }
    }
}

}  // namespace modeltrain
