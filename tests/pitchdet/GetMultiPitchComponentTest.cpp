/*
 * Runs the pitch component with a scripted recorder, a fake inference runtime and a real thread
 * pool. Engine frames fetch sound and, on an onset, open the gate CommonParams::IS_NEW_PITCH;
 * while it is open, a loop on the pool runs the detector and queues what it hears. Tests therefore
 * step frames for the gate and timers, but poll or sleep for the worker. Gate, loop flag and
 * attempt counter are process-wide, so SetUp resets them before the component is made, and the
 * engine must be destroyed before the services are restored.
 */
#include "Pitch/GetMultiPitchComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/FakeRuntime.h"
#include "platform/services/Services.h"
#include "tests/pitchdet/ScriptedRecorder.h"
#include "tests/pitchdet/TinyModel.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kSamples = 16000;
constexpr int kFrames = 32;
constexpr int kKeys = 88;
// 20 ms a frame, so 50 frames make one simulated second. The worker runs in real time and does not
// follow this clock.
constexpr float kFrameTime = 0.02f;

// Both 256 and the 16000 samples of a window are multiples of the tone's 32-sample period, so a
// steady tone has the same phase in each window.
constexpr int kHop = 256;
// Far enough back that the tone covers the whole window: at call 0 it would begin at -256000 +
// 16000 = -240000, which Heard clamps to 0.
constexpr int kSteady = -1000;

// 500 Hz tiled by its 32-sample period, so that blocks of a steady tone are bit-identical.
float Tone(int i) {
    // The remainder is taken before the sine, so equal phases give the same bits and not just
    // nearly the same value. 16000 / 32 gives the 500 Hz.
    return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * (i % 32) / 32.0));
}

// The second the recorder hears at its `call`th fetch when each fetch brings kHop new samples
// and a tone enters the newest samples at fetch `toneFrom` (kSteady: sounding all along).
// Sample 0 carries the call number, so that every call brings new sound even in silence.
std::vector<float> Heard(int call, int toneFrom) {
    std::vector<float> x(kSamples, 0.0f);
    // Counted from the window's end, and negative once the tone is inside. With toneFrom 20, call
    // 21 gives -256, so the tone fills samples 15744 to 15999; call 22 gives -512 and twice as
    // much.
    const int start = (toneFrom - call) * kHop;  // where the tone begins in this window
    for (int i = std::max(0, start + kSamples); i < kSamples; ++i) {
        x[static_cast<std::size_t>(i)] = Tone(i - start - kSamples);
    }
    x[0] = 1e-3f * static_cast<float>(call + 1);
    return x;
}

