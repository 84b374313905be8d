#pragma once

#include <random>
#include <vector>

#include "tools/modeltrain/NoteRenderer.h"

namespace modeltrain {

// A timbre to train on: a General MIDI program of one of the trainer's soundfonts, over the
// keys (MIDI numbers) the instrument can play.
struct Instrument {
    int soundfont = 0;  // index into the trainer's renderers
    int program = 0;    // 0 to 7 are the pianos
    int lowestKey = 21;
    int highestKey = 108;
    // False for an instrument the drills ask only single notes of.
    bool chords = true;
    // How often the instrument is drawn, against the others' weights.
    double weight = 1.0;
};

// The colour of a recording's noise: flat, or falling 3 dB (pink) or 6 dB (brown) an octave.
enum class NoiseColour { White, Pink, Brown };

// One second of training sound as it will be rendered: what is played, on which instrument,
// and how the recording is spoiled.
struct WindowCase {
    std::vector<NoteEvent> notes;
    Instrument instrument;
    float detuneCents = 0.0f;
    float gain = 1.0f;
    // Standard deviation of the noise added after the gain, the room and the filters.
    float noiseLevel = 0.0f;
    NoiseColour noiseColour = NoiseColour::White;
    // Reverberation time (to -60 dB) of the small room the instrument is heard in, 0 for none.
    float roomSeconds = 0.0f;
    // Corner of a first-order high-pass filter, 0 for none.
    float lowCutHz = 0.0f;
    // Corner of a first-order low-pass filter (a duller instrument or microphone), 0 for none.
    float highCutHz = 0.0f;

    // 32 x 88 targets: key k is on in frame t when one of its notes sounds at the frame's
    // centre (t x 512 samples), from its onset up to its release.
    std::vector<float> FrameLabels() const;
};

// Draws training cases on one of the given instruments (which must not be empty, drawn by
// weight): single notes over the instrument's range and, where it plays chords, intervals and
// triads with their inversions, at several velocities and durations, with onsets anywhere in
// the window (or before it). Some windows have nothing played at all.
class WindowCaseGenerator {
  public:
    WindowCaseGenerator(std::vector<Instrument> instruments, std::uint32_t seed);

    WindowCase Next();

  private:
    std::vector<Instrument> instruments_;
    std::discrete_distribution<std::size_t> pickInstrument_;
    std::mt19937 random_;
};

// Applies a case's gain, room, filters and noise to rendered sound; the noise comes from
// random.
void SpoilRecording(const WindowCase& windowCase, std::vector<float>& audio, std::mt19937& random);

}  // namespace modeltrain
