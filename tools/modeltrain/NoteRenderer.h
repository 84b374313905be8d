#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace modeltrain {

// One key played inside a rendered window; times in seconds from the window's start. An onset
// before 0 makes a note that is already sounding when the window begins.
struct NoteEvent {
    int key = 60;  // MIDI note number
    int velocity = 100;
    double onset = 0.0;
    double duration = 0.5;
};

// Renders notes with FluidSynth and a General MIDI soundfont to mono audio at the detector's
// rate, without reverb or chorus. FluidSynth prepares parts of the soundfont on their first
// use, so a sound rendered the first time can differ very slightly from the same sound later;
// what is deterministic is a sequence: the same renders in the same order from a newly opened
// renderer give the same samples.
class NoteRenderer {
  public:
    static constexpr int kSampleRate = 16000;

    // Null, with the reason in error, when the soundfont cannot be loaded.
    static std::unique_ptr<NoteRenderer> Open(const std::string& soundfontPath, std::string& error);
    ~NoteRenderer();
    NoteRenderer(const NoteRenderer&) = delete;
    NoteRenderer& operator=(const NoteRenderer&) = delete;

    // samples of sound from the window's start. program: the General MIDI instrument (0 is
    // the acoustic grand piano) in the soundfont's bank; detuneCents: every note shifted by
    // this much.
    std::vector<float> Render(const std::vector<NoteEvent>& notes, int program, float detuneCents,
                              int samples, int bank = 0);

  private:
    NoteRenderer() = default;
    // Ends every voice of the last render and waits until the synthesizer is quiet.
    void Silence();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

}  // namespace modeltrain
