/*
 * Runs the Stave exercise from scene start to result popup. After start has read the stored key
 * and level, a delayed CreateStave loads the template and draws the head, a measure of rests and
 * the first generated measures. StartButtonClick sets the beat length, which sets fixedUpdate
 * going: it scrolls the staff and, on the beat, counts down, judges the study or exam phase and
 * adds measures. isStudyBool tells the phase, beatPlayCount the lead-in clicks left, and runEnded
 * halts the loop until the next start.
 */
#include "Stave/StaveController.h"

#include <algorithm>

#include "Pitch/GetMultiPitchComponent.h"
#include "Stave/MeasureCreateStave.h"
#include "Stave/MeasureViewStave.h"
#include "Stave/ScoreGeneratorStave.h"
#include "Stave/StaveModel.h"
#include "Stave/StaveRunRules.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/DrillWidgets.h"
#include "score/FightLinePlacement.h"
#include "score/KeyBoardHint.h"
#include "score/LevelUpPopupStaveController.h"
#include "score/MessagePanel.h"
#include "score/ModeAndKey.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr const char* kModeName = "stave";
constexpr int kUnit = 26;
constexpr int kUnifiedLenght = 200;
constexpr int kLeadInClicks = 7;
// The exam count-down runs while beatPlayCount is above this.
constexpr int kCountDownEnd = 3;
constexpr float kCreateStaveDelay = 1;
constexpr float kOldMeasureLife = 3;
constexpr float kButtonSlide = 2;
constexpr float kPopupDelay = 0.5f;
constexpr int kMaxRealPianoHints = 2;
// The finger numbers under the staff's notes, which the hint switch shows or hides.
constexpr const char* kFingerLabel = "FingerMatrice(Clone)";
constexpr float kExamButtonX = 333;
constexpr float kExamButtonShownY = -368;
constexpr float kExamButtonHiddenY = -2000;

// Null when the object is gone. The pointer does not keep the object alive, so use it within the
// calling method and do not store it.
engine::GameObject* Lock(const std::weak_ptr<engine::GameObject>& object) {
    return object.lock().get();
}

}  // namespace

StaveController::StaveController() = default;
StaveController::~StaveController() = default;

// A widget that is gone is passed over, so callers need no check of their own.
void StaveController::setText(const std::weak_ptr<ui::Text>& text, const std::string& value) {
    if (auto t = text.lock())
        t->setText(value);
}

void StaveController::awake() {
    if (auto* screen = platform::Services::current().screen)
        screen->setOrientation(device::Screen::Orientation::LandscapeLeft);
}

void StaveController::start() {
    _commonParams = &CommonParams::Instance();
    _paramsGetter = &ParamsGetter::Instance();
    staveModel = &StaveModel::Instance();
    _cacheUserParameter = &CacheUserParameter::Instance();
    _baseCommonParamsFlow = &BaseCommonParamsFlow::Instance();

    keyBoardHint.Listen([this](const std::string& names) { onShowKeyBoard88(names); },
                        [this](const std::string& names) { onHiddenKeyBoard88(names); });

    CacheDataOther& other = CacheDataOther::Instance();
    realPianoToastCountStave = other.getCacheInt(CacheDataOther::MODEL_INT_STAVE_REAL_PIANO_TOAST);
    if (CacheDataUser::Instance().isLogin())
        CacheDataStave::Instance().CacheDataHttpSubmit();
    setText(tooltipText, _cacheUserParameter->GetStaveTooltip() ? kHintOnText : kHintOffText);

    // Parsed and written out again, so a bad stored text becomes the default before it is used for
    // the level key, the generator and the record.
    currentModeAndKey =
        ModeAndKey::ParseOrDefault(_cacheUserParameter->GetCurrentModeAndKey()).ToString();
    // Levels are kept apart for each key, under a name such as "stave01|C|0|0".
    modelStaveKeyMod = kModeName + currentModeAndKey;
    currenLevel = _cacheUserParameter->getModelCurrentLevel(modelStaveKeyMod);
    showLevel();
    // xmlRead loads the template only while this shared text is empty, so text left by an earlier
    // scene has to go.
    _commonParams->xmlText = "";

    if (auto* source = gameObject().getComponent<audio::AudioSourceComponent>()) {
        audioSource0 = source->handle<audio::AudioSourceComponent>();
        if (auto* clips = platform::Services::current().clips)
            source->setClip(clips->loadOrNull("Audio/click"));
    }
    if (auto* music = BackgroundMusic::SceneSource(engine()))
        backgroundAudioSource = music->handle<audio::AudioSourceComponent>();

    ScoreTemplates::SetShared(*_commonParams);
    _paramsGetter->SetUnit(kUnit);
    _paramsGetter->SetUnifiedLenght(kUnifiedLenght);

    if (auto* view = engine().find("Canvas/StaveView"))
        parentObject = view->handle();
    // Delayed, so the rest of start has run by then and the parent object, key and level are set.
    invoke("CreateStave", kCreateStaveDelay, [this] { CreateStave(); });
    setText(currentText,
            CommonParams::KeyToDisplay(ModeAndKey::ParseOrDefault(currentModeAndKey).key));
    setIntoExamMessageText(false, 0);
    // studyBeat stores 1 here once the exam button has been offered, and from then on the toast is
    // hidden at start.
    if (other.getCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST) > 0)
        if (auto* toast = Lock(messageToast))
            toast->setActive(false);
    CommonParams::RunModel = ModelName::Stave;
    StatlyManager::Event(kModeName, "打开");
}

