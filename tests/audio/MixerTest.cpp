/*
 * Checks the software mixer with the sources and sound pools that play through it, then the
 * outputs that drive it. Nothing sounds by itself: voices move on only when somebody mixes, so
 * most tests call mixLeft() and compare samples and positions worked out by hand. Most clips hold
 * one constant value, which makes each level a plain sum of products. The last tests replace the
 * hand-driven mixing with a caller's clock, a second thread and the choice of an output device.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SoundPool.h"

namespace audio {
namespace {

// One frame is one millisecond.
constexpr int kRate = 1000;  // a slow mixer keeps the sample counts readable

ClipPtr constantClip(float value, int frames, int rate = kRate) {
    return AudioClip::fromSamples("c", std::vector<float>(static_cast<std::size_t>(frames), value),
                                  1, rate);
}

class MixerTest : public ::testing::Test {
  protected:
    // Mixes `frames` frames and gives the left channel.
    std::vector<float> mixLeft(int frames) {
        // The mixer writes left and right in turn, so the buffer holds two floats for each frame.
        std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
        mixer->mix(stereo.data(), frames);
        std::vector<float> left(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            left[static_cast<std::size_t>(i)] = stereo[2 * static_cast<std::size_t>(i)];
            // Both sides must match, so this helper suits mono clips only; the stereo test mixes
            // for itself.
            EXPECT_FLOAT_EQ(stereo[2 * static_cast<std::size_t>(i) + 1],
                            left[static_cast<std::size_t>(i)]);
        }
        return left;
    }

    // Each test gets a new mixer, so no voice or listener volume carries over.
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(kRate);
};

TEST_F(MixerTest, SumsVoicesScaledBySourceAndListenerVolume) {
    AudioSource a(mixer);
    AudioSource b(mixer);
    AudioSource music(mixer);
    a.setClip(constantClip(0.2f, 100));
    b.setClip(constantClip(0.1f, 100));
    music.setClip(constantClip(0.1f, 100));
    b.setVolume(0.5f);
    music.setIgnoreListenerVolume(true);
    a.play();
    b.play();
    music.play();
    mixer->setListenerVolume(0.5f);
    // (0.2 + 0.1 * 0.5) * 0.5 from the two sources, 0.1 from the one that ignores the listener.
    EXPECT_NEAR(mixLeft(10)[5], 0.225f, 1e-6f);
    mixer->setListenerVolume(0.f);
    EXPECT_NEAR(mixLeft(10)[5], 0.1f, 1e-6f);
}

TEST_F(MixerTest, OutputIsClampedToFullScale) {
    AudioSource a(mixer);
    AudioSource b(mixer);
    a.setClip(constantClip(0.8f, 10));
    b.setClip(constantClip(0.8f, 10));
    a.play();
    b.play();
    // The sum is 1.6 before clamping.
    EXPECT_FLOAT_EQ(mixLeft(5)[0], 1.f);
}

TEST_F(MixerTest, PlainClipEndsAndLoopingClipWraps) {
    AudioSource once(mixer);
    AudioSource looped(mixer);
    std::vector<float> ramp = {0.1f, 0.2f, 0.3f, 0.4f};
    once.setClip(AudioClip::fromSamples("ramp", ramp, 1, kRate));
    looped.setClip(AudioClip::fromSamples("ramp", ramp, 1, kRate));
    looped.setLoop(true);
    once.play();
    EXPECT_TRUE(once.isPlaying());
    // Six frames of a four-frame clip: frames 0 to 3 are the ramp and frame 4 is already silent. A
    // clip that ran out reports time 0, not its length.
    const std::vector<float> first = mixLeft(6);
    EXPECT_NEAR(first[3], 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(first[4], 0.f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_FLOAT_EQ(once.time(), 0.f);

    looped.play();
    // The plain clip has ended and adds nothing here. Frame 4 is the first sample again, and after
    // six frames the place is 6 - 4 = 2 frames, or 0.002 s.
    const std::vector<float> wrapped = mixLeft(6);
    EXPECT_NEAR(wrapped[4], 0.1f, 1e-6f);
    EXPECT_NEAR(wrapped[5], 0.2f, 1e-6f);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.002f, 1e-6f);
}

TEST_F(MixerTest, ClipOfAnotherRateIsResampledAsItPlays) {
    AudioSource source(mixer);
    source.setClip(AudioClip::fromSamples("half", {0.f, 0.5f, 1.f}, 1, kRate / 2));
    source.play();
    // Three frames at half the rate last six output frames.
    const std::vector<float> out = mixLeft(4);
    EXPECT_NEAR(out[1], 0.25f, 1e-6f);  // between the first two samples
    EXPECT_NEAR(out[3], 0.75f, 1e-6f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(mixLeft(2)[0], 1.f, 1e-6f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, StereoClipKeepsItsSides) {
    AudioSource source(mixer);
    source.setClip(AudioClip::fromSamples("lr", {0.25f, -0.25f, 0.25f, -0.25f}, 2, kRate));
    source.play();
    std::vector<float> out(4);
    mixer->mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
}

TEST_F(MixerTest, PauseKeepsThePlaceAndStopRewinds) {
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 1000));
    source.play();
    mixLeft(100);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Fifty frames are mixed while paused, yet the time stays at the 100 frames played before.
    EXPECT_FLOAT_EQ(mixLeft(50)[0], 0.f);
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    mixLeft(100);
    EXPECT_NEAR(source.time(), 0.2f, 1e-6f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.f);
    EXPECT_FLOAT_EQ(mixLeft(5)[0], 0.f);
    // After stop() the clip starts from the beginning: ten frames give 0.01 s, not 0.21.
    source.play();
    mixLeft(10);
    EXPECT_NEAR(source.time(), 0.01f, 1e-6f);
}

TEST_F(MixerTest, OneShotsLayerOnTheClipAndFollowTheSource) {
    AudioSource source(mixer);
    source.setClip(constantClip(0.1f, 100));
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(constantClip(0.2f, 10), 0.5f);
    source.playOneShot(constantClip(0.2f, 10));
    // 0.5 * (0.1 + 0.2 * 0.5 + 0.2)
    EXPECT_NEAR(mixLeft(5)[0], 0.2f, 1e-6f);
    // The one-shots have five of their ten frames left here, so the silence shows that stop() ends
    // them too and not just the clip.
    source.stop();
    EXPECT_FLOAT_EQ(mixLeft(5)[0], 0.f);

    // A one-shot alone counts as playing, until its last frame has been mixed.
    source.playOneShot(constantClip(0.2f, 10));
    EXPECT_TRUE(source.isPlaying());
    mixLeft(10);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, MissingOrEmptyClipPlaysNothing) {
    AudioSource source(mixer);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // A valid pointer to a clip without samples, as opposed to no clip at all.
    source.setClip(std::make_shared<const AudioClip>());
    source.play();
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(mixLeft(3)[0], 0.f);
}

TEST_F(MixerTest, DestroyedSourceFallsSilent) {
    auto source = std::make_unique<AudioSource>(mixer);
    source->setClip(constantClip(0.3f, 100));
    source->setLoop(true);
    source->play();
    source->playOneShot(constantClip(0.3f, 100));
    // A loop would never end by itself and the mixer outlives the source, so destroying the source
    // has to remove its voices from the mixer.
    source.reset();
    EXPECT_FLOAT_EQ(mixLeft(3)[0], 0.f);
}

TEST_F(MixerTest, PoolPlaysByIdApartFromTheListenerVolume) {
    SoundPool pool(mixer, 2);
    // Ids start at 1, which leaves 0 free to mean failure: load() gives it for a null or empty
    // clip and play() for an id it does not know.
    const int drum = pool.load(constantClip(0.25f, 10));
    EXPECT_EQ(pool.load(nullptr), 0);
    EXPECT_EQ(pool.load(std::make_shared<const AudioClip>()), 0);
    ASSERT_EQ(drum, 1);
    EXPECT_EQ(pool.play(7), 0);
    EXPECT_EQ(pool.play(0), 0);
    mixer->setListenerVolume(0.f);
    EXPECT_GT(pool.play(drum), 0);
    EXPECT_GT(pool.play(drum, 0.5f), 0);
    // 0.25 + 0.25 * 0.5, at full strength although the listener volume is 0.
    EXPECT_NEAR(mixLeft(1)[0], 0.375f, 1e-6f);
    EXPECT_EQ(pool.activeStreams(), 2);
    mixLeft(10);
    EXPECT_EQ(pool.activeStreams(), 0);
}

TEST_F(MixerTest, PoolWithEveryStreamBusyDropsTheOldest) {
    SoundPool pool(mixer, 2);
    const int quiet = pool.load(constantClip(0.1f, 50));
    const int loud = pool.load(constantClip(0.4f, 50));
    pool.play(quiet);
    pool.play(quiet);
    mixLeft(10);
    // Both streams are taken, so one quiet sound makes way: 0.1 + 0.4 = 0.5. Refusing the new
    // sound would give 0.2 and adding a third stream 0.6.
    const int third = pool.play(loud);
    EXPECT_EQ(third, 3);
    EXPECT_EQ(pool.activeStreams(), 2);
    EXPECT_NEAR(mixLeft(1)[0], 0.5f, 1e-6f);
}

TEST_F(MixerTest, NullOutputMovesVoicesByTheCallersClock) {
    NullAudioOutput output(mixer);
    EXPECT_FALSE(output.isDevice());
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 2 * kRate));
    source.play();
    // A sixtieth of a second is 16.67 frames at this rate, so the remainder has to be carried from
    // call to call. Thirty calls should give 500 frames; cutting each one down would give 480.
    for (int frame = 0; frame < 30; ++frame) {
        output.advance(1.0 / 60.0);
    }
    EXPECT_NEAR(source.time(), 0.5f, 1.5f / kRate);
    EXPECT_NEAR(static_cast<double>(output.framesMixed()), kRate / 2, 1.0);
    output.advance(1.5);
    EXPECT_FALSE(source.isPlaying());
    // A negative time must not move the count, which stays at the two seconds already mixed.
    output.advance(-1.0);
    EXPECT_NEAR(static_cast<double>(output.framesMixed()), 2 * kRate, 1.0);
}

// Nothing is checked about the sound itself. The test is there for crashes, deadlocks and, under a
// thread sanitizer, data races while voices come and go during mixing.
TEST_F(MixerTest, MainThreadCallsWhileTheOutputThreadMixes) {
    std::atomic<bool> done = false;
    std::thread output([&] {
        std::vector<float> block(2 * 64);
        while (!done) {
            mixer->mix(block.data(), 64);
        }
    });
    SoundPool pool(mixer, 4);
    const int id = pool.load(constantClip(0.1f, 30));
    for (int i = 0; i < 2000; ++i) {
        // The source is destroyed at the end of each pass, often with voices still playing, while
        // the other thread may be in the middle of a block.
        AudioSource source(mixer);
        source.setClip(constantClip(0.1f, 50));
        source.setLoop(i % 2 == 0);
        source.play();
        source.playOneShot(constantClip(0.1f, 20));
        pool.play(id);
        source.setVolume(0.5f);
        source.pause();
        EXPECT_FALSE(source.isPlaying());
        source.unPause();
        (void)source.time();
        if (i % 3 == 0) {
            source.stop();
        }
    }
    // The flag has to be set before join(), or the mixing loop would never end.
    done = true;
    output.join();
}

TEST_F(MixerTest, NoSoundDeviceFallsBackToTheNullOutput) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        const AudioOutputChoice choice = openAudioOutput(mixer, true);
        ASSERT_NE(choice.output, nullptr);
        EXPECT_FALSE(choice.output->isDevice());
        // The fallback is not silent: the choice carries a message as well as a usable output.
        EXPECT_NE(choice.message, "");
    }
    EXPECT_FALSE(openAudioOutput(mixer, false).output->isDevice());
}

}  // namespace
}  // namespace audio