// Polls each millisecond for up to 5 s of real time. It returns as soon as the condition holds, so
// the generous limit costs time just when a test is about to fail.
template <class Predicate>
bool WaitFor(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class GetMultiPitchComponentTest : public testing::Test {
  protected:
    void SetUp() override {
        ZoquenMultiFFT::ResetModelDataForTests();
        // The detector needs this file to exist when the component is added;
        // WithoutAModelTheComponentStaysIdle removes it before that. The scores the tests see come
        // from fake_.
        WriteFile(folder_.path() / ZoquenMultiFFT::kModelFileName, TinyModelHearing(39));
        CommonParams::ResetForTests();
        CommonParams::IS_NEW_PITCH = false;
        CommonParams::RunModel = ModelName::All;
        CommonParams::Instance().pianoPickBool = true;
        GetMultiPitchComponent::ResetStaticsForTests();
        std::vector<float> scores(kFrames * kKeys, 0.0f);
        // Scores are laid out as frame * 88 + key. Keys count from A0 = 0, so C1 is 3 and C4 is 3
        // + 3 x 12 = 39.
        scores[39] = 0.9f;  // C4 in frame 0
        fake_.SetOutput(scores);
        platform::Services services;
        services.recorder = &recorder_;
        // The services hold plain pointers to the fixture's members, which must stay alive until
        // TearDown has put the previous services back.
        services.jobs = &pool_;
        services.inference = &fake_;
        services.shippedFiles = &files_;
        previous_ = platform::Services::install(services);
    }

    void TearDown() override {
        engine_.reset();  // destroys the component, which waits for its loop
        platform::Services::install(previous_);
        CommonParams::IS_NEW_PITCH = false;
        CommonParams::ResetForTests();
        ZoquenMultiFFT::ResetModelDataForTests();
    }

    // Call it after the script, devices and settings of a test are in place. The detector exists
    // as soon as the component does, as HasDetector shows without a single frame.
    GetMultiPitchComponent& AddComponent() {
        object_ = &engine_->create("Controller");
        component_ = &object_->addComponent<GetMultiPitchComponent>();
        return *component_;
    }

    // Past the permission timer, so that the recorder is started.
    void StartRecording() {
        engine_->advance(2.1f);
        ASSERT_EQ(recorder_.starts, 1);
        // Drops fetches made while the timer ran, so that tests count from the start of recording.
        recorder_.calls = 0;
    }

    // Runs frames until the gate opens; false when it stays closed for `limit` frames.
    bool FramesUntilOnset(int limit) {
        // The gate is tested before each frame, so no frame runs after the one that opened it. If
        // it is open on entry, no frame runs at all.
        for (int i = 0; i < limit && !CommonParams::IS_NEW_PITCH; ++i) {
            engine_->runFrame(kFrameTime);
        }
        return CommonParams::IS_NEW_PITCH;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_->runFrame(kFrameTime);
        }
    }

    LockedQueue<PitchDetectionResult>& Queue() {
        return CommonParams::Instance().PitchDetectionResultQueue;
    }

    // Order matters from here on: files_ is built from folder_, and engine_ comes last so that it
    // would be destroyed before the recorder, pool and fake that its component uses.
    TempFolder folder_;
    net::ShippedFiles files_{folder_.path()};
    nn::FakeRuntime fake_{{1, 229, 32, 1}, std::vector<float>(kFrames* kKeys, 0.0f)};
    ScriptedRecorder recorder_;
    jobs::ThreadPool pool_{2};
    platform::Services previous_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    engine::GameObject* object_ = nullptr;
    GetMultiPitchComponent* component_ = nullptr;
};

TEST_F(GetMultiPitchComponentTest, StartsTheRecorderAtASecondOfSixteenKilohertz) {
    AddComponent();
    EXPECT_TRUE(component_->HasDetector());
    // The permission check comes 2 s after the start: 1.9 s is still before it, 1.9 + 0.2 = 2.1 s
    // is past it.
    engine_->advance(1.9f);
    EXPECT_EQ(recorder_.starts, 0);
    engine_->advance(0.2f);
    EXPECT_EQ(recorder_.starts, 1);
    EXPECT_EQ(recorder_.lastStart, std::make_pair(16000, 16000));
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);
}

TEST_F(GetMultiPitchComponentTest, OnsetOpensTheGateAndDetectionsAreQueued) {
    recorder_.script = [](int call) { return Heard(call, 20); };
    AddComponent();
    StartRecording();
    // These frames end before the tone, which Heard places at fetch 20, and so show that silence
    // alone opens nothing. The next 15 frames take the fetches past it.
    Frames(17);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    EXPECT_TRUE(Queue().Copy().empty());
    EXPECT_TRUE(FramesUntilOnset(15));
    ASSERT_TRUE(WaitFor([&] { return Queue().Count() > 0; }));
    const std::optional<PitchDetectionResult> result = Queue().TryDequeue();
    ASSERT_TRUE(result.has_value());
    // The name follows from the fixed scores of the fake runtime, not from the 500 Hz tone, which
    // serves just to open the gate.
    EXPECT_EQ(result->GetPitchName(), "C4");
}

TEST_F(GetMultiPitchComponentTest, WithoutAnOnsetNothingIsDetected) {
    recorder_.script = [](int call) { return Heard(call, kSteady); };
    AddComponent();
    StartRecording();
    Frames(40);
    // Gives the worker real time in which a wrongly started detection would show up in the invoke
    // count.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    EXPECT_EQ(fake_.InvokeCount(), 0);
    EXPECT_EQ(Queue().Count(), 0u);
}

