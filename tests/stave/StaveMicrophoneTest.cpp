/*
 * Runs the Stave scene on machines without a capture device and checks when the microphone warning
 * appears. Each parameter sets the answer of the permission request before the scene boots;
 * playing then starts the detection, which tries the recorder once per frame if access is allowed.
 * The failed tries are counted in a static member of the pitch component, and the warning is read
 * from the popups in the scene.
 */
#include <optional>
#include <string>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "platform/audio/Recorder.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/jobs/ThreadPool.h"
#include "platform/nn/TfLiteRuntime.h"
#include "shell/MountConfirmPopup.h"
#include "tests/stave/StaveSceneFixture.h"

namespace {

// A machine without a capture device: no device is listed and nothing is ever heard.
class NoCaptureDevice final : public audio::Recorder {
  public:
    std::vector<std::string> deviceNames() override { return {}; }
    // Counts the starts so that the test can show that none happens while no device is listed.
    void audioRecordStart(int, int) override { ++starts; }
    std::optional<std::vector<float>> runRecord() override { return std::nullopt; }
    void audioRecordStop() override {}
    int starts = 0;
};

struct Machine {
    const char* name;
    std::optional<device::MicrophonePermission::Answer> answer;  // none: the desktop's own
    bool warned;
};
// Lets GoogleTest print the name of a failing parameter instead of its raw bytes.
void PrintTo(const Machine& m, std::ostream* out) {
    *out << m.name;
}

// The Stave scene with the detector loaded, the app's own permission wiring and a recorder
// that has no device.
class StaveMicrophoneTest : public StaveSceneFixture, public testing::WithParamInterface<Machine> {
  protected:
    StaveMicrophoneTest() {
        // The scene gets the addresses of the fixture's own members, so the test can read the
        // recorder's count afterwards.
        addServices([this](platform::Services& table) {
            table.recorder = &recorder;
            table.jobs = &pool;
            table.inference = &runtime;
        });
        microphone.setTestAnswer(GetParam().answer);
    }

    int warnings() {
        int n = 0;
        for (auto* popup : driver.engine().findObjectsOfType<MountConfirmPopup>()) {
            // Other popups of the same type may be open, so only those with the warning title are
            // counted.
            n += popup->titleText == "警告" ? 1 : 0;
        }
        return n;
    }

    NoCaptureDevice recorder;
    nn::TfLiteRuntime runtime;
    jobs::ThreadPool pool{2};
};

TEST_P(StaveMicrophoneTest, ARunWithoutACaptureDeviceWarnsOnceAfter361FailedStarts) {
    bootStave();
    auto* pitch = driver.object("Canvas")->getComponent<GetMultiPitchComponent>();
    ASSERT_TRUE(pitch && pitch->HasDetector()) << "the transcription model did not load";
    ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    // The permission is read 2 s after the detection starts; each frame then tries again.
    driver.seconds(2.1f);
    // Some frames have already tried by now if access is allowed; after a refusal the count stays
    // at 0.
    const int tried = GetMultiPitchComponent::micCheckNum;
    EXPECT_EQ(tried > 0, GetParam().warned);
    // Brings the failed tries to exactly 360, one short of the warning. With 50 tries made, for
    // example, 310 frames are left.
    driver.frames(360 - tried);
    EXPECT_EQ(warnings(), 0);
    // The first of these frames makes the 361st try, and the second after it leaves time for the
    // popup.
    driver.frames(2);
    driver.seconds(1);
    EXPECT_EQ(recorder.starts, 0);
    if (!GetParam().warned) {
        EXPECT_EQ(warnings(), 0);
        return;
    }
    ASSERT_EQ(warnings(), 1);
    const std::string popup = "Canvas/MessagePopup(Clone)/Window/Panel/";
    EXPECT_EQ(driver.text(popup + "Title"), "警告");
    EXPECT_EQ(driver.text(popup + "Content"),
              "未检测到麦克风如使用真钢琴练习\n请在设置中打开麦克风访问权限。");
    EXPECT_TRUE(driver.active(popup + "YesButton"));
    EXPECT_FALSE(driver.active(popup + "NoButton"));
    ASSERT_TRUE(driver.click(popup + "YesButton"));
    driver.seconds(1);
    EXPECT_FALSE(driver.object("Canvas/MessagePopup(Clone)"));
    // Once per process.
    driver.frames(800);
    // 800 frames are more than twice the 361 tries that led to the first warning, so a repeat
    // would show by now.
    EXPECT_EQ(warnings(), 0);
}

// The names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Machines, StaveMicrophoneTest,
    testing::Values(Machine{"NoDeviceCountsAsAllowed", std::nullopt, true},
                    Machine{"RefusedForGood",
                            device::MicrophonePermission::Answer::DeniedDontAskAgain, false},
                    Machine{"RefusedForNow", device::MicrophonePermission::Answer::Denied, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
