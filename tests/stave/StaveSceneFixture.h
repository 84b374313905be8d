#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Stave/StaveController.h"
#include "Stave/StaveModel.h"
#include "app/scenes/StaveScene.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "tests/support/AppSceneFixture.h"
#include "tests/support/DetectedPitches.h"

// The Stave scene in the app's test setting. A learner answers the notes that halt at the
// judge line by injected detections, right at once or wrong (too late).
class StaveSceneFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kStavePath = "/mvapi/stave/add";
    static constexpr const char* kLevelKey = "stave01|C|0|0";
    static constexpr const char* kExamButton = "Canvas/ExamButtonDock/StartExamButton";

    StaveSceneFixture() {
        alsoReset({&StaveModel::ResetForTests});
        driver.engine().registerScene("Stave", app::buildStave);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
    }

    std::string logIn() { return AppSceneFixture::logIn("open-stave"); }

    // Boots the scene and waits until the staff is drawn.
    void bootStave() {
        ASSERT_TRUE(driver.boot("Stave"));
        driver.seconds(1.2f);
    }

    StaveController& controller() {
        return *driver.object("Canvas")->getComponent<StaveController>();
    }

    // The judges of the notes halted at the judge line.
    std::vector<BaseNoteCollisionFlow*> halted() {
        std::vector<BaseNoteCollisionFlow*> out;
        for (auto* judge : driver.engine().findObjectsOfType<BaseNoteCollisionFlow>()) {
            if (judge->isIn && !judge->isCheckPassNoteBool &&
                !CommonParams::Instance().isMoveBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    static PitchDetectionResult detected(const std::string& joined) {
        std::vector<std::string> names;
        std::stringstream parts(joined);
        for (std::string name; std::getline(parts, name, '|');) {
            names.push_back(name);
        }
        return testing_support::Detected(std::move(names));
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note right
    // unless `wrong` says it is to be wrong (answered only after the 1 s a right answer has).
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& wrong = {}) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
            } else {
                haltedFor += step;
                const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
                const int judged = flow.studyRightNote + flow.studyErrorNote;
                const bool late = wrong && wrong(judged);
                if (!late || haltedFor > 1.3f) {
                    for (auto* judge : waiting) {
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            detected(judge->octaveStep));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupStave(Clone)") != nullptr; }
    bool examButtonShown() {
        auto* button = driver.object(kExamButton);
        return button && button->transform().localPosition().y > -400;
    }
};
