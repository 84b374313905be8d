#include "tools/modeltrain/WindowCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace {

using modeltrain::NoteEvent;
using modeltrain::WindowCase;
using modeltrain::WindowCaseGenerator;

constexpr int kKeys = 88;

// Root mean square of the last half second, after any filter has settled.
double SettledLevel(const std::vector<float>& audio) {
    double sum = 0.0;
    for (std::size_t i = audio.size() / 2; i < audio.size(); ++i) {
        sum += double{audio[i]} * audio[i];
    }
    return std::sqrt(sum / static_cast<double>(audio.size() / 2));
}

std::vector<float> Sine(double hertz) {
    std::vector<float> audio(16000);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        audio[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / 16000.0));
    }
    return audio;
}

// A sine for the first `sounding` samples of a second, silence after.
std::vector<float> Burst(double hertz, std::size_t sounding) {
    std::vector<float> audio = Sine(hertz);
    std::fill(audio.begin() + static_cast<std::ptrdiff_t>(sounding), audio.end(), 0.0f);
    return audio;
}

// How much faster the sound moves than its level: about 1.4 for white noise, less the more
// its power lies low.
double Roughness(const std::vector<float>& audio) {
    double steps = 0.0;
    for (std::size_t i = audio.size() / 2 + 1; i < audio.size(); ++i) {
        const double step = double{audio[i]} - audio[i - 1];
        steps += step * step;
    }
    return std::sqrt(steps / static_cast<double>(audio.size() / 2)) / SettledLevel(audio);
}

TEST(SpoilRecordingTest, GainFiltersAndNoiseShapeTheSound) {
    struct Case {
        const char* name;
        WindowCase spoil;
        std::vector<float> sound;
        double low, high;  // expected settled level
    };
    WindowCase gain, lowCut, highCut, noise, pink, brown, room, shortRoom, smallRoom, shelf, peak,
        underSound, hum;
    gain.gain = 0.5f;
    lowCut.lowCutHz = 200.0f;
    highCut.highCutHz = 1000.0f;
    noise.gain = 0.0f;
    noise.noiseLevel = 0.1f;
    pink = noise;
    pink.noiseColour = modeltrain::NoiseColour::Pink;
    brown = noise;
    brown.noiseColour = modeltrain::NoiseColour::Brown;
    room.roomSeconds = 1.0f;
    shortRoom.roomSeconds = 0.2f;
    smallRoom = room;
    smallRoom.roomSize = 0.5f;
    shelf.highShelfDb = -12.0f;
    shelf.highShelfHz = 2000.0f;
    peak.peakDb = 12.0f;
    peak.peakHz = 1000.0f;
    peak.peakQ = 4.0f;
    underSound.noiseLevel = 1.0f;  // not used: the level follows the sound
    underSound.noiseBelowDb = 20.0f;
    hum.gain = 0.0f;
    hum.humLevel = 0.1f;
    const double sineLevel = std::sqrt(0.5);
    const std::vector<Case> cases{
        {"gain", gain, Sine(440), 0.49 * sineLevel, 0.51 * sineLevel},
        {"low cut removes a constant", lowCut, std::vector<float>(16000, 1.0f), 0.0, 1e-3},
        {"low cut passes 2 kHz", lowCut, Sine(2000), 0.95 * sineLevel, 1.01 * sineLevel},
        {"high cut damps 6 kHz", highCut, Sine(6000), 0.0, 0.25 * sineLevel},
        {"high cut passes 100 Hz", highCut, Sine(100), 0.95 * sineLevel, 1.01 * sineLevel},
        {"noise", noise, Sine(440), 0.09, 0.11},
        {"pink noise", pink, Sine(440), 0.09, 0.11},
        {"brown noise", brown, Sine(440), 0.09, 0.11},
        // A quarter second of sound, heard through a room: a second room still rings a
        // quarter second after the sound, a fifth-of-a-second room hardly.
        {"a room rings on", room, Burst(440, 4000), 0.01, 0.5},
        {"a short room dies away", shortRoom, Burst(440, 4000), 0.0, 0.005},
        {"a room leaves the direct sound", room, Sine(440), 0.9 * sineLevel, 3 * sineLevel},
        {"a smaller room still rings", smallRoom, Burst(440, 4000), 0.001, 0.5},
        {"a lowered shelf damps 6 kHz by its 12 dB", shelf, Sine(6000), 0.2 * sineLevel,
         0.3 * sineLevel},
        {"a shelf passes 100 Hz", shelf, Sine(100), 0.95 * sineLevel, 1.05 * sineLevel},
        {"a peak lifts its centre by its 12 dB", peak, Sine(1000), 3.8 * sineLevel,
         4.2 * sineLevel},
        {"a peak leaves 100 Hz", peak, Sine(100), 0.95 * sineLevel, 1.1 * sineLevel},
        // A sine and noise a tenth of its level: together sqrt(1.01) of the sine's.
        {"noise 20 dB under the sound", underSound, Sine(440), 1.002 * sineLevel,
         1.008 * sineLevel},
        {"hum", hum, Sine(440), 0.095, 0.105},
    };
    std::mt19937 random(1);
    for (Case c : cases) {
        modeltrain::SpoilRecording(c.spoil, c.sound, random);
        const double level = SettledLevel(c.sound);
        EXPECT_GE(level, c.low) << c.name;
        EXPECT_LE(level, c.high) << c.name;
    }
}

