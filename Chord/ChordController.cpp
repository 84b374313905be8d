/*
 * Drives a chord drill from the staff's construction through study and exam to the result popup.
 * start() loads the saved key and level and schedules CreateStave(), which leads to DrawScore();
 * StartButtonClick() has no effect until the measure generator exists. After that fixedUpdate() is
 * the clock: it scrolls the staff between beats and on a beat plays a lead-in click or calls
 * studyBeat() or examBeat(), chosen by isStudyBool and beatPlayCount. The shared isMoveBool halts
 * clock and staff together, and the exam begins from such a halt. endRun() stops the clock,
 * records the run and opens the popup; RestartPractice() starts over.
 */
#include "Chord/ChordController.h"

#include <algorithm>

#include "Chord/ChordRunRules.h"
#include "Chord/CommonParamsChord.h"
#include "Chord/MeasureCreateChord.h"
#include "Chord/MeasureViewChord.h"
#include "Chord/NoteCollisionChord.h"
#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/device/Screen.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseScoreGenerator.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/ChordKeyController.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/DrillWidgets.h"
#include "score/FightLinePlacement.h"
#include "score/KeyBoardHint.h"
#include "score/LevelUpPopupChordController.h"
#include "score/MessagePanel.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr const char* kModeName = "chord";
constexpr int kUnit = 26;
// Staff units that pass in one beat. fixedUpdate() scrolls by it and ParamsGetter is given the
// same number, so the two have to change together.
constexpr int kUnifiedLenght = 200;
constexpr int kLeadInClicks = 7;
// The exam count-down runs while beatPlayCount is above this.
constexpr int kCountDownEnd = 3;
constexpr float kOneBeat = 1;
constexpr float kCreateStaveDelay = 1;
// Shorter than the four beats between two drops. The oldest measure is picked as child 0, so one
// that outlived that gap would be picked a second time in place of its successor.
constexpr float kOldMeasureLife = 3;
constexpr float kExamPoll = 0.1f;
constexpr float kButtonSlide = 2;
constexpr float kPopupDelay = 0.5f;
constexpr int kMaxRealPianoHints = 2;
constexpr float kExamButtonX = 740;
constexpr float kExamButtonShownY = -170;
constexpr float kExamButtonHiddenY = -2070;
// Below the settings button at the top bar's right end, the toast's arrow pointing up at it.
constexpr engine::Vec3 kSetupToastAt{630, 300, 0};

// Null when the object is gone or was never set, which the callers test. The pointer carries no
// ownership: use it within the current call and do not keep it.
engine::GameObject* Lock(const engine::Ref<engine::GameObject>& object) {
    return object.lock().get();
}

void SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto t = text.lock()) {
        t->setText(value);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = Lock(object)) {
        o->setActive(shown);
    }
}

}  // namespace

ChordController::ChordController() = default;
ChordController::~ChordController() = default;

void ChordController::awake() {
    if (auto* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::LandscapeLeft);
    }
}

