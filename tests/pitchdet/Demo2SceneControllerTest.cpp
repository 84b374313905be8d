/*
 * Drives the demo scene's controller with a scripted recorder and a hand-stepped engine. The
 * fixture installs the recorder and a mixer as the platform services, and the tests then let
 * simulated time pass, press the start button and look at what came out. One second of sound
 * should go from the recorder into a waveform texture, the image's sprite and a playing clip, and
 * be fetched again once per second until the button is pressed a second time.
 */
#include "Pitch/Demo2SceneController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "tests/pitchdet/ScriptedRecorder.h"

namespace {

constexpr render::Pixel kWhite = render::packPixel(255, 255, 255, 255);

TEST(Demo2SceneController, FullScaleMarksTheMiddleRowAndSilenceTheBottomRow) {
    // The sign is dropped and full scale spans 32 rows, half of the 64-row texture: 0.5 gives 0.5
    // x 32 = 16.
    EXPECT_EQ(Demo2SceneController::WaveformRow(1.0f), 32);
    EXPECT_EQ(Demo2SceneController::WaveformRow(-1.0f), 32);
    EXPECT_EQ(Demo2SceneController::WaveformRow(0.0f), 0);
    EXPECT_EQ(Demo2SceneController::WaveformRow(0.5f), 16);
}

class Demo2SceneControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Services services;
        services.recorder = &recorder_;
        services.mixer = mixer_;
        // install hands back the services that were in place, which TearDown needs in order to
        // restore them.
        previous_ = platform::Services::install(services);
    }
    void TearDown() override {
        // The engine goes first, so that its components are destroyed while the recorder and mixer
        // are still installed.
        engine_.reset();
        platform::Services::install(previous_);
    }

    ScriptedRecorder recorder_;
    std::shared_ptr<audio::Mixer> mixer_ = std::make_shared<audio::Mixer>();
    platform::Services previous_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

TEST_F(Demo2SceneControllerTest, StartedItPlaysEachSecondBackAndMarksItsLevel) {
    recorder_.script = [](int) {
        std::vector<float> second(Demo2SceneController::bufferSize, 0.0f);
        // 16000 samples over 256 columns give 62 per column in whole numbers, so sample 620 is
        // where column 10 begins. It is the single loud sample in the second.
        second[62 * 10] = 1.0f;  // column 10
        return second;
    };
    engine::GameObject& object = engine_->create("Demo2");
    ui::Image& image = object.addComponent<ui::Image>();
    Demo2SceneController& demo = object.addComponent<Demo2SceneController>();
    demo.waveformImage = &image;
    // Long enough for the recorder to be started, which happens without the button; fetching does
    // not.
    engine_->advance(2.5f);
    EXPECT_EQ(recorder_.lastStart, std::make_pair(16000, 16000));
    EXPECT_EQ(recorder_.calls, 0);  // nothing until the start button

    demo.startClick();
    engine_->step();
    const render::Texture& texture = demo.WaveformTexture();
    ASSERT_EQ(texture.width(), 256);
    ASSERT_EQ(texture.height(), 64);
    // Row r of the waveform lies at y = 63 - r. The loud column is marked at y = 31, the silent
    // column 11 at y = 63.
    EXPECT_EQ(texture.at(10, 63 - 32), kWhite);
    EXPECT_EQ(texture.at(11, 63), kWhite);
    // Column 10 has its mark at its level alone; the silence row below stays unmarked.
    EXPECT_NE(texture.at(10, 63), kWhite);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->texture.at(10, 63 - 32), kWhite);
    ASSERT_NE(demo.Source(), nullptr);
    ASSERT_NE(demo.Source()->clip(), nullptr);
    EXPECT_EQ(demo.Source()->clip()->name(), "testSound");
    // 16000 frames at 16000 Hz last exactly one second, the same as the interval between fetches.
    EXPECT_EQ(demo.Source()->clip()->frames(), 16000u);
    EXPECT_EQ(demo.Source()->clip()->sampleRate(), 16000);
    EXPECT_TRUE(demo.Source()->isPlaying());

    // The recorder hands out the newest second on every call: the next second is fetched
    // once a second has passed, not every frame.
    const int fetched = recorder_.calls;
    // 0.9 s stays within the current second. The further 0.15 s makes 1.05 s, which crosses its
    // end once, so exactly one more fetch is due.
    engine_->advance(0.9f);
    EXPECT_EQ(recorder_.calls, fetched);
    engine_->advance(0.15f);
    EXPECT_EQ(recorder_.calls, fetched + 1);

    // The same button stops the demo. Two more fetches would fall due in the 2 s that follow if it
    // were still running.
    demo.startClick();
    const int calls = recorder_.calls;
    engine_->advance(2.0f);
    EXPECT_EQ(recorder_.calls, calls);
}

TEST_F(Demo2SceneControllerTest, WithoutAMicrophoneNothingStarts) {
    // Cleared before the component exists, so that it finds no device at any point. The 2.5 s
    // match the other test, where the recorder has started by then.
    recorder_.devices.clear();
    Demo2SceneController& demo = engine_->create("Demo2").addComponent<Demo2SceneController>();
    engine_->advance(2.5f);
    demo.startClick();
    engine_->step();
    EXPECT_EQ(recorder_.starts, 0);
    EXPECT_EQ(recorder_.calls, 0);
}

}  // namespace
