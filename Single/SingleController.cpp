/*
 * Carries the Single scene from stored settings to a score ready to play. start copies the saved
 * instrument, sound source and level into the shared SingleModel and the view. initStart later
 * wipes the previous run's counters and drawing. xmlRead puts a score's text into CommonParams and
 * hands over to DrawScore, which builds the measures and their view and ends in Clear, where the
 * level's weights, time and note limit are set. The view and its objects may be gone at any point,
 * so the code that touches them checks first and skips what is missing.
 */
#include "Single/SingleController.h"

#include <algorithm>
#include <cmath>

#include "Single/ScoreGeneratorSingle.h"
#include "Single/SingleModel.h"
#include "Single/SingleView.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Manager/SoundSwitchPrefs.h"
#include "foundation/Util/CommonParams.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/device/Screen.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr int kUnit = 16;
constexpr int kUnifiedLenght = 200;
// On a large or wide screen the level arrows stand apart, at the sides of the drill area just
// below the top bar (in the top bar's coordinates).
constexpr float kPadArrowX = 470;
constexpr float kPadArrowY = -235;

}  // namespace

SingleController::SingleController()
    : _commonParams(&CommonParams::Instance()),
      _paramsGetter(&ParamsGetter::Instance()),
      singleModel(&SingleModel::Instance()),
      _baseCommonParamsFlow(&BaseCommonParamsFlow::Instance()) {}

// The handle is weak, so an object already destroyed, or one without a text, makes this a silent
// no-op.
void SingleController::SetText(const std::weak_ptr<engine::GameObject>& object,
                               const std::string& text) {
    if (auto o = object.lock()) {
        if (auto* t = o->getComponentInChildren<ui::Text>(true)) {
            t->setText(text);
        }
    }
}

void SingleController::SetShown(const std::weak_ptr<engine::GameObject>& object, bool shown) {
    if (auto o = object.lock()) {
        o->setActive(shown);
    }
}

void SingleController::awake() {
    const device::Screen* screen = platform::Services::current().screen;
    // Width and dpi are divisors below, so without usable values the layout stays as built.
    if (!screen || screen->width() <= 0 || screen->dpi() <= 0) {
        return;
    }
    const float w = static_cast<float>(screen->width());
    const float h = static_cast<float>(screen->height());
    // The diagonal in pixels over dpi gives inches. A 1536 x 2048 screen at 264 dpi has a diagonal
    // of 2560 pixels, about 9.7 inches, and takes the pad layout; 1080 x 1920 at 420 dpi gives
    // about 5.2 inches and a ratio of 1.78, and keeps the phone layout.
    if (std::sqrt(w * w + h * h) / screen->dpi() >= 7 || h / w < 1.5f) {
        settingPad();
    }
}

void SingleController::settingPad() {
    if (auto* right = engine().find("Canvas/Top Bar/Arrow Right Button")) {
        right->transform().setLocalPosition({kPadArrowX, kPadArrowY, 0});
    }
    if (auto* left = engine().find("Canvas/Top Bar/Arrow Left Button")) {
        left->transform().setLocalPosition({-kPadArrowX, kPadArrowY, 0});
    }
}

void SingleController::start() {
    if (started_) {
        return;
    }
    started_ = true;
    CacheUserParameter& settings = CacheUserParameter::Instance();
    // Must come before settingKBObject, which reads this source to decide whether the keyboard
    // shows.
    singleModel->SingleAudioSourceStatic(settings.getSingleAudioSource());
    // A stored choice outside the four instruments stands for the piano, and a stored level
    // beyond what passing the last level can leave stands for the last level.
    const int instrument = settings.GetChooseMusicalType();
    singleModel->musicalInstruments = instrument >= 1 && instrument <= 4 ? instrument : 1;
    // CurrentLevel and MaxLevel both depend on musicalInstruments, so the instrument has to be
    // settled first. For the piano, with 60 levels, a stored 61 is kept while 62 is written back
    // to the store as 60.
    if (singleModel->CurrentLevel() > singleModel->MaxLevel() + 1) {
        singleModel->CurrentLevel(singleModel->MaxLevel());
    }
    if (SingleView* view = SingleView::Instance()) {
        const int shown = singleModel->musicalInstruments;
        // Icons are held in instrument order from index 0, while instruments count from 1, hence
        // the + 1.
        for (size_t i = 0; i < view->musicalInstrumentIconList.size(); ++i) {
            SetShown(view->musicalInstrumentIconList[i], static_cast<int>(i) + 1 == shown);
        }
        SetShown(view->helpButton, shown == 1);
        SetShown(view->helpButton2, shown != 1);
        SetText(view->timeAmountText, std::to_string(countDown));
        SetText(view->movesAmountText, std::to_string(singleModel->CurrentLevel()));
    }
    ScoreTemplates::SetShared(*_commonParams);
    _paramsGetter->SetUnit(kUnit);
    _paramsGetter->SetUnifiedLenght(kUnifiedLenght);
    settingKBObject();
    // The callback is tested when the delay ends, not now, so one wired in the meantime still runs
    // and an empty one is skipped.
    invoke("singleTutorial", 1, [this] {
        if (singleTutorial) {
            singleTutorial();
        }
    });
}