void StaveController::showLevel() {
    if (auto* level = Lock(levelAmountText))
        if (auto* text = level->getComponentInChildren<ui::Text>(true))
            text->setText(std::to_string(currenLevel));
}

void StaveController::CreateStave() {
    if (currenLevel > staveModel->maxLevelStave) {
        // A stored level beyond the last (7 after the last pass, or any bad value) stands for
        // the last level.
        currenLevel = staveModel->maxLevelStave;
        // This path ends in the popup without drawing a staff, and StartButtonClick does nothing
        // while measureCreateStave is null.
        showLevel();
        openLastLevelPopup();
        return;
    }
    // A negative beat keeps fixedUpdate idle until StartButtonClick sets a real one.
    oneBeatDuration = -1;
    lastMeasureXLenght = 0;
    // These calls on the shared model come before MeasureCreateStave::Create writes the level's
    // preset into it; run later, they could undo the preset.
    staveModel->RestDurationWeight();
    staveModel->RestFreeStepWeight();
    // DrawScore looks up Paragraph1 by name, so an old one left standing could be taken for the
    // new one.
    for (const char* name : {"Paragraph1", "FightLine"})
        if (auto* old = engine().find(name))
            engine().destroy(*old);
    xmlRead(kTemplateName);
}

void StaveController::xmlRead(const std::string& xmlFileName) {
    if (_commonParams->xmlText.empty()) {
        Result<std::string> read = platform::readShippedFile(xmlFileName);
        if (!read) {
            setText(statusText, kNoTemplateText);
            return;
        }
        _commonParams->xmlText = std::move(*read);
    }
    DrawScore();
}

