/*
 * Renders real notes through FluidSynth and checks the sound by measurement: powerAt compares the
 * strength of two pitches, rms tells sound from silence. The fixture looks for an installed
 * soundfont, skips the test when there is none, and gives the test a cache folder of its own. The
 * library tests follow a clip from rendering to the cache and back. The recorder tests drive a
 * clock variable by hand and look at where in the one-second buffer a note begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/audio/MicOption.h"
#include "platform/audio/NotesText.h"

namespace audio {
namespace {

// Power of `samples` at `hz` (one DFT bin at any frequency).
double powerAt(const std::vector<float>& samples, std::size_t from, std::size_t count, double hz,
               int rate) {
    // The sum is not divided by `count`, so a result means something only beside another taken
    // with the same count. With 4000 samples at 16000 Hz a bin is about 4 Hz wide, which keeps
    // neighbouring semitones well apart. The caller keeps from + count within the vector.
    double re = 0.0;
    double im = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(n) / rate;
        re += samples[from + n] * std::cos(phase);
        im -= samples[from + n] * std::sin(phase);
    }
    return re * re + im * im;
}

// `to` must lie beyond `from`: an empty range divides 0 by 0, and the NaN fails any threshold it
// is compared with.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// A piano key and a drum stroke stand for the app's table of sounds.
std::optional<SoundRecipe> testRecipe(std::string_view name) {
    if (name == "Audio/88/A4" || name == "Audio/88/B4") {
        const int key = name == "Audio/88/A4" ? 69 : 71;
        // "Audio/88/" is 9 characters long, so "Audio/88/A4" becomes "A4.wav". The closing 2.f is
        // the clip length in seconds that the library test expects.
        return SoundRecipe{std::string(name.substr(9)) + ".wav", {pianoNote(key, 0.f, 1.5f)}, 2.f};
    }
    if (name == "Audio/click") {
        return SoundRecipe{"click.wav", {{0.f, 0.1f, 76, 110, 0, true}}, 0.4f};
    }
    return std::nullopt;
}

class SynthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto found = findSoundFont();
        if (!found) {
            // A skip in SetUp keeps the test body from running, but TearDown still runs, then with
            // an empty `cache` path.
            GTEST_SKIP() << "no General MIDI soundfont installed";
        }
        soundFont = *found;
        // Process id and test name keep tests that run in parallel out of each other's folders.
        cache = std::filesystem::path(::testing::TempDir()) /
                ("sr-audio-cache-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(cache);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(cache, ec);
    }

    std::filesystem::path soundFont;
    std::filesystem::path cache;
};

TEST_F(SynthTest, PianoA4HasItsEnergyAt440Hz) {
    auto renderer = FluidSynthRenderer::create(soundFont, 16000);
    ASSERT_TRUE(renderer) << renderer.error();
    const ClipPtr clip = (*renderer)->render("A4", {pianoNote(69, 0.f, 0.5f)}, 0.6f);
    // 0.6 s at 16000 Hz makes 9600 frames, 0.1 s more than the note lasts.
    ASSERT_EQ(clip->frames(), 9600u);
    const auto& s = clip->samples();
    // Samples 800 to 4800 are 0.05 s to 0.3 s, past the attack and inside the 0.5 s note.
    const double at440 = powerAt(s, 800, 4000, 440.0, 16000);
    // The semitones around A4, the C above and the octave below: a wrong key or octave would put
    // the energy at one of these.
    for (double neighbour : {370.0, 415.3, 466.2, 523.3, 220.0}) {
        EXPECT_GT(at440, 10.0 * powerAt(s, 800, 4000, neighbour, 16000)) << neighbour;
    }
    EXPECT_GT(rms(s, 800, 4800), 0.01);
}

TEST_F(SynthTest, LibraryRendersOnceAndThenReadsItsCache) {
    ClipPtr first;
    {
        ClipLibrary library(testRecipe, cache, soundFont);
        Result<ClipPtr> loaded = library.load("Audio/88/A4");
        ASSERT_TRUE(loaded) << loaded.error();
        first = *loaded;
        EXPECT_EQ(first->sampleRate(), 48000);
        EXPECT_NEAR(first->seconds(), 2.f, 1e-3f);
        // The same pointer, not just equal samples: the second request is answered from memory.
        EXPECT_EQ(library.loadOrNull("Audio/88/A4"), first);
        EXPECT_GT(rms(first->samples(), 0, first->frames()), 0.01);
    }
    // A library that cannot render at all still has what the cache holds.
    ClipLibrary cachedOnly(testRecipe, cache, soundFont.parent_path() / "missing.sf2");
    std::filesystem::path folder;
    // One soundfont was used, so the cache holds one folder, and the loop's last entry is that
    // folder.
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
        folder = entry.path();
    }
    ASSERT_FALSE(folder.empty());
    // Moves the rendered files to the folder where a library with the soundfont "missing" looks at
    // 48000 Hz. Without this the load below would find no file and have nothing to render with.
    std::filesystem::rename(folder, cache / ("v1-missing-48000"));
    Result<ClipPtr> loaded = cachedOnly.load("Audio/88/A4");
    ASSERT_TRUE(loaded) << loaded.error();
    const ClipPtr cached = *loaded;
    ASSERT_EQ(cached->frames(), first->frames());
    // Sample 4800 lies 0.1 s into the sound. The tolerance is about three steps of 16-bit audio,
    // room for rounding in the file.
    EXPECT_NEAR(cached->samples()[4800], first->samples()[4800], 1e-4f);
    // B4 has a recipe but was never rendered, so neither the cache nor the absent soundfont can
    // supply it.
    const Result<ClipPtr> missing = cachedOnly.load("Audio/88/B4");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error(), "");
}

TEST_F(SynthTest, DamagedCacheFileIsRenderedAgain) {
    ClipLibrary library(testRecipe, cache, soundFont);
    ASSERT_NE(library.loadOrNull("Audio/click"), nullptr);
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache)) {
        if (entry.path().filename() == "click.wav") {
            file = entry.path();
        }
    }
    ASSERT_FALSE(file.empty());
    // The temporary stream closes at the end of this statement, so the 9 bytes are on disk before
    // the next library reads them.
    std::ofstream(file, std::ios::trunc) << "not a wav";
    // A new library, because the first one still holds the good clip in memory and would not look
    // at the file.
    ClipLibrary again(testRecipe, cache, soundFont);
    Result<ClipPtr> loaded = again.load("Audio/click");
    ASSERT_TRUE(loaded) << loaded.error();
    const ClipPtr clip = *loaded;
    EXPECT_FALSE(clip->empty());
    // A plain PCM WAV header takes 44 bytes, so a larger file shows that the damaged one was
    // replaced by one with samples.
    EXPECT_GT(std::filesystem::file_size(file), 44u);
}

TEST_F(SynthTest, NotesRecorderHearsEachStepWhenTheClockGetsThere) {
    double now = 100.0;
    // The lambda holds `now` by reference, so each `now +=` below moves the recorder's clock
    // without waiting.
    RecorderResult opened = openMicRecorder(
        {MicOption::Kind::Notes, "A4:0.5,C5"}, [&now] { return now; }, 16000, soundFont);
    ASSERT_NE(opened.recorder, nullptr) << opened.error;
    Recorder& mic = *opened.recorder;
    EXPECT_EQ(mic.deviceNames(), std::vector<std::string>{"notes:A4:0.5,C5"});
    EXPECT_EQ(mic.runRecord(), std::nullopt);  // not started
    mic.audioRecordStart(16000, 16000);
    EXPECT_EQ(mic.runRecord(), std::nullopt);  // no time has passed

    // The buffer is the latest second. After 0.4 s the recording fills its last 6400 samples and
    // starts at index 9600; the silent and sounding ranges keep clear of that edge.
    now += 0.4;
    auto buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    ASSERT_EQ(buffer->size(), 16000u);
    EXPECT_LT(rms(*buffer, 0, 9000), 1e-6);  // before the start: silence
    EXPECT_GT(rms(*buffer, 10000, 16000), 0.01);
    EXPECT_GT(powerAt(*buffer, 11000, 4000, 440.0, 16000),
              10.0 * powerAt(*buffer, 11000, 4000, 523.3, 16000));

    // A4 sounds 0 to 0.5 s, rests, then C5 from 0.75 s.
    now += 0.7;
    // At 1.1 s the buffer covers 0.1 s to 1.1 s. C5 starts at (0.75 - 0.1) * 16000 = index 10400,
    // so the window from 12000 holds C5 alone.
    buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    ASSERT_EQ(buffer->size(), 16000u);
    EXPECT_GT(powerAt(*buffer, 12000, 4000, 523.3, 16000),
              10.0 * powerAt(*buffer, 12000, 4000, 440.0, 16000));

    mic.audioRecordStop();
    EXPECT_EQ(mic.runRecord(), std::nullopt);
}

TEST_F(SynthTest, FollowRecorderSoundsEachStrokeFromItsMomentOn) {
    double now = 5.0;
    RecorderResult opened = openMicRecorder(
        {MicOption::Kind::Follow, soundFont.string()}, [&now] { return now; }, 16000);
    ASSERT_NE(opened.recorder, nullptr) << opened.error;
    // `follow` is a second view of the object that `recorder` owns, so it must not be used once
    // the recorder is gone.
    ASSERT_EQ(static_cast<Recorder*>(opened.follow), opened.recorder.get());
    Recorder& mic = *opened.recorder;
    mic.audioRecordStart(16000, 16000);
    now += 0.5;
    auto buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    // Nothing asked yet: the microphone's hiss only, and never twice the same buffer.
    EXPECT_GT(rms(*buffer, 8000, 16000), 1e-5);
    EXPECT_LT(rms(*buffer, 8000, 16000), 1e-3);
    now += 0.02;
    EXPECT_NE(mic.runRecord(), buffer);

    // An unknown note name is refused, and the count at the end shows that it did not count as
    // played.
    EXPECT_FALSE(opened.follow->play({"H9"}));
    ASSERT_TRUE(opened.follow->play({"A4"}));
    // 0.3 s is 4800 samples, which puts the stroke at index 11200: the range up to 11000 is still
    // hiss, the one from 12000 is the note.
    now += 0.3;
    buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    EXPECT_LT(rms(*buffer, 8000, 11000), 1e-3);  // before the stroke
    EXPECT_GT(powerAt(*buffer, 12000, 4000, 440.0, 16000),
              10.0 * powerAt(*buffer, 12000, 4000, 523.3, 16000));

    // A new stroke stops what rang of the last one.
    ASSERT_TRUE(opened.follow->play({"C5"}));
    now += 0.3;
    buffer = mic.runRecord();
    EXPECT_GT(powerAt(*buffer, 12000, 4000, 523.3, 16000),
              10.0 * powerAt(*buffer, 12000, 4000, 440.0, 16000));
    EXPECT_EQ(opened.follow->notesPlayed(), 2);
}

}  // namespace
}  // namespace audio
