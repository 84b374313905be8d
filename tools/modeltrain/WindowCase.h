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
    // The soundfont's bank (0 is General MIDI's; some soundfonts keep variants in others).
    int bank = 0;
    // True for the trainer's own piano synthesis (PianoSynthesis.h) in place of a soundfont;
    // soundfont, program and bank are then not used.
    bool synthesised = false;
};

// The colour of a recording's noise: flat, or falling 3 dB (pink) or 6 dB (brown) an octave.
enum class NoiseColour { White, Pink, Brown };

// One second of training sound as it will be rendered: what is played, on which instrument,
// and how the recording is spoiled.
struct WindowCase {
    std::vector<NoteEvent> notes;
    // True when nothing is struck in the window (an earlier note may still sound).
    bool nothingStruck = false;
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
    // A microphone's colour: a shelf that lifts or lowers everything above its corner, and a
    // resonant peak; 0 dB for none.
    float highShelfDb = 0.0f;
    float highShelfHz = 4000.0f;
    float peakDb = 0.0f;
    float peakHz = 1000.0f;
    float peakQ = 2.0f;
    // The comb delays of the room, as multiples of the room the detector is measured in, so
    // that training can keep that room out.
    float roomSize = 1.0f;
    // Above 0: the noise lies this many dB below the spoiled sound's RMS, in place of
    // noiseLevel (which then only serves windows with nothing played).
    float noiseBelowDb = 0.0f;
    // Above 0: the noise comes in this many bursts (knocks, thumps, murmurs), each struck at
    // a random time and dying away, in place of a steady hiss.
    int noiseBursts = 0;
    // Above 0: murmured speech or knocks sound in the room at this RMS while they sound.
    float murmurLevel = 0.0f;
    float knockLevel = 0.0f;
    // Mains hum: a fundamental of humHz (50 or 60) and its harmonics, at humLevel or, when
    // humBelowDb is above 0, that many dB below the spoiled sound's RMS.
    float humLevel = 0.0f;
    float humBelowDb = 0.0f;
    float humHz = 50.0f;
    // For a synthesised instrument: how far its partials stretch (1 is a typical piano's
    // inharmonicity), how fast the upper partials fall (a larger value is duller), and how
    // long its notes ring (1 is a typical piano's).
    float stretch = 1.0f;
    float dullness = 1.0f;
    float ringing = 1.0f;

    // 32 x 88 targets: key k is on in frame t when one of its notes sounds at the frame's
    // centre (t x 512 samples), from its onset up to its release.
    std::vector<float> FrameLabels() const;
};

// Draws training cases on one of the given instruments (which must not be empty, drawn by
// weight): single notes over the instrument's range and, where it plays chords, intervals,
// triads with their inversions, both hands (a share bothHands of a chord instrument's cases: a
// melody note or interval over a lower chord) and chords with a note doubled an octave apart (a
// share octaveChords), at velocities over the whole range and several durations, with onsets
// anywhere in the window (or before it), on chord instruments often after an earlier note that
// still sounds or decays. A share nothingPlayed of the windows has nothing played at all:
// silence, noise, or sounds without a pitch.
class WindowCaseGenerator {
  public:
    WindowCaseGenerator(std::vector<Instrument> instruments, std::uint32_t seed,
                        double octaveChords = 0.25, double nothingPlayed = 0.1,
                        double bothHands = 0.25);

    WindowCase Next();

  private:
    std::vector<Instrument> instruments_;
    std::discrete_distribution<std::size_t> pickInstrument_;
    std::mt19937 random_;
    double octaveChords_;
    double nothingPlayed_;
    double bothHands_;
};

// Applies a case's gain, room, filters and noise to rendered sound; the noise comes from
// random.
void SpoilRecording(const WindowCase& windowCase, std::vector<float>& audio, std::mt19937& random);

}  // namespace modeltrain