void StaveController::DrawScore() {
    engine::GameObject* parent = Lock(parentObject);
    XmlFacade facade;
    if (!parent || !facade.Succeeded() || !facade.GetBeat()) {
        setText(statusText, kNoTemplateText);
        return;
    }
    ScoreGeneratorStave generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    measureList = generator.Generate(facade.GetMeasureList());
    // The generator is null both for an empty measure list and for a template without the needed
    // groups; either way the run cannot start.
    measureCreateStave = measureList.empty() ? nullptr
                                             : MeasureCreateStave::Create(
                                                   measureList, currentModeAndKey, currenLevel);
    if (!measureCreateStave) {
        setText(statusText, kNoTemplateText);
        return;
    }
    const ModeAndKey key = ModeAndKey::ParseOrDefault(currentModeAndKey);
    // The heads take the run's key in place of the template's. This has to come before the head
    // view is built from the same measure, or the staff would show another key than the notes are
    // spelled in.
    for (const auto& head : measureList[0]->GetHead())
        if (head)
            head->SetFifths(std::to_string(key.keyScale));
    const engine::Vec2 screen = engine().screenSize();
    auto headView = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(
        measureList[0], parent, std::vector<float>{screen.x, screen.y});
    // addMeasure places a measure at lastMeasureXLenght, so the head's length plus 20 keeps the
    // first one clear of the head.
    lastMeasureXLenght += headView->HeadLenght() + 20;
    for (const auto& caption : {soLaNameText, fingerText}) {
        if (auto* object = Lock(caption)) {
            const engine::Vec2 at = object->transform().anchoredPosition();
            object->transform().setAnchoredPosition({headView->HeadLenght(), at.y});
        }
    }
    if (auto* paragraph = parent->find("Paragraph1"))
        paragraphObject = paragraph->handle();
    // addMeasure does nothing without measureParent, so this lookup must come before the first
    // measure is added.
    if (auto* container = parent->find("Paragraph1/measureParentMask/measureParent"))
        measureParent = container->handle();

    addMeasure(measureCreateStave->CreateFirstMeasure());
    beatPlayCount = kLeadInClicks;
    // These give the staff a lead of four measures. fixedUpdate adds one more for every four beats
    // played, so the lead is kept up while the staff scrolls.
    for (int i = 0; i < 4; ++i)
        addMeasure(measureCreateStave->CreateMeasureLevel());
    createFightLine();
    if (auto* button = Lock(playButton))
        button->setActive(true);
}

void StaveController::addMeasure(const std::shared_ptr<Measure>& measure) {
    engine::GameObject* container = Lock(measureParent);
    // A measure that could not be generated is skipped and leaves no gap, because the offset moves
    // on only after a measure is placed.
    if (!measure || !container)
        return;
    engine::GameObject& object =
        engine().create("Measure" + std::to_string(measureCountShow), &container->transform());
    measureCountShow += 1;
    object.transform().setLocalScale(container->transform().localScale());
    object.transform().setLocalPosition({lastMeasureXLenght, 0, 0});
    BaseMeasureViewFlow::Create<MeasureViewStave>(measure, &object);
    lastMeasureXLenght += static_cast<float>(measure->GetMeasureLength());
}

void StaveController::createFightLine() {
    engine::GameObject* parent = Lock(parentObject);
    engine::GameObject* container = Lock(measureParent);
    if (parent && container) {
        FightLinePlacement::Place(*parent, *container, fightLineMatrice, Lock(sparqFirework3));
    }
}

void StaveController::StartButtonClick() {
    // Without a generator there is no staff to play, and fixedUpdate would use the null pointer
    // when the next measure is due.
    if (!measureCreateStave)
        return;
    _commonParams->isUpPass = true;
    _commonParams->isDownPass = true;
    if (auto music = backgroundAudioSource.lock())
        music->pause();
    _commonParams->pianoPickBool = true;
    // What was heard before the run is no answer to its notes.
    _commonParams->PitchDetectionResultQueue.Clear();
    setText(statusText, kStudyText);

    BaseCommonParamsFlow& flow = *_baseCommonParamsFlow;
    flow.successQueue.clear();
    flow.studyRightNote = 0;
    flow.studyErrorNote = 0;
    // Back to the study phase, so a restart after an exam has to earn the exam button again.
    flow.isStudyBool = true;
    // What belongs to a run starts afresh, the exam accuracy too.
    flow.testRealAccuracy = 0;
    isShowStartExamButtionBool = false;
    examRequested = false;
    runEnded = false;
    _commonParams->isMoveBool = true;
    flow.testPassNumber = 0;

    flow.currentPerMinute = flow.SpeedValue(kModeName);
    // A positive beat length is what sets fixedUpdate going. At 80 beats a minute a beat lasts
    // 0.75 s.
    oneBeatDuration = 60 / flow.currentPerMinute;
    oneBeatDurationCountDownTimer = oneBeatDuration;

    if (auto* pitch = gameObject().getComponent<GetMultiPitchComponent>())
        pitch->setEnabled(true);
    if (auto* button = Lock(playButton))
        button->setActive(false);

    flow.studyUseTime = 0;
    recorder.RunStarted();
    // A restart could find the clock still running; a second one beside it would count each second
    // twice.
    cancelInvoke("studyUseTimeAdd");
    invokeRepeating("studyUseTimeAdd", static_cast<float>(std::max(beatPlayCount, 0)), 1, [this] {
        BaseCommonParamsFlow& counters = *_baseCommonParamsFlow;
        // The text is set before the count rises, so the first tick shows 0.
        setText(timeAmountText, std::to_string(static_cast<int>(counters.studyUseTime)));
        counters.studyUseTime += 1;
    });
}