void ChordController::start() {
    _commonParams = &CommonParams::Instance();
    _paramsGetter = &ParamsGetter::Instance();
    _baseCommonParamsFlow = &BaseCommonParamsFlow::Instance();
    _cacheUserParameter = &CacheUserParameter::Instance();
    commonParamsChord = &CommonParamsChord::Instance();

    keyBoardHint_.Listen([this](const std::string& names) { onShowKeyBoard88(names); },
                         [this](const std::string& names) { onHiddenKeyBoard88(names); });
    showChordNameHandler_ =
        DelegateEvent::EventHandler([this](const EventData&) { onShowPitchChordName(); });
    EventManager::AddEventListener(EventType::ShowPitchChordName, showChordNameHandler_);

    CacheDataOther& other = CacheDataOther::Instance();
    realPianoToastCountChord = other.getCacheInt(CacheDataOther::MODEL_INT_CHORD_REAL_PIANO_TOAST);
    if (CacheDataUser::Instance().isLogin()) {
        CacheDataChord::Instance().CacheDataHttpSubmit();
    }
    SetText(tooltipText, _cacheUserParameter->GetChordTooltip() ? kHintOnText : kHintOffText);

    // A saved key with no display name is replaced by the default key, so the label and the
    // storage key below are built from one that can be shown.
    std::string group = _cacheUserParameter->GetCurrentChordKey(kModeName);
    if (ChordKeyController::KeyToDisplay(group).empty()) {
        group = ChordKeyController::MODE_DEFAULT_CHORDKEY;
    }
    // Current level and highest level are both stored under mode name plus chord key, so progress
    // in one key leaves the others alone.
    modelChordKeyMod = kModeName + group;
    currenLevel = _cacheUserParameter->getModelCurrentLevel(modelChordKeyMod);
    // Only a damaged store holds a level beyond the last; it stands for the last one, so that
    // the buttons, the label and the level buttons all work on a level that exists.
    storedLevelTooHigh_ = currenLevel > commonParamsChord->MaxLevelChord();
    currenLevel = std::clamp(currenLevel, 1, commonParamsChord->MaxLevelChord());
    showLevel();

    commonParamsChord->SetCurrentSelectOption(currenLevel);
    commonParamsChord->chordQueue.clear();
    commonParamsChord->currentRightOption.clear();
    commonParamsChord->ClickRight(true);
    commonParamsChord->isShowStartExamButtionBool = false;
    // An empty text makes CreateStave() read the template file; text left from an earlier use
    // would be drawn in its place.
    _commonParams->xmlText = "";

    if (auto* source = gameObject().getComponent<audio::AudioSourceComponent>()) {
        audioSource0 = source->handle<audio::AudioSourceComponent>();
        if (auto* clips = platform::Services::current().clips) {
            source->setClip(clips->loadOrNull("Audio/click"));
        }
    }
    if (auto* music = BackgroundMusic::SceneSource(engine())) {
        backgroundAudioSource = music->handle<audio::AudioSourceComponent>();
    }

    ScoreTemplates::SetShared(*_commonParams);
    _paramsGetter->SetUnit(kUnit);
    _paramsGetter->SetUnifiedLenght(kUnifiedLenght);
    if (auto* view = engine().find("Canvas/ChordView")) {
        parentObject = view->handle();
    }
    invoke("CreateStave", kCreateStaveDelay, [this] { CreateStave(); });

    SetText(currentText, ChordKeyController::KeyToDisplay(group));
    setIntoExamMessageText(false, 0);
    EventManager::TriggerEvent(EventType::ClearSingle);
    SetShown(scoreText, false);
    if (auto score = scoreAmountText.lock()) {
        score->gameObject().setActive(false);
    }
    // studyBeat() sets this flag when it offers the exam, so the toast stays hidden from the next
    // start of the scene on.
    if (other.getCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST) > 0) {
        SetShown(messageToast, false);
    }
    StatlyManager::Event(kModeName, "打开");
    CommonParams::RunModel = ModelName::Chord;
}

void ChordController::showLevel() {
    if (auto* level = Lock(levelAmountText)) {
        if (auto* text = level->getComponentInChildren<ui::Text>(true)) {
            text->setText(std::to_string(currenLevel));
        }
    }
}

// A stored value other than kRealPiano, 0 for example, counts as buttons.
int ChordController::savedPitchType() const {
    return _cacheUserParameter->getChordPitchType() == kRealPiano ? kRealPiano : kButtons;
}

std::string ChordController::groupText() const {
    auto text = currentText.lock();
    return text ? text->text : std::string{};
}

// With a stored level beyond the last one the notice replaces the staff: measureCreateChord stays
// null, and so StartButtonClick() returns at once.
void ChordController::CreateStave() {
    if (storedLevelTooHigh_) {
        openLastLevelPopup();
        return;
    }
    oneBeatDuration = -1;
    lastMeasureXLenght = 0;
    commonParamsChord->RestKey88Weight();
    commonParamsChord->RestChordIntervalWeight();
    commonParamsChord->RestInversionWeight();
    commonParamsChord->RestInversionDirectionWeight();
    for (const char* name : {"Paragraph1", "FightLine"}) {
        if (auto* old = engine().find(name)) {
            engine().destroy(*old);
        }
    }
    // The template is kept in the shared xmlText, so a rebuild needs no second read. After a
    // failed read it is still empty and the next call tries again.
    if (_commonParams->xmlText.empty()) {
        Result<std::string> read = platform::readShippedFile(kTemplateName);
        if (!read) {
            SetText(statusText, kNoTemplateText);
            return;
        }
        _commonParams->xmlText = std::move(*read);
    }
    DrawScore();
}