TEST(SpoilRecordingTest, NoiseColoursLeanTowardsTheBass) {
    double white = 0.0, pink = 0.0, brown = 0.0;
    for (auto [colour, roughness] : {std::pair{modeltrain::NoiseColour::White, &white},
                                     std::pair{modeltrain::NoiseColour::Pink, &pink},
                                     std::pair{modeltrain::NoiseColour::Brown, &brown}}) {
        WindowCase noise;
        noise.gain = 0.0f;
        noise.noiseLevel = 0.1f;
        noise.noiseColour = colour;
        std::vector<float> sound(16000, 0.0f);
        std::mt19937 random(3);
        modeltrain::SpoilRecording(noise, sound, random);
        *roughness = Roughness(sound);
    }
    EXPECT_NEAR(white, std::sqrt(2.0), 0.1);
    EXPECT_LT(pink, 0.8 * white);
    EXPECT_LT(brown, 0.5 * pink);
}

// Hum lies on the mains frequency and its harmonics, nowhere between them.
TEST(SpoilRecordingTest, HumSitsOnTheMainsHarmonics) {
    for (const float mains : {50.0f, 60.0f}) {
        WindowCase hum;
        hum.gain = 0.0f;
        hum.humLevel = 0.1f;
        hum.humHz = mains;
        std::vector<float> sound(16000, 0.0f);
        std::mt19937 random(4);
        modeltrain::SpoilRecording(hum, sound, random);
        // The amplitude at a frequency, over the whole second (1 Hz apart).
        const auto amplitude = [&sound](double hertz) {
            double re = 0.0, im = 0.0;
            for (std::size_t i = 0; i < sound.size(); ++i) {
                const double phase = 2.0 * std::numbers::pi * hertz * i / 16000.0;
                re += sound[i] * std::cos(phase);
                im += sound[i] * std::sin(phase);
            }
            return 2.0 * std::hypot(re, im) / static_cast<double>(sound.size());
        };
        EXPECT_GT(amplitude(mains), 0.02) << mains;
        EXPECT_GT(amplitude(3 * mains), 0.005) << mains;
        EXPECT_LT(amplitude(1.5 * mains), 1e-4) << mains;
        EXPECT_LT(amplitude(2.5 * mains), 1e-4) << mains;
    }
}

// Noise in bursts dies away between them: some stretches of the second are near silent, and
// the loudest are as loud as steady noise.
TEST(SpoilRecordingTest, NoiseInBurstsComesAndGoes) {
    WindowCase bursts;
    bursts.noiseLevel = 0.1f;
    bursts.noiseBursts = 2;
    std::vector<float> sound(16000, 0.0f);
    std::mt19937 random(5);
    modeltrain::SpoilRecording(bursts, sound, random);
    double quietest = 1.0, loudest = 0.0;
    for (std::size_t block = 0; block < 16; ++block) {
        double sum = 0.0;
        for (std::size_t i = block * 1000; i < block * 1000 + 1000; ++i) {
            sum += double{sound[i]} * sound[i];
        }
        quietest = std::min(quietest, std::sqrt(sum / 1000.0));
        loudest = std::max(loudest, std::sqrt(sum / 1000.0));
    }
    EXPECT_LT(quietest, 0.01);
    EXPECT_GT(loudest, 0.02);
    EXPECT_LT(loudest, 0.2);
}

