/*
 * Starts a tutorial chain by activating the panel and handing it the id of the first step. The
 * practice modes go through showOnce(), which guards the chain with a stored flag, while
 * TestTutorial() calls show() directly and so runs at every call.
 */
#include "shell/Tutorial/TutorialInfoController.h"

#include "foundation/CacheData/CacheDataOther.h"
#include "platform/engine/GameObject.h"
#include "shell/Tutorial/TutorialInfoBean.h"
#include "shell/Tutorial/TutorialPanel.h"

void TutorialInfoController::show(int firstStep) {
    auto panel = tutorialPanel.lock();
    if (!panel) {
        return;
    }
    // The panel initialises as it first becomes active.
    panel->setActive(true);
    // Asked for only after the activation, because the panel registers itself in its Init() and
    // there may be no instance before that.
    if (TutorialPanel* tutorial = TutorialPanel::Instance()) {
        tutorial->ShowTutorialById(firstStep);
    }
}

void TutorialInfoController::showOnce(const std::string& flag, int firstStep) {
    CacheDataOther& other = CacheDataOther::Instance();
    // A flag of 0 counts as not shown yet; any other value skips the chain.
    if (other.getCacheInt(flag) != 0) {
        return;
    }
    show(firstStep);
    other.setCacheInt(flag, 1);
}

void TutorialInfoController::SongTutorial() {
    showOnce(CacheDataOther::MODEL_INT_SONG_TUTORIAL_01,
             static_cast<int>(TutorialTID::SONG_TUTORIAL_01));
}

void TutorialInfoController::RhythmTutorial() {
    showOnce(CacheDataOther::MODEL_INT_RHYTHM_TUTORIAL_01,
             static_cast<int>(TutorialTID::RHYTHM_TUTORIAL_01));
}

void TutorialInfoController::SingleTutorial() {
    showOnce(CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01,
             static_cast<int>(TutorialTID::SINGLE_TUTORIAL_01));
}

void TutorialInfoController::TestTutorial() {
    show(static_cast<int>(TutorialTID::TEST_TUTORIAL_01));
}