void ChordController::DrawScore() {
    engine::GameObject* parent = Lock(parentObject);
    XmlFacade facade;
    if (!parent || !facade.Succeeded() || !facade.GetBeat()) {
        SetText(statusText, kNoTemplateText);
        return;
    }
    BaseScoreGenerator generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    measureList = generator.Generate(facade.GetMeasureList());
    measureCreateChord = measureList.empty()
                             ? nullptr
                             : MeasureCreateChord::Create(measureList, kModeAndKey, currenLevel);
    if (!measureCreateChord) {
        SetText(statusText, kNoTemplateText);
        return;
    }
    for (const auto& head : measureList[0]->GetHead()) {
        if (head) {
            head->SetFifths("0");
        }
    }
    const engine::Vec2 screen = engine().screenSize();
    auto headView = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(
        measureList[0], parent, std::vector<float>{screen.x, screen.y});
    // The head takes the first stretch of the staff. Measures start 20 units past its end, and
    // addMeasure() moves this mark on by the length of what it places.
    lastMeasureXLenght += headView->HeadLenght() + 20;
    if (auto* caption = Lock(soLaNameText)) {
        const engine::Vec2 at = caption->transform().anchoredPosition();
        caption->transform().setAnchoredPosition({headView->HeadLenght(), at.y});
        caption->setActive(true);
    }
    if (auto* paragraph = parent->find("Paragraph1")) {
        paragraphObject = paragraph->handle();
    }
    if (auto* container = parent->find("Paragraph1/measureParentMask/measureParent")) {
        measureParent = container->handle();
    }

    addMeasure(measureCreateChord->CreateFirstMeasure());
    beatPlayCount = kLeadInClicks;
    for (int i = 0; i < 4; ++i) {
        addMeasure(measureCreateChord->CreateMeasureLevel());
    }
    createFightLine();
    SetShown(playButton1, true);
}

// Places a measure at lastMeasureXLenght, the right end of the staff so far, and moves that end
// on: with an end of 300 and a length of 800 the next measure begins at 1100. A null measure or a
// missing container changes nothing, so neither the count nor the end runs ahead of what is drawn.
void ChordController::addMeasure(const std::shared_ptr<Measure>& measure) {
    engine::GameObject* container = Lock(measureParent);
    if (!measure || !container) {
        return;
    }
    engine::GameObject& object =
        engine().create("Measure" + std::to_string(measureCountShow), &container->transform());
    measureCountShow += 1;
    object.transform().setLocalScale(container->transform().localScale());
    object.transform().setLocalPosition({lastMeasureXLenght, 0, 0});
    BaseMeasureViewFlow::Create<MeasureViewChord>(measure, &object);
    lastMeasureXLenght += static_cast<float>(measure->GetMeasureLength());
}

// Keeps the number of measures steady: one is added at the right, and the oldest, child 0, is
// marked for removal.
void ChordController::addMeasureAndDropOldest() {
    addMeasure(measureCreateChord->CreateMeasureLevel());
    engine::GameObject* container = Lock(measureParent);
    if (!container || container->transform().childCount() == 0) {
        return;
    }
    // The choice is made now and carried as a Ref. When the delay is over the object may already
    // be gone, and lock() then yields nothing to destroy.
    engine::Ref<engine::GameObject> doomed = container->transform().child(0)->gameObject().handle();
    invoke("destroyOldMeasure", kOldMeasureLife, [this, doomed] {
        if (auto object = doomed.lock()) {
            engine().destroy(*object);
        }
    });
}

void ChordController::createFightLine() {
    engine::GameObject* parent = Lock(parentObject);
    engine::GameObject* container = Lock(measureParent);
    if (parent && container) {
        FightLinePlacement::Place(*parent, *container, fightLineMatrice, Lock(sparqFirework3));
    }
}

// Serves a first run and, through RestartPractice(), a retry. StartOperation() comes before the
// detector is enabled, because it empties the detector's result queue.
void ChordController::StartButtonClick() {
    if (!measureCreateChord) {
        return;
    }
    CacheDataOther& other = CacheDataOther::Instance();
    // The toast is owed until it has been seen once.
    if (other.getCacheInt(CacheDataOther::MODEL_INT_CHORD_REALPIANOSETUPTOAST) == 0 &&
        showSetupToast()) {
        other.setCacheInt(CacheDataOther::MODEL_INT_CHORD_REALPIANOSETUPTOAST, 1);
    }
    StartOperation();
    auto* pitch = gameObject().getComponent<GetMultiPitchComponent>();
    if (savedPitchType() == kRealPiano) {
        commonParamsChord->ChordPitchType(kRealPiano);
        if (pitch) {
            pitch->setEnabled(true);
        }
    } else {
        if (pitch) {
            pitch->setEnabled(false);
        }
        commonParamsChord->ChordPitchType(kButtons);
        SetShown(optionPanel, true);
        EventManager::TriggerEvent(EventType::CreateOptionChord);
    }
    StatlyManager::Event(kModeName, "开始");
}