TEST_F(GetMultiPitchComponentTest, SilentDetectionsAreNotQueued) {
    // 0.1 for every key, where the audible C4 of the other tests has 0.9.
    fake_.SetOutput(std::vector<float>(kFrames * kKeys, 0.1f));
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    // Three invokes prove that the worker is detecting; otherwise an empty queue could simply mean
    // that it never ran.
    ASSERT_TRUE(WaitFor([&] { return fake_.InvokeCount() >= 3; }));
    EXPECT_EQ(Queue().Count(), 0u);
}

TEST_F(GetMultiPitchComponentTest, GateFallsBackAfter300MsOfFramesWithNewSound) {
    bool fresh = true;
    int heard = 0;
    recorder_.script = [&](int call) {
        // With fresh off, the last call number is used again, so the window repeats bit for bit,
        // including the number in sample 0.
        heard = fresh ? call : heard;
        return Heard(heard, 20);
    };
    AddComponent();
    StartRecording();
    ASSERT_TRUE(FramesUntilOnset(40));
    // Frames that bring the same sound again add no time.
    fresh = false;
    // 30 frames are 600 ms, twice the limit, so the gate would have closed if repeated sound
    // counted.
    Frames(30);
    EXPECT_TRUE(CommonParams::IS_NEW_PITCH);
    fresh = true;
    Frames(14);  // 280 ms
    EXPECT_TRUE(CommonParams::IS_NEW_PITCH);
    // Two more frames bring the total to 16 x 20 = 320 ms, past the 300 ms.
    Frames(2);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
}

TEST_F(GetMultiPitchComponentTest, SongModeKeepsTheGateOpen) {
    CommonParams::RunModel = ModelName::Song;
    recorder_.script = [](int call) { return Heard(call, kSteady); };
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    // 60 frames are 1.2 s of new sound, four times what closes the gate in the other mode. The
    // steady tone has no onset that could open it again.
    Frames(60);
    EXPECT_TRUE(CommonParams::IS_NEW_PITCH);
}

TEST_F(GetMultiPitchComponentTest, ShortOrMissingBuffersNeitherStopTheLoopNorReplaceTheBuffer) {
    recorder_.script = [](int call) -> std::optional<std::vector<float>> {
        // Even calls bring nothing, odd calls 100 samples instead of the full 16000.
        if (call % 2 == 0) {
            return std::nullopt;
        }
        return std::vector<float>(100, 0.5f);
    };
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    Frames(10);
    // A second result shows that the loop went on after the first, in spite of the bad buffers.
    ASSERT_TRUE(WaitFor([&] { return Queue().Count() >= 2; }));
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);
    // Still the one second of zeros the component began with.
    const std::vector<float> input = fake_.LastInput();
    EXPECT_EQ(input.size(), 229u * 32u);
}

TEST_F(GetMultiPitchComponentTest, ARuntimeFailureEndsTheLoopAndEnablingRestartsIt) {
    AddComponent();
    StartRecording();
    // Set before the gate opens, so that the very first invoke fails.
    fake_.FailInvoke("broken");
    CommonParams::IS_NEW_PITCH = true;
    ASSERT_TRUE(WaitFor([] { return !GetMultiPitchComponent::isTransformRuning; }));
    // Cleared before the restart, or the new loop would end on its first invoke as well.
    fake_.FailInvoke("");
    component_->setEnabled(false);
    component_->setEnabled(true);
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);
    ASSERT_TRUE(WaitFor([&] { return Queue().Count() > 0; }));
}

