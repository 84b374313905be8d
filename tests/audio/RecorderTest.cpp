/*
 * Checks the recorders that stand in for a microphone, the ring that holds captured samples and
 * the real capture recorder on a machine without a device. A recorder is started with a rate and a
 * buffer length and then asked for its newest samples; the clip-based one works out its place from
 * a clock the test passes in, so moving a variable stands for time going by. Clips whose values
 * encode their own position or time make it possible to read from a sample where it came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/ClipRecorder.h"
#include "platform/audio/MicOption.h"
#include "platform/audio/SampleRing.h"
#include "platform/audio/SdlCaptureRecorder.h"
#include "platform/audio/WavWriter.h"

namespace audio {
namespace {

// A clip whose sample i is (i + 1) / 1000 at 1 kHz: positions read back as values.
ClipPtr countingClip(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) / 1000.f;
    }
    return AudioClip::fromSamples("count", std::move(s), 1, 1000);
}

TEST(ClipRecorder, GivesTheNewestSamplesOfWhatTheClockHasReached) {
    double now = 5.0;
    // The clock is a lambda over the local variable, so each change to now is seen at the next
    // runRecord(). It starts at 5 to show that only the time since the start counts.
    ClipRecorder mic("test", countingClip(500), [&now] { return now; });
    mic.audioRecordStart(1000, 100);
    // 0.05 s at 1 kHz is 50 samples, half of the buffer: the first 50 places are silence and the
    // clip's samples 1 to 50 fill the rest.
    now += 0.05;
    auto buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    ASSERT_EQ(buffer->size(), 100u);
    EXPECT_FLOAT_EQ((*buffer)[49], 0.f);  // before the start
    EXPECT_FLOAT_EQ((*buffer)[50], 0.001f);
    EXPECT_FLOAT_EQ((*buffer)[99], 0.05f);

    // 300 samples have now been reached, so the newest 100 are numbers 201 to 300.
    now += 0.25;
    buffer = mic.runRecord();
    EXPECT_FLOAT_EQ((*buffer)[0], 0.201f);
    EXPECT_FLOAT_EQ((*buffer)[99], 0.3f);

    now += 10.0;  // past the end: silence, the same content every frame
    EXPECT_EQ(mic.runRecord(), std::vector<float>(100, 0.f));

    mic.audioRecordStart(1000, 100);  // a restart hears the clip from its start again
    // One millisecond after the restart exactly one sample has been heard, the clip's first.
    now += 0.001;
    EXPECT_FLOAT_EQ(mic.runRecord()->back(), 0.001f);
}

TEST(ClipRecorder, ResamplesAndMixesDownToTheRecordingFormat) {
    double now = 0.0;
    // Stereo at 2 kHz, left 0.2 and right 0.4 throughout.
    std::vector<float> s;
    for (int i = 0; i < 400; ++i) {
        s.push_back(0.2f);
        s.push_back(0.4f);
    }
    ClipRecorder mic("test", AudioClip::fromSamples("st", s, 2, 2000), [&now] { return now; });
    mic.audioRecordStart(1000, 50);
    // The two sides average to 0.3. At 0.1 s the recording has reached 100 samples, so the buffer
    // of 50 lies wholly inside the clip and holds no silence from before the start.
    now = 0.1;
    const auto buffer = mic.runRecord();
    ASSERT_TRUE(buffer.has_value());
    EXPECT_FLOAT_EQ(buffer->back(), 0.3f);
    EXPECT_FLOAT_EQ((*buffer)[0], 0.3f);
}

TEST(ClipRecorder, DownsamplingKeepsATooHighToneFromFoldingBack) {
    // 12 kHz cannot exist at 16 kHz; a plain interpolation would turn it into a loud 4 kHz.
    std::vector<float> tone;
    for (int i = 0; i < 4800; ++i) {
        // 1, 0, -1, 0 repeats every four samples, which is 12 kHz at 48 kHz.
        tone.push_back(i % 4 == 0 ? 1.f : i % 4 == 2 ? -1.f : 0.f);
    }
    const std::vector<float> down = AudioClip("t", 1, 48000, tone).monoAt(16000);
    ASSERT_EQ(down.size(), 1600u);
    for (std::size_t i = 1; i < down.size() - 1; ++i) {
        // Taking every third sample would give 1, 0, -1, 0 again, a tone at full strength. The
        // mean of three neighbours never exceeds 1/3 for this pattern, just under the limit. The
        // first and last samples are left out.
        EXPECT_LT(std::fabs(down[i]), 0.34f) << i;
    }
}

// A clip at `rate` whose value at each moment is the time in seconds.
ClipPtr rampClip(std::size_t frames, int rate) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // A clip longer than a second goes past full scale, so only short ones can be read back as
        // times.
        s[i] = static_cast<float>(i + 1) / static_cast<float>(rate);
    }
    return AudioClip::fromSamples("ramp", std::move(s), 1, rate);
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(MicRecorder, TakesOnlyWavFilesAMicrophoneCouldHaveRecorded) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("sr-audio-rates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        int rate;
        double seconds;
        const char* error;
    };
    // The rows sit right at the limits: 8000 and 192000 Hz are accepted while 7999 and 192001 are
    // not, and the long take is one second over 20 minutes. A null error marks a file that has to
    // open.
    const Case cases[] = {
        {1, 20.0, "a sample rate of 1 Hz"},
        {7999, 0.1, "a sample rate of 7999 Hz"},
        {192001, 0.1, "a sample rate of 192001 Hz"},
        {768000, 0.1, "a sample rate of 768000 Hz"},
        {8000, 20 * 60 + 1, "longer than 20 minutes"},
        {8000, 0.1, nullptr},
        {192000, 0.1, nullptr},
    };
    for (const Case& c : cases) {
        const auto file = dir / "take.wav";
        writeFile(file,
                  writeWav16(*rampClip(static_cast<std::size_t>(c.rate * c.seconds), c.rate)));
        // The clock stands still at 0 because only the opening is tested; nothing is recorded.
        const RecorderResult opened = openMicRecorder(
            {MicOption::Kind::Wav, file.string()}, [] { return 0.0; }, 16000);
        if (c.error == nullptr) {
            EXPECT_NE(opened.recorder, nullptr) << c.rate << " " << opened.error;
        } else {
            EXPECT_EQ(opened.recorder, nullptr) << c.rate;
            EXPECT_NE(opened.error.find(c.error), std::string::npos) << opened.error;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(MicRecorder, PlaysAWavFileAndReportsBadFiles) {
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("sr-audio-mic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "take.wav";
    const auto bad = dir / "bad.wav";
    {
        writeFile(good, writeWav16(*rampClip(1600, 8000)));
        // The RIFF and WAVE marks are in the right places but only four stray bytes follow, so a
        // reader that checked the marks alone would accept it.
        std::ofstream(bad, std::ios::binary) << "RIFF....WAVEjunk";
    }
    double now = 0.0;
    RecorderResult opened = openMicRecorder(
        {MicOption::Kind::Wav, good.string()}, [&now] { return now; }, 16000);
    ASSERT_NE(opened.recorder, nullptr) << opened.error;
    // The file is at 8 kHz and the recording at 1 kHz, so the newest sample at 0.1 s should read
    // about 0.1. The tolerance is one recorded sample, with room for the rounding to 16 bits.
    opened.recorder->audioRecordStart(1000, 10);
    now = 0.1;
    const auto buffer = opened.recorder->runRecord();
    ASSERT_TRUE(buffer.has_value());
    EXPECT_NEAR(buffer->back(), 0.1f, 1e-3f);

    for (const auto& path : {bad, dir / "missing.wav"}) {
        const RecorderResult failed = openMicRecorder(
            {MicOption::Kind::Wav, path.string()}, [] { return 0.0; }, 16000);
        EXPECT_EQ(failed.recorder, nullptr);
        EXPECT_NE(failed.error, "");
    }
    // A notes option fails the same way as a file: no recorder, and an error that says why. H2 is
    // not a note name, and one bad step refuses the whole text.
    const RecorderResult badNotes = openMicRecorder(
        {MicOption::Kind::Notes, "C4,H2"}, [] { return 0.0; }, 16000);
    EXPECT_EQ(badNotes.recorder, nullptr);
    EXPECT_NE(badNotes.error, "");
    std::filesystem::remove_all(dir);
}

TEST(SampleRing, KeepsTheNewestSamplesOldestFirst) {
    SampleRing ring;
    ring.reset(4);
    EXPECT_EQ(ring.newest(), std::nullopt);
    const float a[] = {1, 2, 3};
    ring.push(a, 3);
    // Three samples do not fill a ring of four, so the oldest place reads as 0.
    EXPECT_EQ(ring.newest(), (std::vector<float>{0, 1, 2, 3}));
    const float b[] = {4, 5};
    ring.push(b, 2);  // wraps round the end
    EXPECT_EQ(ring.newest(), (std::vector<float>{2, 3, 4, 5}));
    const float c[] = {6, 7, 8, 9, 10, 11};
    // Only the last four of the six can stay, still in order and with nothing left from before.
    ring.push(c, 6);  // longer than the ring
    EXPECT_EQ(ring.newest(), (std::vector<float>{8, 9, 10, 11}));
    ring.reset(2);
    // A reset empties the ring as well as resizing it, so there is no result until the next push,
    // rather than a buffer of zeros.
    EXPECT_EQ(ring.newest(), std::nullopt);
}

TEST(SdlCaptureRecorder, WithoutACaptureDeviceGivesNothing) {
    // The dummy driver stands for a machine without a microphone, a driver that does not exist
    // for one without sound at all.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        SdlCaptureRecorder mic;
        EXPECT_TRUE(mic.deviceNames().empty());
        // A failed start does not throw; it shows in the missing buffer and in lastError().
        // Stopping afterwards has to work as well, although nothing was opened.
        mic.audioRecordStart(16000, 16000);
        EXPECT_EQ(mic.runRecord(), std::nullopt);
        EXPECT_NE(mic.lastError(), "");
        mic.audioRecordStop();
    }
}

}  // namespace
}  // namespace audio