// Without a callback the caller leaves its flag at 0, so a later start tries the toast again.
bool ChordController::showSetupToast() {
    if (!showToast) {
        return false;
    }
    showToast(kSetupToastText, kSetupToastAt, true);
    return true;
}

// Brings the shared counters and flags back to their start values. beatPlayCount is left to the
// callers: DrawScore() gives 7 for a first run, RestartPractice() 0 for a retry. The staff itself
// is not rebuilt.
void ChordController::StartOperation() {
    if (auto* screen = platform::Services::current().screen) {
        screen->setSleepTimeout(device::Screen::kNeverSleep);
    }
    if (auto music = backgroundAudioSource.lock()) {
        music->pause();
    }
    _commonParams->pianoPickBool = savedPitchType() == kRealPiano;
    // Nothing heard before the run belongs to it.
    _commonParams->PitchDetectionResultQueue.Clear();
    SetText(statusText, kStudyText);

    BaseCommonParamsFlow& flow = *_baseCommonParamsFlow;
    flow.successQueue.clear();
    flow.studyRightNote = 0;
    flow.studyErrorNote = 0;
    flow.testPassNumber = 0;
    flow.studyUseTime = 0;
    // What belongs to a run starts afresh, the exam accuracy too.
    flow.testRealAccuracy = 0;
    flow.isStudyBool = true;
    commonParamsChord->isShowStartExamButtionBool = false;
    commonParamsChord->ClickRight(true);
    commonParamsChord->currentRightOption.clear();
    examRequested_ = false;
    runEnded_ = false;
    _commonParams->isMoveBool = true;
    _commonParams->isUpPass = true;
    _commonParams->isDownPass = true;
    // A positive duration is what lets fixedUpdate() run. The timer starts full, so the first beat
    // falls one second after the start.
    oneBeatDuration = kOneBeat;
    oneBeatDurationCountDownTimer = kOneBeat;
    flow.currentPerMinute = 60;
    // A chord still waiting at the line from the run before is timed from this start.
    for (auto* judge : engine().findObjectsOfType<NoteCollisionChord>()) {
        judge->errorTimer = 0;
    }
    for (const auto& star : {trainStar, examStar}) {
        if (auto* object = Lock(star)) {
            if (auto* animator = object->getComponent<engine::Animator>()) {
                animator->resetTrigger("toYellow");
                animator->setTrigger("toGrey");
            }
        }
    }
    SetShown(playButton1, false);
    EventManager::TriggerEvent(EventType::ClearSingle);
    showRunTexts(false);
    recorder_.RunStarted();
    // Cancelled first, or a restart before endRun() would leave two timers adding to studyUseTime.
    cancelInvoke("studyUseTimeAdd");
    // The first tick waits one second per lead-in beat, 7 for a first run and 0 for a retry; max()
    // covers the initial -1. The label shows the value before it is raised: 0, then 1, then 2. The
    // timer does not look at isMoveBool or isStudyBool, so it goes on through halts and the exam
    // until endRun() cancels it.
    invokeRepeating("studyUseTimeAdd", static_cast<float>(std::max(beatPlayCount, 0)), 1, [this] {
        BaseCommonParamsFlow& counters = *_baseCommonParamsFlow;
        SetText(timeAmountText, std::to_string(static_cast<int>(counters.studyUseTime)));
        counters.studyUseTime += 1;
    });
}

void ChordController::showRunTexts(bool exam) {
    SetShown(timeText, !exam);
    SetShown(scoreText, exam);
    if (auto time = timeAmountText.lock()) {
        time->gameObject().setActive(!exam);
    }
    if (auto score = scoreAmountText.lock()) {
        score->gameObject().setActive(exam);
    }
}

