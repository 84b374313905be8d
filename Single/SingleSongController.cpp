/*
 * Plays a level's song measure by measure as bubbles, then hands control back to the drill on the
 * same game object. StartButton looks up and loads the song, fixedUpdate schedules a measure when
 * a place is free, and DrawMeasure draws it and advances nodeIndex. The end popup and the skip
 * button both finish in unLoadClass, which restarts the drill.
 */
#include "Single/SingleSongController.h"

#include "Single/SingleModel.h"
#include "Single/SinglePlayController.h"
#include "Single/SingleView.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kPositionDelay = 0.3f;
constexpr float kCloseButtonDelay = 2;

}  // namespace

void SingleSongController::setTopBar(int state) {
    SingleView* view = SingleView::Instance();
    if (!view) {
        return;
    }
    if (auto bar = view->animator.lock()) {
        if (auto* animator = bar->getComponent<engine::Animator>()) {
            animator->play(state == 1 ? "Song" : "Drill");
        }
    }
}

void SingleSongController::StartButton() {
    setTopBar(1);
    initStart();
    nodeIndex = 0;
    // Cleared first, so a level without a usable song entry leaves fixedUpdate idle.
    playing = false;
    songList.clear();
    const auto song = SingleModel::singleSongList.find(std::to_string(singleModel->CurrentLevel()));
    if (song != SingleModel::singleSongList.end()) {
        const std::string& value = song->second;
        const size_t star = value.find('*');
        if (star != std::string::npos && value.find('*', star + 1) == std::string::npos) {
            xmlRead(value.substr(star + 1));
            songList = scoreList;
            playing = !songList.empty();
            songNameLocal = value.substr(0, star);
            StatlyManager::Event("single_song", songNameLocal + "_start");
        }
    }
    if (SingleView* view = SingleView::Instance()) {
        // A hide still pending from a song left less than 2 seconds ago would take the button away
        // from this one.
        cancelInvoke("closeButtionMoveUp");
        SetShown(view->songCloseAnimation, true);
        if (auto music = view->bgMusic.lock()) {
            if (auto* source = music->getComponent<audio::AudioSourceComponent>()) {
                source->stop();
            }
        }
    }
}

void SingleSongController::fixedUpdate() {
    if (!playing || singleModel->isPause) {
        return;
    }
    countDownTimer -= engine().time().fixedDeltaTime;
    if (countDownTimer <= 0) {
        countDownTimer = 1;
        if (nodeIndex >= static_cast<int>(songList.size())) {
            const engine::GameObject* paragraph = engine().find(ScoreViewSingle::kParagraph);
            // After the last measure the song waits until no bubble is left, looking again once a
            // second.
            if (paragraph && paragraph->transform().childCount() > 0) {
                return;
            }
            playing = false;
            singleModel->isPause = true;
            playBackgroundMusic();
            if (openConfirm) {
                // The popup may outlast this controller, so the callback keeps only a weak handle
                // and also checks destroyed() before using it.
                auto self = handle<SingleSongController>();
                openConfirm(kEndTitle, kEndText, [self](bool ok, const std::string& text) {
                    if (auto song = self.lock(); song && !song->destroyed()) {
                        song->mountConfirmPopupCallBack(ok, text);
                    }
                });
            }
            return;
        }
    }
    if (singleModel->addShow < maxAddShow) {
        singleModel->addShow += 1;
        invoke("DrawMeasure", kPositionDelay, [this] { DrawMeasure(); });
    }
}

void SingleSongController::DrawMeasure() {
    if (!engine().find(ScoreViewSingle::kParagraph) || !scoreNoteView ||
        nodeIndex >= static_cast<int>(songList.size())) {
        return;
    }
    const int drawn = scoreNoteView->OnDrawMeasure({songList[static_cast<size_t>(nodeIndex)]});
    nodeIndex += 1;
    // A position without a note (a rest) leaves no bubble to free its place.
    if (drawn == 0) {
        // Giving the place back lets fixedUpdate schedule the next position.
        singleModel->addShow -= 1;
    }
}

// Either answer leads back to the drill.
void SingleSongController::mountConfirmPopupCallBack(bool, const std::string&) {
    unLoadClass();
}

void SingleSongController::songCloseClick() {
    StatlyManager::Event("single_song", songNameLocal + "_跳过");
    unLoadClass();
}

void SingleSongController::unLoadClass() {
    setTopBar(2);
    // The button stays for kCloseButtonDelay seconds. onDisable cancels only DrawMeasure, so
    // disabling this controller below does not drop this call by name.
    invoke("closeButtionMoveUp", kCloseButtonDelay, [this] { closeButtionMoveUp(); });
    playBackgroundMusic();
    playing = false;
    cancelInvoke("DrawMeasure");
    if (auto* drill = gameObject().getComponent<SinglePlayController>()) {
        // The drill is enabled before it starts its run, mirroring StartSong, which enabled this
        // controller before starting it.
        drill->setEnabled(true);
        drill->StartButton();
    }
    setEnabled(false);
}

void SingleSongController::closeButtionMoveUp() {
    if (SingleView* view = SingleView::Instance()) {
        SetShown(view->songCloseAnimation, false);
    }
}

void SingleSongController::onDisable() {
    // Leaving the song (or the scene) drops what it still had scheduled.
    cancelInvoke("DrawMeasure");
}
