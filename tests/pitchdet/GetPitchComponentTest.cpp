/*
 * Runs GetPitchComponent inside a real engine, with a ScriptedRecorder standing in for the
 * microphone. The fixture installs that recorder as a platform service and raises pianoPickBool.
 * Each test then picks a script or prompts, adds the component and advances engine time. Results
 * are read from the component, from the shared CommonParams and from the recorder's counters.
 * CommonParams and the installed services are process-wide, so they are reset or put back around
 * each test.
 */
#include "Pitch/GetPitchComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "tests/pitchdet/ScriptedRecorder.h"

namespace {

// Makes one block of a half-amplitude sine at 44100 Hz. The sample index runs on from block to
// block, so consecutive calls join without a jump in phase that would smear the pitch.
std::vector<float> Block(double hz, int call) {
    std::vector<float> x(GetPitchComponent::kBlockLength);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(call * GetPitchComponent::kBlockLength + i) / 44100.0;
        x[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return x;
}

class GetPitchComponentTest : public testing::Test {
  protected:
    void SetUp() override {
        CommonParams::ResetForTests();
        CommonParams::Instance().pianoPickBool = true;
        platform::Services services;
        services.recorder = &recorder_;
        previous_ = platform::Services::install(services);
    }
    // The engine goes first, while recorder_ is still the installed service, so objects torn down
    // with it can still reach the recorder.
    void TearDown() override {
        engine_.reset();
        platform::Services::install(previous_);
        CommonParams::ResetForTests();
    }

    GetPitchComponent& AddComponent() {
        object_ = &engine_->create("Pitch");
        return object_->addComponent<GetPitchComponent>();
    }

    ScriptedRecorder recorder_;
    platform::Services previous_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    engine::GameObject* object_ = nullptr;
};

TEST_F(GetPitchComponentTest, ToneOf440HzIsHeldAsA4) {
    recorder_.script = [](int call) { return Block(440.0, call); };
    GetPitchComponent& component = AddComponent();
    engine_->advance(2.5f);
    EXPECT_EQ(recorder_.lastStart, std::make_pair(44100, 2048));
    // MIDI 69 is A4 at 440 Hz; the cents may stray by 5 to either side.
    EXPECT_EQ(component.MidiNote(), 69);
    EXPECT_LE(std::abs(component.MidiCents()), 5);
    EXPECT_EQ(component.PitchName(), "A4");
    EXPECT_EQ(CommonParams::Instance()._hasPitch, std::set<std::string>{"A4"});
    engine_->destroy(*object_);
    engine_->step();
    EXPECT_EQ(recorder_.stops, 1);
}

TEST_F(GetPitchComponentTest, NothingIsHeldFromSilenceOrWhileNoJudgeListens) {
    recorder_.script = [](int) { return std::vector<float>(GetPitchComponent::kBlockLength); };
    AddComponent();
    engine_->advance(2.5f);
    EXPECT_TRUE(CommonParams::Instance()._hasPitch.empty());
    CommonParams::Instance().pianoPickBool = false;
    recorder_.script = [](int call) { return Block(440.0, call); };
    // With pianoPickBool off the component must not even poll the recorder, so the call count is
    // frozen here and compared after another half second.
    const int calls = recorder_.calls;
    engine_->advance(0.5f);
    EXPECT_EQ(recorder_.calls, calls);
    EXPECT_TRUE(CommonParams::Instance()._hasPitch.empty());
}

TEST_F(GetPitchComponentTest, MissingMicrophoneWarnsAtOnce) {
    recorder_.devices.clear();
    GetPitchComponent& component = AddComponent();
    int popups = 0;
    // The second prompt takes the warning. Exactly one popup is expected over 2.5 seconds, so a
    // repeated warning fails too.
    component.SetPrompts({nullptr, [&popups](const std::string& title, const std::string&) {
                              EXPECT_EQ(title, "警告");
                              ++popups;
                          }});
    engine_->advance(2.5f);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(recorder_.starts, 0);
}

TEST_F(GetPitchComponentTest, RefusedPermissionStartsNothing) {
    GetPitchComponent& component = AddComponent();
    // The first prompt answers the permission question; false must keep recording from starting
    // although a device is listed.
    component.SetPrompts({[] { return false; }, nullptr});
    engine_->advance(2.5f);
    EXPECT_EQ(recorder_.starts, 0);
}

}  // namespace