void ChordController::RestartPractice() {
    // The popup goes first: it covers the buttons the retried run is answered with.
    if (auto* result = engine().findObjectOfType<LevelUpPopupChordController>()) {
        if (auto* popup = result->gameObject().getComponent<Popup>()) {
            popup->Close();
        }
    }
    // Set before StartButtonClick(), since the study timer takes its delay from it. At 0 there are
    // no lead-in clicks and the staff scrolls at once.
    beatPlayCount = 0;
    StartButtonClick();
}

// One fixed step of the clock. A step within a beat can scroll; the step that uses up the timer
// does the beat's work instead. In a first run beats 1 to 7 click and bring beatPlayCount from 7
// to 0, scrolling starts once beat 4 has brought it to 3, and beat 8 is the first studyBeat().
void ChordController::fixedUpdate() {
    if (oneBeatDuration <= 0 || !_commonParams->isMoveBool || runEnded_) {
        return;
    }
    const float step = engine().time().fixedDeltaTime;
    oneBeatDurationCountDownTimer -= step;
    if (oneBeatDurationCountDownTimer > 0) {
        if (beatPlayCount <= kCountDownEnd) {
            if (auto* container = Lock(measureParent)) {
                engine::Vec3 p = container->transform().localPosition();
                // A beat of 1 s moves the staff 200 units, so a step of 0.02 s moves it 4 to the
                // left.
                p.x -= step * static_cast<float>(kUnifiedLenght) / oneBeatDuration;
                container->transform().setLocalPosition(p);
            }
        }
        return;
    }
    oneBeatDurationCountDownTimer = oneBeatDuration;
    if (_baseCommonParamsFlow->isStudyBool) {
        if (beatPlayCount > 0) {
            playClick();
            beatPlayCount -= 1;
            return;
        }
        studyBeat();
    } else {
        if (beatPlayCount > kCountDownEnd) {
            // Counts 7, 6 and 5 show 3, 2 and 1, and 4 shows the start word. That beat lowers the
            // count to 3, which hides the message a second later, lets the staff scroll and makes
            // the next beat the first examBeat().
            SetText(countDownNumberText,
                    beatPlayCount == 4 ? "开始" : std::to_string(beatPlayCount - 4));
            playClick();
            beatPlayCount -= 1;
            if (beatPlayCount == kCountDownEnd) {
                setIntoExamMessageText(false, 1);
            }
            return;
        }
        examBeat();
        // examBeat() may have called endRun(); a finished run gets no further measure.
        if (runEnded_) {
            return;
        }
    }
    // The counter starts at 0, so the fifth counted beat adds the first measure and then every
    // fourth one does: 5, 9, 13. Lead-in and count-down beats return earlier and are not counted.
    if (howBeatCreateCount > 3) {
        howBeatCreateCount = 0;
        addMeasureAndDropOldest();
    }
    howBeatCreateCount += 1;
}

void ChordController::studyBeat() {
    SetText(statusText, kStudyText);
    const ChordRunRules::StudyProgress progress = ChordRunRules::Study(*_baseCommonParamsFlow);
    if (progress.fill) {
        DrillWidgets::SetFill(Lock(progressBarColorAnimation), *progress.fill);
        SetText(correctAmountText, ChordRunRules::PercentText(progress.accuracy));
    }
    // examReady can hold on many beats. The flag lets this block run once per run, and
    // StartExamButtonClick() refuses a press until it is set.
    if (progress.examReady && !commonParamsChord->isShowStartExamButtionBool) {
        SetText(titleText, kReadyText);
        commonParamsChord->isShowStartExamButtionBool = true;
        moveExamButton(kExamButtonShownY);
        DrillWidgets::LightStar(Lock(trainStar));
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST, 1);
        StatlyManager::Event(kModeName, "进入考试");
    }
}

void ChordController::examBeat() {
    SetText(statusText, kExamText);
    const ChordRunRules::ExamProgress progress = ChordRunRules::Exam(*_baseCommonParamsFlow);
    DrillWidgets::SetFill(Lock(progressBarColorAnimation), progress.fill);
    SetText(correctAmountText, ChordRunRules::PercentText(progress.accuracy));
    _baseCommonParamsFlow->testRealAccuracy = progress.accuracy;
    if (progress.starLit) {
        DrillWidgets::LightStar(Lock(examStar));
    }
    if (progress.outcome == ChordRunRules::Outcome::Passed) {
        unlockNextLevel();
    }
    if (progress.outcome != ChordRunRules::Outcome::Running) {
        endRun();
    }
}