TEST_F(GetMultiPitchComponentTest, DisablingStopsLoopAndRecorderAndEnablingRestartsBoth) {
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    ASSERT_TRUE(WaitFor([&] { return fake_.InvokeCount() > 0; }));
    component_->setEnabled(false);
    EXPECT_EQ(recorder_.stops, 1);
    // The recorder stops within the call, but the loop ends on its own thread and has to be waited
    // for. Just after that is the invoke count final and fit for comparison.
    ASSERT_TRUE(WaitFor([] { return !GetMultiPitchComponent::isTransformRuning; }));
    const int invokes = fake_.InvokeCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(fake_.InvokeCount(), invokes);
    component_->setEnabled(true);
    // Enabling starts the recorder at once, with no second wait for the permission timer. The test
    // does not open the gate again, so it has to have stayed open while the component was
    // disabled.
    EXPECT_EQ(recorder_.starts, 2);
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);
    ASSERT_TRUE(WaitFor([&] { return fake_.InvokeCount() > invokes; }));
}

TEST_F(GetMultiPitchComponentTest, FocusLossEndsTheLoopButKeepsTheRecorder) {
    AddComponent();
    StartRecording();
    engine_->sendFocus(false);
    ASSERT_TRUE(WaitFor([] { return !GetMultiPitchComponent::isTransformRuning; }));
    EXPECT_EQ(recorder_.stops, 0);
    engine_->sendFocus(true);
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);
    // Still the first start: focus coming back restarts the loop alone.
    EXPECT_EQ(recorder_.starts, 1);
}

TEST_F(GetMultiPitchComponentTest, DestroyingWaitsForTheWorkerBeforeTheDetectorGoes) {
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    ASSERT_TRUE(WaitFor([&] { return fake_.InvokeCount() > 0; }));
    // object_ and component_ must not be used after this; the step lets the engine carry out the
    // removal.
    engine_->destroy(*object_);
    engine_->step();
    // The loop has ended by the time the destroy returned: nothing runs the detector any more.
    EXPECT_FALSE(GetMultiPitchComponent::isTransformRuning);
    EXPECT_EQ(recorder_.stops, 1);
    const int invokes = fake_.InvokeCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // An invoke after this point would mean that a worker was still using a detector that had been
    // destroyed.
    EXPECT_EQ(fake_.InvokeCount(), invokes);
}

TEST_F(GetMultiPitchComponentTest, WithoutAModelTheComponentStaysIdle) {
    std::filesystem::remove(folder_.path() / ZoquenMultiFFT::kModelFileName);
    recorder_.script = [](int call) { return Heard(call, 20); };
    AddComponent();
    EXPECT_FALSE(component_->HasDetector());
    // Well past the 2 s timer, so the component has had its chance to start the loop.
    engine_->advance(3.0f);
    EXPECT_FALSE(GetMultiPitchComponent::isTransformRuning);
    EXPECT_EQ(recorder_.calls, 0);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
}

TEST_F(GetMultiPitchComponentTest, IdleWhileNoJudgeListens) {
    // Switched off before the component is added, so neither the loop nor the fetching begins,
    // although a model and a microphone are there.
    CommonParams::Instance().pianoPickBool = false;
    recorder_.script = [](int call) { return Heard(call, 20); };
    AddComponent();
    engine_->advance(3.0f);
    EXPECT_FALSE(GetMultiPitchComponent::isTransformRuning);
    EXPECT_EQ(recorder_.calls, 0);
}