void StaveController::RestartPractice() {
    // Set before StartButtonClick, which takes the clock's delay from it. With no clicks left the
    // first beat is judged at once, and the staff scrolls on from where it stands.
    beatPlayCount = 0;
    StartButtonClick();
}

void StaveController::fixedUpdate() {
    // oneBeatDuration is -1 while no run is on, so the division by it further down is never
    // reached with a value of zero or less.
    if (oneBeatDuration <= 0 || !_commonParams->isMoveBool || runEnded)
        return;
    const float step = engine().time().fixedDeltaTime;
    oneBeatDurationCountDownTimer -= step;
    if (oneBeatDurationCountDownTimer > 0) {
        // In the study lead-in of seven clicks the staff stands still for the first four. It
        // starts to move when three are left, so these sound while the opening rests scroll by.
        if (beatPlayCount <= kCountDownEnd)
            if (auto* container = Lock(measureParent)) {
                engine::Vec3 p = container->transform().localPosition();
                // The speed is kUnifiedLenght units a beat: at 60 beats a minute a step of 0.02 s
                // moves the staff 4 units to the left.
                p.x -= step * static_cast<float>(kUnifiedLenght) / oneBeatDuration;
                container->transform().setLocalPosition(p);
            }
        return;
    }
    oneBeatDurationCountDownTimer = oneBeatDuration;
    if (_baseCommonParamsFlow->isStudyBool) {
        // Lead-in beats return early, so they are neither judged nor counted towards the next
        // measure.
        if (beatPlayCount > 0) {
            playClick();
            beatPlayCount -= 1;
            return;
        }
        studyBeat();
    } else {
        // The exam count-down runs from 7 to 4, showing 3, 2, 1 and then the start word, with a
        // click each time. At 3 the panel is hidden after a second and the staff begins to scroll;
        // the remaining 3 is never counted down, as the exam is judged from the next beat.
        if (beatPlayCount > kCountDownEnd) {
            setText(countDownNumberText,
                    beatPlayCount == 4 ? "开始" : std::to_string(beatPlayCount - 4));
            playClick();
            beatPlayCount -= 1;
            if (beatPlayCount == kCountDownEnd)
                setIntoExamMessageText(false, 1);
            return;
        }
        examBeat();
        // examBeat may just have ended the run, and then no further measure is wanted.
        if (runEnded)
            return;
    }
    // Counting from 0, the fifth beat finds 4 here, adds a measure and leaves the count at 1, so
    // the ninth and thirteenth beats add the next ones: one measure for every four beats.
    if (howBeatCreateCount > 3) {
        howBeatCreateCount = 0;
        addMeasure(measureCreateStave->CreateMeasureLevel());
        if (auto* container = Lock(measureParent))
            if (container->transform().childCount() > 0) {
                // New measures are appended to the container, so child 0 is the oldest one.
                engine::GameObject& oldest = container->transform().child(0)->gameObject();
                // The removal runs seconds later, and the object may be gone by then; a weak
                // handle lets the delayed call notice that.
                std::weak_ptr<engine::GameObject> doomed = oldest.handle();
                invoke("destroyOldMeasure", kOldMeasureLife, [this, doomed] {
                    if (auto object = doomed.lock())
                        engine().destroy(*object);
                });
            }
    }
    howBeatCreateCount += 1;
}

void StaveController::studyBeat() {
    setText(statusText, kStudyText);
    const auto progress = StaveRunRules::Study(*_baseCommonParamsFlow);
    DrillWidgets::SetFill(Lock(progressBarColorAnimation), progress.fill);
    setText(scoreAmountText, StaveRunRules::PercentText(progress.accuracy));
    // The flag lets this happen once a run, although the study result may stay good enough for
    // many beats. It also arms StartExamButtonClick and holds back the real piano hint, which
    // would overwrite the title.
    if (progress.examReady && !isShowStartExamButtionBool) {
        setText(titleText, kReadyText);
        isShowStartExamButtionBool = true;
        moveButton(kExamButtonShownY);
        DrillWidgets::LightStar(Lock(trainStar));
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST, 1);
        StatlyManager::Event(kModeName, "进入考试");
    }
}