void ChordController::unlockNextLevel() {
    const int highest = _cacheUserParameter->getModelMaxLevel(modelChordKeyMod);
    if (auto next = ChordRunRules::UnlockedLevel(currenLevel, highest,
                                                 commonParamsChord->MaxLevelChord())) {
        _cacheUserParameter->setModelMaxLevel(modelChordKeyMod, *next);
    }
}

// Stops the clock, the exam polling and the time counter. runEnded_ also guards what is already
// scheduled: StartExamButtonInvoke() and the delayed detector restart test it, so neither can
// revive the run.
void ChordController::endRun() {
    runEnded_ = true;
    oneBeatDuration = -1;
    _commonParams->isMoveBool = false;
    _commonParams->pianoPickBool = false;
    cancelInvoke("startExamButtonInvokeRepeating");
    SetShown(optionPanel, false);
    recorder_.Record(currenLevel, commonParamsChord->ChordPitchType(), groupText(), false);
    cancelInvoke("studyUseTimeAdd");
    startRoutine(openLevelPopup(), "openLevelPopup");
}

engine::Routine ChordController::openLevelPopup() {
    co_await engine::WaitSeconds{kPopupDelay};
    auto* opener = gameObject().getComponent<PopupOpener>();
    if (!opener) {
        co_return;
    }
    opener->OpenPopup();
    // The popup starts after this returns, so it shows the level given here.
    if (auto* popup = engine().findObjectOfType<LevelUpPopupChordController>()) {
        popup->currentLevel = std::to_string(currenLevel);
    }
}

// Does not start the exam itself: an accepted press begins a poll at 0.1 s intervals that waits
// for the staff to halt.
void ChordController::StartExamButtonClick() {
    // The button acts once, and only while a run is in its study phase.
    if (!commonParamsChord->isShowStartExamButtionBool || examRequested_ || runEnded_ ||
        !_baseCommonParamsFlow->isStudyBool || oneBeatDuration <= 0) {
        return;
    }
    examRequested_ = true;
    invokeRepeating("startExamButtonInvokeRepeating", kExamPoll, kExamPoll,
                    [this] { waitForHaltThenExam(); });
}

void ChordController::waitForHaltThenExam() {
    if (_commonParams->isMoveBool || runEnded_) {
        return;
    }
    cancelInvoke("startExamButtonInvokeRepeating");
    // The detector rests through the count-down and listens again for the exam's first chord.
    _commonParams->pianoPickBool = false;
    // The condition is tested when the delay is over, not now, so a run that has ended by then
    // leaves the detector off.
    invoke("setPianoPickBoolTrue", 3 * oneBeatDuration,
           [this] { _commonParams->pianoPickBool = !runEnded_ && savedPitchType() == kRealPiano; });
    // Waits out the frozen rest of the beat plus one second: with 0.4 s left, the exam state is
    // set after 1.4 s. The same 0.4 s then runs down on the resumed clock, so the 3 appears after
    // about 1.8 s. Scrolling follows three beats later, 4 to 6 s from here depending on the rest,
    // and so after the detector's return at 3 s.
    invoke("StartExamButtonInvoke", std::max(oneBeatDurationCountDownTimer, 0.f) + 1,
           [this] { StartExamButtonInvoke(); });
}

// Switches the run to its exam phase. isStudyBool sends fixedUpdate() to the count-down branch,
// and the emptied successQueue keeps study answers out of the exam's result. isMoveBool restarts
// the clock, while a beatPlayCount of 7 holds the staff still until the count-down is done.
void ChordController::StartExamButtonInvoke() {
    if (runEnded_) {
        return;
    }
    _baseCommonParamsFlow->isStudyBool = false;
    _baseCommonParamsFlow->successQueue.clear();
    // The chord waiting at the line is the exam's first: its time starts with the exam.
    for (auto* judge : engine().findObjectsOfType<NoteCollisionChord>()) {
        judge->errorTimer = 0;
    }
    showRunTexts(true);
    beatPlayCount = kLeadInClicks;
    setIntoExamMessageText(true, 0);
    _commonParams->isMoveBool = true;
    moveExamButton(kExamButtonHiddenY);
}

void ChordController::moveExamButton(float y) {
    if (auto* button = Lock(startExamButton)) {
        engine().tweens().moveLocal(button->transform(), {kExamButtonX, y, 0}, kButtonSlide);
    }
}

