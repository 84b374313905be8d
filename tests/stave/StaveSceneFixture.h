#pragma once

#include <string>

#include "Stave/StaveController.h"
#include "Stave/StaveModel.h"
#include "app/scenes/StaveScene.h"
#include "tests/support/HaltedNoteFixture.h"

// The Stave scene in the app's test setting. A learner answers the notes that halt at the
// judge line by injected detections, right at once or wrong (too late).
class StaveSceneFixture : public testing_support::HaltedNoteFixture<> {
  protected:
    static constexpr const char* kStavePath = "/mvapi/stave/add";
    static constexpr const char* kLevelKey = "stave01|C|0|0";
    static constexpr const char* kExamButton = "Canvas/ExamButtonDock/StartExamButton";

    // A wrong answer comes after the 1 s a right answer has.
    StaveSceneFixture() : HaltedNoteFixture({.lateAfter = 1.3f}) {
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

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupStave(Clone)") != nullptr; }
    bool examButtonShown() {
        auto* button = driver.object(kExamButton);
        return button && button->transform().localPosition().y > -400;
    }
};