TEST(WindowCaseTest, KeyIsOnInTheFramesWhoseCentreItSoundsAt) {
    WindowCase windowCase;
    // Frame t is centred at t x 32 ms: from the centre of frame 3 to just past that of frame 5.
    windowCase.notes = {{69, 100, 3 * 0.032, 2 * 0.032 + 0.001}, {10, 100, 0.0, 1.0}};
    const auto labels = windowCase.FrameLabels();
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(labels[t * kKeys + (69 - 21)], t >= 3 && t <= 5 ? 1.0f : 0.0f) << "frame " << t;
    }
    EXPECT_EQ(std::count(labels.begin(), labels.end(), 1.0f), 3)
        << "keys off the piano are dropped";
}

TEST(WindowCaseGeneratorTest, RepeatsForOneSeedAndStaysOnThePiano) {
    const std::vector<modeltrain::Instrument> instruments{{0, 0}, {1, 4}};
    WindowCaseGenerator first(instruments, 5);
    WindowCaseGenerator second(instruments, 5);
    int silentWindows = 0;
    for (int i = 0; i < 200; ++i) {
        const WindowCase a = first.Next();
        const WindowCase b = second.Next();
        ASSERT_EQ(a.notes.size(), b.notes.size());
        // Both hands (a triad and two melody notes), and an earlier note.
        ASSERT_LE(a.notes.size(), 6u);
        silentWindows += a.notes.empty() ? 1 : 0;
        for (std::size_t n = 0; n < a.notes.size(); ++n) {
            EXPECT_EQ(a.notes[n].key, b.notes[n].key);
            EXPECT_GE(a.notes[n].key, 21);
            EXPECT_LE(a.notes[n].key, 108);
        }
        EXPECT_EQ(a.detuneCents, b.detuneCents);
        EXPECT_EQ(a.instrument.program, a.instrument.soundfont == 0 ? 0 : 4);
        EXPECT_EQ(a.instrument.soundfont, b.instrument.soundfont);
    }
    // About one in ten.
    EXPECT_GT(silentWindows, 5);
    EXPECT_LT(silentWindows, 40);
}

TEST(WindowCaseGeneratorTest, KeepsEachInstrumentInItsRangeAndDrawsByWeight) {
    // A violin that plays single notes G3 to G6, drawn three times as often as the piano.
    modeltrain::Instrument violin{0, 40, 55, 91, false, 3.0};
    const std::vector<modeltrain::Instrument> instruments{{0, 0}, violin};
    WindowCaseGenerator cases(instruments, 7);
    int violinWindows = 0;
    int pianoChords = 0;
    for (int i = 0; i < 400; ++i) {
        const WindowCase windowCase = cases.Next();
        if (windowCase.instrument.program == 40) {
            violinWindows += 1;
            ASSERT_LE(windowCase.notes.size(), 1u) << "the violin is asked single notes";
            for (const NoteEvent& note : windowCase.notes) {
                EXPECT_GE(note.key, 55);
                EXPECT_LE(note.key, 91);
            }
        } else if (windowCase.notes.size() > 1) {
            pianoChords += 1;
        }
    }
    EXPECT_GT(violinWindows, 260);
    EXPECT_LT(violinWindows, 340);
    EXPECT_GT(pianoChords, 40) << "the piano still plays intervals and triads";
}