// Only source 1 shows the keyboard; any other value hides it and pauses the scene's music. Going
// back to the keyboard does not resume the music here.
void SingleController::settingKBObject() {
    SingleView* view = SingleView::Instance();
    if (!view) {
        return;
    }
    const bool keyboard = singleModel->SingleAudioSourceStatic() == 1;
    SetShown(view->KBObject, keyboard);
    if (!keyboard) {
        if (auto* music = BackgroundMusic::SceneSource(engine())) {
            music->pause();
        }
    }
}

void SingleController::setPause() {
    singleModel->isPause = true;
}

void SingleController::removeParagraph() {
    if (auto* paragraph = engine().find(ScoreViewSingle::kParagraph)) {
        // Out of every search at once: a new drill area may be drawn before the frame ends.
        paragraph->setActive(false);
        engine().destroy(*paragraph);
    }
    // Runs even when no paragraph was found, so no view outlives this call. scoreList keeps its
    // measures until the next DrawScore.
    scoreNoteView.reset();
}

void SingleController::initStart() {
    if (device::Screen* screen = platform::Services::current().screen) {
        screen->setSleepTimeout(-1);
    }
    // Cancelled before the drawing goes, so a call still pending under this name cannot fire into
    // the reset scene.
    cancelInvoke("DrawMeasure");
    removeParagraph();
    // These counters sit in shared objects rather than in this component, so a new run would
    // otherwise start from the last one's totals.
    singleModel->rightNumber = 0;
    singleModel->errorNumber = 0;
    _baseCommonParamsFlow->levelFinalScore = 0;
    _baseCommonParamsFlow->comboNumber = 0;
    singleModel->increase = 0.12f;
    settingKBObject();
    if (SingleView* view = SingleView::Instance()) {
        SetShown(view->playButton, false);
    }
}

// On a failed read the old xmlText, drawing and measures all stay, and Clear does not run.
// DrawScore is virtual, so a derived controller's own version is the one called.
void SingleController::xmlRead(const std::string& file) {
    Result<std::string> read = platform::readShippedFile(file);
    if (!read) {
        return;
    }
    _commonParams->xmlText = std::move(*read);
    DrawScore();
}

void SingleController::DrawScore() {
    XmlFacade facade;
    engine::GameObject* canvas = engine().find("Canvas");
    // Emptied before the checks, so a score that cannot be parsed leaves an empty list rather than
    // the previous score's measures.
    scoreList.clear();
    if (!facade.Succeeded() || !facade.GetBeat() || !canvas) {
        return;
    }
    parentObject = canvas->handle();
    const engine::Vec2 size = canvas->transform().rectSize();
    screenSize = {size.x, size.y};
    ScoreGeneratorSingle generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    scoreList = generator.Generate(facade.GetMeasureList());
    scoreNoteView = std::make_unique<ScoreViewSingle>(scoreList, canvas, screenSize);
    // Reached only once the new view exists; after an early return the countdown, weights and
    // pause flag keep their old values.
    Clear();
}

void SingleController::setStars(bool yellow) {
    SingleView* view = SingleView::Instance();
    if (!view) {
        return;
    }
    for (const auto* star : {&view->star1, &view->star2, &view->star3}) {
        if (auto o = star->lock()) {
            if (auto* animator = o->getComponent<engine::Animator>()) {
                // A trigger stays set until a transition uses it, so the opposite one is cleared
                // first; left pending, it could turn the star back afterwards.
                animator->resetTrigger(yellow ? "toGrey" : "toYellow");
                animator->setTrigger(yellow ? "toYellow" : "toGrey");
            }
        }
    }
}

void SingleController::Clear() {
    setStars(false);
    SingleView* view = SingleView::Instance();
    if (view) {
        SetText(view->movesAmountText, std::to_string(singleModel->CurrentLevel()));
    }
    singleModel->restfreeStepWeight(singleModel->CurrentLevel());
    if (view) {
        if (auto bar = view->progressBarColorAnimation.lock()) {
            if (auto* image = bar->getComponent<ui::Image>()) {
                image->setFillAmount(0);
            }
        }
    }
    // Weights and progress bar are already reset here, but the note limit, addShow, countdown and
    // pause flag are not, so a listener run inside this call still sees their old values.
    EventManager::TriggerEvent(EventType::ClearSingle);
    // Low levels cap the setting: with a setting of 5, level 2 gives 2 and level 30 gives 5.
    maxAddShow =
        std::min(singleModel->CurrentLevel(), CacheUserParameter::Instance().getSingleAmount());
    singleModel->addShow = 0;
    countDown = singleModel->LevelPlayTime();
    singleModel->isPause = false;
}

// Starts the music only when the switch reads exactly 1; with any other value it returns without
// stopping music already playing.
void SingleController::playBackgroundMusic() {
    SingleView* view = SingleView::Instance();
    if (!view || SoundSwitchPrefs::Get(SoundSwitchPrefs::kMusicOn, 1) != 1) {
        return;
    }
    if (auto music = view->bgMusic.lock()) {
        if (auto* source = music->getComponent<audio::AudioSourceComponent>()) {
            source->play();
        }
    }
}