void StaveController::examBeat() {
    setText(statusText, kExamText);
    const auto progress = StaveRunRules::Exam(*_baseCommonParamsFlow, staveModel->testCheckNumber);
    DrillWidgets::SetFill(Lock(progressBarColorAnimation), progress.fill);
    setText(scoreAmountText, StaveRunRules::PercentText(progress.accuracy));
    // Stored before the outcome is handled, so the final accuracy is in place when endRun records
    // the run and opens the popup.
    _baseCommonParamsFlow->testRealAccuracy = progress.accuracy;
    if (progress.starLit) {
        DrillWidgets::LightStar(Lock(examStar));
    }
    // The new level is stored before endRun, so it is already there when the popup opens.
    if (progress.outcome == StaveRunRules::Outcome::Passed)
        unlockNextLevel();
    if (progress.outcome != StaveRunRules::Outcome::Running)
        endRun();
}

void StaveController::unlockNextLevel() {
    const int highest = _cacheUserParameter->getModelMaxLevel(modelStaveKeyMod);
    // No value means the stored highest level stays as it is. The current level is not touched
    // here; rightButton compares it with the highest before moving on.
    if (auto next = StaveRunRules::UnlockedLevel(currenLevel, highest, staveModel->maxLevelStave))
        _cacheUserParameter->setModelMaxLevel(modelStaveKeyMod, *next);
}

void StaveController::endRun() {
    // Delayed calls from StartExamButtonClick may still be waiting. They check this flag, so they
    // neither switch note picking back on nor begin an exam after the end.
    runEnded = true;
    oneBeatDuration = -1;
    _commonParams->isMoveBool = false;
    _commonParams->pianoPickBool = false;
    cancelInvoke("studyUseTimeAdd");
    std::string key = currentText.lock() ? currentText.lock()->text : "";
    // The last argument is false for a run that came to its end; onDestroy passes true when the
    // scene is left.
    recorder.Record(currentModeAndKey, currenLevel, key, false);
    startRoutine(openLevelPopup(), "openLevelPopup");
}

engine::Routine StaveController::openLevelPopup() {
    co_await engine::WaitSeconds{kPopupDelay};
    auto* opener = gameObject().getComponent<PopupOpener>();
    // Without an opener on this object the run simply ends with no popup.
    if (!opener)
        co_return;
    opener->OpenPopup();
    // The popup starts after this returns, so it shows the level given here.
    if (auto* popup = engine().findObjectOfType<LevelUpPopupStaveController>())
        popup->currentLevel = std::to_string(currenLevel);
}

void StaveController::StartExamButtonClick() {
    // The button acts once, and only while a run is in its study phase.
    if (!isShowStartExamButtionBool || examRequested || runEnded ||
        !_baseCommonParamsFlow->isStudyBool || oneBeatDuration <= 0)
        return;
    examRequested = true;
    _commonParams->pianoPickBool = false;
    // Picking pauses for three beats, 3 s at 60 beats a minute, so notes still sounding from the
    // study phase are kept out. It stays off if the run has ended meanwhile.
    invoke("setPianoPickBoolTrue", 3 * oneBeatDuration,
           [this] { _commonParams->pianoPickBool = !runEnded; });
    // The exam begins one second after the coming beat: with 0.4 s of the current beat left, the
    // wait is 1.4 s. Until then study beats go on.
    invoke("StartExamButtonInvoke", std::max(oneBeatDurationCountDownTimer, 0.f) + 1,
           [this] { StartExamButtonInvoke(); });
}

void StaveController::StartExamButtonInvoke() {
    if (runEnded)
        return;
    _baseCommonParamsFlow->isStudyBool = false;
    // Emptied so that results queued in the study phase are not carried into the exam.
    _baseCommonParamsFlow->successQueue.clear();
    // A count above kCountDownEnd also holds the staff still, so the learner gets four clicks
    // without movement before the exam is judged.
    beatPlayCount = kLeadInClicks;
    setIntoExamMessageText(true, 0);
    _commonParams->isMoveBool = true;
    moveButton(kExamButtonHiddenY);
}