// A run that ends while a note holds the gate open: the worker must not go on detecting the
// last second of sound with nobody to take the results.
TEST_F(GetMultiPitchComponentTest, WhenTheJudgeStopsListeningTheGateClosesAndTheWorkerIdles) {
    // A steady tone brings no onset, so each opening of the gate in this test is made by the test
    // itself.
    recorder_.script = [](int call) { return Heard(call, kSteady); };
    AddComponent();
    StartRecording();
    CommonParams::IS_NEW_PITCH = true;
    ASSERT_TRUE(WaitFor([&] { return Queue().Count() >= 2; }));
    CommonParams::Instance().pianoPickBool = false;
    Frames(1);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    // A detection that began before the frame may still finish, however slow the machine is;
    // none begins after it. An open gate would detect many times within 100 ms.
    int invokes = -1;
    std::size_t queued = 0;
    for (int settled = 0;
         settled < 50 && (invokes != fake_.InvokeCount() || queued != Queue().Count()); ++settled) {
        invokes = fake_.InvokeCount();
        queued = Queue().Count();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One second of frames with new sound and no listener: the gate must stay shut throughout, and
    // the loop stays alive but idle.
    Frames(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(fake_.InvokeCount(), invokes);
    EXPECT_EQ(Queue().Count(), queued);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    EXPECT_TRUE(GetMultiPitchComponent::isTransformRuning);

    // Listening again, the next onset opens the gate as before.
    CommonParams::Instance().pianoPickBool = true;
    CommonParams::IS_NEW_PITCH = true;
    ASSERT_TRUE(WaitFor([&] { return fake_.InvokeCount() > invokes; }));
}

// Without a capture device the recorder never starts: a note at the judge line opens the
// gate, but there is no sound to detect.
TEST_F(GetMultiPitchComponentTest, WithoutARecordingTheGateStaysClosed) {
    recorder_.devices.clear();
    AddComponent();
    engine_->advance(2.1f);
    ASSERT_EQ(recorder_.starts, 0);
    CommonParams::IS_NEW_PITCH = true;
    Frames(1);
    EXPECT_FALSE(CommonParams::IS_NEW_PITCH);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int invokes = fake_.InvokeCount();
    EXPECT_LE(invokes, 1);  // one detection may have begun before the frame
    // The gate was closed by the first frame, so these 20 must add no detection to the one that
    // may have slipped in.
    Frames(20);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(fake_.InvokeCount(), invokes);
    EXPECT_LE(Queue().Count(), 1u);
}

// For cases with permission, frames is the total number of failed starts to reach, including those
// made before the test begins to count.
struct MissingMic {
    const char* name;
    bool permission;
    int frames;
    int popups;
};
void PrintTo(const MissingMic& c, std::ostream* out) {
    *out << c.name;
}

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MissingMicTest : public GetMultiPitchComponentTest,
                       public testing::WithParamInterface<MissingMic> {};

TEST_P(MissingMicTest, WarnsOnceAfterMoreThan360FailedStarts) {
    recorder_.devices.clear();
    AddComponent();
    std::vector<std::pair<std::string, std::string>> popups;
    component_->SetPrompts({[this] { return GetParam().permission; },
                            [&popups](const std::string& title, const std::string& text) {
                                popups.emplace_back(title, text);
                            }});
    // The permission check 2 s after the start makes the first attempt, each frame after it
    // one more.
    engine_->advance(2.1f);
    // The 2.1 s already contain some attempts, and how many depends on how the engine divides that
    // time. Reading the counter and subtracting it below makes the total exact.
    const int attempts = GetMultiPitchComponent::micCheckNum;
    // Without permission no start is tried, so the counter stays at 0 and all the frames of that
    // case run.
    ASSERT_EQ(attempts > 0, GetParam().permission);
    Frames(GetParam().frames - attempts);
    EXPECT_EQ(recorder_.starts, 0);
    ASSERT_EQ(popups.size(), static_cast<std::size_t>(GetParam().popups));
    if (!popups.empty()) {
        EXPECT_EQ(popups[0].first, "警告");
        EXPECT_EQ(popups[0].second,
                  "未检测到麦克风如使用真钢琴练习\n请在设置中打开麦克风访问权限。");
        EXPECT_TRUE(GetMultiPitchComponent::IsShowNoMicConfirm);
    }
}

// 360 failures are still silent and the 361st warns. 1500 is more than 4 x 361 = 1444, so a
// counter that began anew after each warning would give four popups instead of one.
INSTANTIATE_TEST_SUITE_P(Attempts, MissingMicTest,
                         testing::Values(MissingMic{"Exactly360", true, 360, 0},
                                         MissingMic{"The361st", true, 361, 1},
                                         MissingMic{"OnlyOncePerProcess", true, 1500, 1},
                                         MissingMic{"PermissionRefused", false, 500, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