void ChordController::playClick() {
    if (auto source = audioSource0.lock()) {
        source->play();
    }
}

void ChordController::TooltipClick() {
    const bool wasOn = _cacheUserParameter->GetChordTooltip();
    _cacheUserParameter->SetChordTooltip(!wasOn);
    SetText(tooltipText, wasOn ? kHintOffText : kHintOnText);
    DrillWidgets::ShowLabels(Lock(measureParent), NoteCollisionChord::kLabelName, !wasOn);
}

// Saves the level and loads the scene again, where start() reads it, so saving has to come first.
// Level 1 is the floor and nothing is stored below it; rightButton() likewise stores nothing
// beyond the last level.
void ChordController::leftButton() {
    if (currenLevel <= 1) {
        return;
    }
    _cacheUserParameter->setModelCurrentLevel(modelChordKeyMod, currenLevel - 1);
    reloadScene();
    StatlyManager::Event(kModeName, "上一级");
}

void ChordController::rightButton() {
    if (currenLevel >= commonParamsChord->MaxLevelChord()) {
        openLastLevelPopup();
        return;
    }
    _cacheUserParameter->setModelCurrentLevel(modelChordKeyMod, currenLevel + 1);
    reloadScene();
    StatlyManager::Event(kModeName, "下一级");
}

void ChordController::reloadScene() {
    engine().loadScene(engine().activeSceneIndex());
}

void ChordController::openLastLevelPopup() {
    if (showMessage) {
        showMessage(kLastLevelTitle, kLastLevelText);
    }
}

// The hint uses the title and the message panel, so it is held back once the exam has been
// offered. The keyboard slides in either way.
void ChordController::onShowKeyBoard88(const std::string& names) {
    if (titleText.lock() && realPianoToastCountChord <= kMaxRealPianoHints &&
        !commonParamsChord->isShowStartExamButtionBool) {
        SetText(titleText, kRealPianoText);
        setIntoExamMessageText(true, 0);
        CacheDataOther& other = CacheDataOther::Instance();
        other.setCacheInt(CacheDataOther::MODEL_INT_CHORD_REAL_PIANO_TOAST,
                          other.getCacheInt(CacheDataOther::MODEL_INT_CHORD_REAL_PIANO_TOAST) + 1);
        realPianoToastCountChord += 1;
        realPianoToastCountChordBool = true;
    }
    if (auto* keyboard = Lock(keyBoard88)) {
        StatlyManager::Event(kModeName, "钢琴提示弹出");
        KeyBoardHint::Slide(*keyboard, names, true);
    }
}

void ChordController::onHiddenKeyBoard88(const std::string& names) {
    if (auto* keyboard = Lock(keyBoard88)) {
        KeyBoardHint::Slide(*keyboard, names, false);
    }
    // Only the hint's own message goes; the panel may hold the exam's count-down by now.
    auto title = titleText.lock();
    // The title tells whether the hint is still up, since studyBeat() replaces it with the ready
    // text.
    if (realPianoToastCountChordBool && title && title->text == kRealPianoText) {
        setIntoExamMessageText(false, 0);
    }
}

void ChordController::onShowPitchChordName() {
    engine::GameObject* name = Lock(chordName);
    if (!name) {
        return;
    }
    if (auto* text = name->getComponentInChildren<ui::Text>(true)) {
        text->setText(CommonParams::HIT_CHORD_NAME);
    }
    if (auto* animator = name->getComponent<engine::Animator>()) {
        animator->play("Show");
    }
}

// waitTime is in seconds: hiding with 1 leaves the start word readable for a moment, 0 asks for no
// delay.
void ChordController::setIntoExamMessageText(bool isShow, float waitTime) {
    startRoutine(MessagePanelRoutine(countDownNumberText, isShow, waitTime));
}

// The listeners go first because their callbacks hold this. If start() never ran,
// commonParamsChord is still null and kButtons is recorded as the input type.
void ChordController::onDestroy() {
    keyBoardHint_.Stop();
    EventManager::RemoveEventListener(EventType::ShowPitchChordName, showChordNameHandler_);
    // Only a run left before its end is still owed; an ended run was recorded at its end.
    recorder_.Record(currenLevel,
                     commonParamsChord ? commonParamsChord->ChordPitchType() : kButtons,
                     groupText(), true);
}
