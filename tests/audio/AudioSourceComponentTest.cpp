/*
 * Checks that a scene's audio source component plays through the mixer in the global service
 * table, and what it does when that table has none. The fixture installs a table with its own
 * mixer, builds a one-source scene through the engine and then mixes by hand to measure the level.
 * Each measurement also moves the sound on by ten frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"

namespace audio {
namespace {

constexpr int kRate = 1000;

// A scene's audio sources reach the mixer of the installed service table.
class AudioSourceComponentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Services services;
        services.mixer = mixer;
        // install() hands back the table it replaces; TearDown puts that one back so that later
        // tests do not see this mixer.
        previous = platform::Services::install(services);
    }
    void TearDown() override { platform::Services::install(previous); }

    float level() {
        // Ten stereo frames are twenty interleaved floats, so index 10 is the left side of frame
        // 5.
        std::vector<float> stereo(20);
        mixer->mix(stereo.data(), 10);
        return stereo[10];
    }
    // A scene with one source made by the builder, as scene data sets it.
    AudioSourceComponent& scene(bool playOnAwake) {
        engine.registerScene("S", [this, playOnAwake](engine::Engine& e) {
            auto& s = e.create("Music").addComponent<AudioSourceComponent>();
            s.setClip(clip);
            s.setVolume(0.5f);
            s.setLoop(true);
            // Set while the scene is being built, so the value is in place when the scene starts.
            s.playOnAwake = playOnAwake;
        });
        engine.loadScene("S");
        return *engine.find("Music")->getComponent<AudioSourceComponent>();
    }

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(kRate);
    platform::Services previous;
    engine::Engine engine;
    ClipPtr clip = AudioClip::fromSamples("c", std::vector<float>(100, 0.4f), 1, kRate);
};

TEST_F(AudioSourceComponentTest, PlaysThroughTheServicesMixer) {
    auto& source = scene(false);
    EXPECT_FLOAT_EQ(level(), 0.f);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // The clip's 0.4 times the source's 0.5 gives 0.2; the listener's 0.5 then halves that to 0.1,
    // until the source is told to ignore it.
    EXPECT_NEAR(level(), 0.2f, 1e-6f);
    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_NEAR(level(), 0.1f, 1e-6f);
    source.setIgnoreListenerVolume(true);
    EXPECT_NEAR(level(), 0.2f, 1e-6f);
}

TEST_F(AudioSourceComponentTest, PlayOnAwakeStartsWithTheSceneAndAgainOnEnable) {
    auto& source = scene(true);
    EXPECT_NEAR(level(), 0.2f, 1e-6f);
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.f);
    source.gameObject().setActive(true);
    EXPECT_NEAR(level(), 0.2f, 1e-6f);
    engine.destroy(source.gameObject());
    // The level is read only after a step, which gives the engine a frame to carry out the
    // destruction.
    engine.step();
    EXPECT_FLOAT_EQ(level(), 0.f);
}

TEST_F(AudioSourceComponentTest, WithoutAMixerKeepsItsSettingsAndStaysSilent) {
    // An empty table takes the mixer away before the scene is built; TearDown still restores the
    // table saved in SetUp.
    platform::Services::install({});
    auto& source = scene(true);
    source.play();
    source.playOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(source.clip(), clip);
    // Volume is clamped to 1 even with no mixer to pass it on to, while the listener's volume is
    // not kept and reads as 1.
    source.setVolume(7.f);
    EXPECT_FLOAT_EQ(source.volume(), 1.f);
    AudioListener::setVolume(0.2f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

}  // namespace
}  // namespace audio