void StaveController::moveButton(float y) {
    if (auto* button = Lock(startExamButton))
        engine().tweens().moveLocal(button->transform(), {kExamButtonX, y, 0}, kButtonSlide);
}

void StaveController::playClick() {
    if (auto source = audioSource0.lock())
        source->play();
}

void StaveController::TooltipClick() {
    const bool wasOn = _cacheUserParameter->GetStaveTooltip();
    _cacheUserParameter->SetStaveTooltip(!wasOn);
    setText(tooltipText, wasOn ? kHintOffText : kHintOnText);
    // Only finger labels already on the staff are switched here. Notes drawn later read the stored
    // switch themselves, which is why it is saved as well.
    DrillWidgets::ShowLabels(Lock(measureParent), kFingerLabel, !wasOn);
}

void StaveController::leftButton() {
    if (currenLevel <= 1)
        return;
    // The new level is only stored; the reloaded scene reads it in start and builds the staff for
    // it.
    _cacheUserParameter->setModelCurrentLevel(modelStaveKeyMod, currenLevel - 1);
    reloadScene();
}

void StaveController::rightButton() {
    // Checked before the highest unlocked level, so the last level answers with the popup instead
    // of silence.
    if (currenLevel >= staveModel->maxLevelStave) {
        openLastLevelPopup();
        return;
    }
    // Moves on to unlocked levels only: at level 3 with 4 unlocked it goes to 4, and there it does
    // nothing until 5 is unlocked.
    if (currenLevel < _cacheUserParameter->getModelMaxLevel(modelStaveKeyMod)) {
        _cacheUserParameter->setModelCurrentLevel(modelStaveKeyMod, currenLevel + 1);
        reloadScene();
    }
}

void StaveController::reloadScene() {
    engine().loadScene(engine().activeSceneIndex());
}

void StaveController::openLastLevelPopup() {
    if (showMessage) {
        showMessage(kLastLevelTitle, kLastLevelText);
    }
}

void StaveController::onShowKeyBoard88(const std::string& names) {
    // From a stored count of 0 the hint shows at 0, 1 and 2, then no more. The count is stored, so
    // it holds across visits.
    if (titleText.lock() && realPianoToastCountStave <= kMaxRealPianoHints &&
        !isShowStartExamButtionBool) {
        setText(titleText, kRealPianoText);
        setIntoExamMessageText(true, 0);
        CacheDataOther& other = CacheDataOther::Instance();
        other.setCacheInt(CacheDataOther::MODEL_INT_STAVE_REAL_PIANO_TOAST,
                          other.getCacheInt(CacheDataOther::MODEL_INT_STAVE_REAL_PIANO_TOAST) + 1);
        realPianoToastCountStave += 1;
        realPianoToastCountStaveBool = true;
    }
    if (auto* keyboard = Lock(keyBoard88)) {
        StatlyManager::Event(kModeName, "钢琴提示弹出");
        KeyBoardHint::Slide(*keyboard, names, true);
    }
}

void StaveController::onHiddenKeyBoard88(const std::string& names) {
    if (auto* keyboard = Lock(keyBoard88)) {
        KeyBoardHint::Slide(*keyboard, names, false);
    }
    auto title = titleText.lock();
    // The panel is closed only while the title still holds the hint set by onShowKeyBoard88. If
    // studyBeat has since changed the title, the panel is left alone.
    if (realPianoToastCountStaveBool && title && title->text == kRealPianoText)
        setIntoExamMessageText(false, 0);
}

void StaveController::setIntoExamMessageText(bool isShow, float waitTime) {
    startRoutine(MessagePanelRoutine(countDownNumberText, isShow, waitTime));
}

void StaveController::onDestroy() {
    // The listeners hold a plain pointer to this controller, so they are stopped before it goes.
    keyBoardHint.Stop();
    std::string key = currentText.lock() ? currentText.lock()->text : "";
    recorder.Record(currentModeAndKey, currenLevel, key, true);
}