// What the piano's windows hold besides a plain stroke: chords with a note doubled an octave
// apart, both hands, the whole range of velocities, an earlier note that sounds on into the window,
// and the spoilings.
TEST(WindowCaseGeneratorTest, DrawsOctavesEarlierNotesAndEverySpoiling) {
    WindowCaseGenerator cases({{0, 0}}, 8);
    int octaves = 0, earlier = 0, soft = 0, loud = 0, hum = 0, rooms = 0, shelves = 0, peaks = 0,
        bursts = 0, murmurs = 0, knocks = 0, bothHands = 0;
    for (int i = 0; i < 1000; ++i) {
        const WindowCase windowCase = cases.Next();
        bool octave = false;
        int widest = 0;
        for (const NoteEvent& a : windowCase.notes) {
            soft += a.velocity < 20 ? 1 : 0;
            loud += a.velocity > 115 ? 1 : 0;
            for (const NoteEvent& b : windowCase.notes) {
                octave = octave || (b.key - a.key == 12 && a.onset == b.onset);
                widest = a.onset == b.onset ? std::max(widest, b.key - a.key) : widest;
            }
        }
        // A melody note at least an octave and a half over a lower chord or note.
        bothHands += widest >= 18 ? 1 : 0;
        // The earlier note comes last, struck before the played ones.
        if (windowCase.notes.size() > 1 &&
            windowCase.notes.back().onset != windowCase.notes.front().onset) {
            const NoteEvent& note = windowCase.notes.back();
            earlier += 1;
            EXPECT_LT(note.onset, -0.1);
            EXPECT_LT(note.onset + note.duration, 0.61) << "let go by 0.6 s at the latest";
        }
        octaves += octave ? 1 : 0;
        hum += windowCase.humLevel > 0.0f ? 1 : 0;
        EXPECT_TRUE(windowCase.humHz == 50.0f || windowCase.humHz == 60.0f);
        if (windowCase.roomSeconds > 0.0f) {
            rooms += 1;
            EXPECT_TRUE(windowCase.roomSize < 0.9f || windowCase.roomSize > 1.1f)
                << "the room the detector is measured in is never trained on";
        }
        shelves += windowCase.highShelfDb != 0.0f ? 1 : 0;
        peaks += windowCase.peakDb != 0.0f ? 1 : 0;
        murmurs += windowCase.murmurLevel > 0.0f ? 1 : 0;
        knocks += windowCase.knockLevel > 0.0f ? 1 : 0;
        if (windowCase.noiseBursts > 0 || windowCase.murmurLevel > 0.0f ||
            windowCase.knockLevel > 0.0f) {
            bursts += 1;
            // Nothing is struck in the window; an earlier note may still sound.
            for (const NoteEvent& note : windowCase.notes) {
                EXPECT_LT(note.onset, -0.1) << "bursts come with nothing struck";
            }
        }
    }
    EXPECT_GT(octaves, 100);
    EXPECT_GT(bothHands, 120);
    EXPECT_GT(earlier, 150);
    EXPECT_GT(soft, 50);
    EXPECT_GT(loud, 50);
    EXPECT_GT(hum, 150);
    EXPECT_GT(rooms, 250);
    EXPECT_GT(shelves, 400);
    EXPECT_GT(peaks, 250);
    EXPECT_GT(bursts, 50);
    EXPECT_GT(murmurs, 10);
    EXPECT_GT(knocks, 10);
}

// The share of windows with nothing struck is the generator's to set; three in four of them
// hear something loud without a pitch.
TEST(WindowCaseGeneratorTest, LeavesTheShareOfWindowsAskedWithNothingStruck) {
    for (const double share : {0.1, 0.3}) {
        WindowCaseGenerator generator({{0, 0}}, 10, 0.0, share);
        int loud = 0;
        for (int i = 0; i < 4000; ++i) {
            const WindowCase windowCase = generator.Next();
            loud += windowCase.noiseBursts > 0 || windowCase.murmurLevel > 0.0f ||
                            windowCase.knockLevel > 0.0f
                        ? 1
                        : 0;
        }
        EXPECT_NEAR(loud / 4000.0, 0.75 * share, 0.02) << "share " << share;
    }
}

// The share of octave-doubled chords is the generator's to set: with none, an octave is only
// ever an interval of twelve (one interval in twelve); at half, about half the windows.
TEST(WindowCaseGeneratorTest, DrawsOctaveDoubledChordsAtTheShareAsked) {
    const struct {
        double share;
        int least;
        int most;
    } cases[] = {{0.0, 5, 60}, {0.25, 200, 320}, {0.5, 400, 540}};
    for (const auto& row : cases) {
        WindowCaseGenerator generator({{0, 0}}, 9, row.share);
        int octaves = 0;
        for (int i = 0; i < 1000; ++i) {
            const WindowCase windowCase = generator.Next();
            bool octave = false;
            for (const NoteEvent& a : windowCase.notes) {
                for (const NoteEvent& b : windowCase.notes) {
                    octave = octave || (b.key - a.key == 12 && a.onset == b.onset);
                }
            }
            octaves += octave ? 1 : 0;
        }
        EXPECT_GE(octaves, row.least) << "share " << row.share;
        EXPECT_LE(octaves, row.most) << "share " << row.share;
    }
}

}  // namespace
