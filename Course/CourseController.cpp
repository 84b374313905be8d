/*
 * Drives a course run from scene load to result popup. start() picks the chosen course or the
 * shipped one and schedules CreateStave(), which draws the score and shows the play button.
 * StartButtonClick() resets the shared run state and makes oneBeatDuration positive, which lets
 * fixedUpdate() scroll the score and call beat(). The shared flags isMoveBool and songIsEnd decide
 * whether a fixed step advances, waits or ends the run. A record is owed from the click until
 * endRun() or onDestroy() has handed it over.
 */
#include "Course/CourseController.h"

#include <cmath>

#include "Course/CourseModel.h"
#include "Course/CourseView.h"
#include "Course/LevelUpPopupCourseController.h"
#include "Course/MeasureViewCourse.h"
#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/FightLinePlacement.h"
#include "score/KeyBoardHint.h"
#include "score/MessagePanel.h"

namespace {

constexpr float kCreateStaveDelay = 1;
constexpr float kOpenListDelay = 1;
constexpr float kOldMeasureLife = 3;
constexpr float kPopupDelay = 0.5f;
constexpr float kHeadGap = 20;
// The score moves once the fourth count-in click has sounded.
constexpr int kMoveFromClick = 3;
constexpr int kMaxRealPianoHints = 2;
// Measures drawn ahead: four beats' worth of measures, four times over.
constexpr double kBeatsAhead = 4.0;
const engine::Color kFightLineColor{255 / 255.f, 180 / 255.f, 115 / 255.f, 170 / 255.f};

}  // namespace

CourseController::CourseController() = default;
CourseController::~CourseController() = default;

void CourseController::awake() {
    StaticInstance<CourseController>::awake();
    if (auto* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::LandscapeLeft);
    }
}

void CourseController::start() {
    _baseCommonParamsFlow = &BaseCommonParamsFlow::Instance();
    _courseModel = &CourseModel::Instance();
    _commonParams = &CommonParams::Instance();
    _courseView = CourseView::Instance();
    _courseModel->Start();
    // The detector treats a course like every mode whose onset flag falls back by itself.
    CommonParams::RunModel = ModelName::Course;

    keyBoardHint.Listen([this](const std::string& names) { onShowKeyBoard88(names); },
                        [this](const std::string& names) { onHiddenKeyBoard88(names); });

    if (CacheDataUser::Instance().isLogin()) {
        CacheDataCourse::Instance().CacheDataHttpSubmit();
    }
    // Bound ahead of the early return below, which relies on the list to get a course.
    bindCourseList();
    _courseModel->UpdateCourseDataBean();
    setIntoExamMessageText(false, 0);
    // The shipped file is tried only when the model has no course data. If that fails too,
    // CreateStave() is not scheduled, and StartButtonClick() stays without effect until a choice
    // in the list reloads the scene.
    if (!_courseModel->ExistCourseData() && !readShippedCourse()) {
        invoke("openCourseItemPopup", kOpenListDelay, [this] { openCourseItemPopup(); });
        return;
    }
    if (_courseView) {
        _courseView->UpdateCourseNameText(_courseModel->CourseName());
        _courseView->Init();
        _courseView->UpdateCurrentText(_courseModel->CurrentText());
    }
    invoke("CreateStave", kCreateStaveDelay, [this] { CreateStave(); });
    StatlyManager::Event(kModeName, "打开");
}

bool CourseController::readShippedCourse() {
    const Result<std::string> read = platform::readShippedFile(kShippedCourse);
    return read && _courseModel->UseShippedCourse(*read);
}

PopupOpener* CourseController::courseListOpener() const {
    engine::GameObject* button =
        _courseView ? _courseView->showItemCourseButton.lock().get() : nullptr;
    return button ? button->getComponent<PopupOpener>() : nullptr;
}

void CourseController::bindCourseList() {
    PopupOpener* opener = courseListOpener();
    if (!opener) {
        return;
    }
    // Whether it opens by itself or from the course's name, a choice in the list comes here.
    const engine::Ref<CourseController> self = handle<CourseController>();
    // The callback holds a handle instead of this, so a list that closes after the controller is
    // gone finds null and does nothing.
    opener->callBack = [self](bool status, const std::string& message) {
        if (CourseController* controller = self.get()) {
            controller->openCourseItemPopupCallBack(status, message);
        }
    };
}

void CourseController::openCourseItemPopup() {
    if (PopupOpener* opener = courseListOpener()) {
        opener->OpenPopup();
    }
}

// Without a course the list comes back after a second, whatever the status. With one, a false
// status leaves the scene as it is, and a true one updates the cached mode and key before the
// reload, so that the new scene can use them.
void CourseController::openCourseItemPopupCallBack(bool status, const std::string& /*message*/) {
    _courseModel->UpdateCourseDataBean();
    if (!_courseModel->CurrentCourseDataBean()) {
        invoke("openCourseItemPopup", kOpenListDelay, [this] { openCourseItemPopup(); });
        return;
    }
    if (status) {
        _courseModel->UpdateCacheModeAndKey();
        engine().loadScene(engine().activeSceneIndex());
    }
}

void CourseController::CreateStave() {
    oneBeatDuration = -1;
    lastMeasureXLenght = 0;
    for (const char* name : {"Paragraph1", "FightLine"}) {
        if (auto* old = engine().find(name)) {
            engine().destroy(*old);
        }
    }
    engine::GameObject* parent = _courseView ? _courseView->parentObject.lock().get() : nullptr;
    if (!parent || !_courseModel->CreateMeasureList()) {
        if (_courseView) {
            _courseView->UpdateStatusText(kNoScoreText);
        }
        return;
    }
    if (_courseView) {
        _courseView->UpdateCourseNameText(_courseModel->CourseName());
    }
    const engine::Vec2 screen = engine().screenSize();
    auto headView = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(
        _courseModel->MeasureList().front(), parent, std::vector<float>{screen.x, screen.y});
    // This is the x at which the next measure begins. After a head 180 wide the first measure
    // starts at 200, and if it is 400 long the second starts at 600.
    lastMeasureXLenght += headView->HeadLenght() + kHeadGap;
    measureParent = parent->find("Paragraph1/measureParentMask/measureParent");
    if (!measureParent) {
        return;
    }
    DrawFirstMeasure();
    // With 4 beats to a measure this gives 4 measures beyond the first, with 3 beats ceil(5.33) =
    // 6 and with 2 beats 8, so shorter measures are drawn in greater number.
    const int ahead =
        static_cast<int>(std::ceil(kBeatsAhead / _courseModel->HeadBeatCount() * kBeatsAhead));
    for (int i = 0; i < ahead; ++i) {
        DrawMeasure();
    }
    createFightLine();
    // Set only once the score is drawn; the returns above leave it false, and StartButtonClick()
    // then ignores clicks.
    staveDrawn = true;
    if (_courseView) {
        if (auto button = _courseView->playButton.lock()) {
            button->setActive(true);
        }
    }
}

void CourseController::DrawFirstMeasure() {
    addMeasure(_courseModel->FirstMeasure(), false);
    beatPlayCount = kLeadInClicks;
}

void CourseController::DrawMeasure() {
    // Fetched before isLastMeasure() is asked, so that the answer concerns this measure. A null
    // measure is passed on and draws nothing.
    std::shared_ptr<Measure> measure = _courseModel->NextMeasure();
    addMeasure(measure, measure && _courseModel->isLastMeasure());
}

void CourseController::addMeasure(const std::shared_ptr<Measure>& measure, bool isEnd) {
    engine::GameObject* container = measureParent.get();
    if (!measure || !container) {
        return;
    }
    engine::GameObject& object = engine().create(
        "Measure" + std::to_string(_courseModel->MeasureCountShow()), &container->transform());
    object.transform().setLocalScale(container->transform().localScale());
    object.transform().setLocalPosition({lastMeasureXLenght, 0, 0});
    BaseMeasureViewFlow::Create<MeasureViewCourse>(measure, &object, isEnd);
    drawnMeasures.push_back(object.handle());
    lastMeasureXLenght += static_cast<float>(measure->GetMeasureLength());
}

void CourseController::removeOldestMeasure() {
    // Each measure goes once, oldest first, however the removals overlap in time.
    if (drawnMeasures.empty()) {
        return;
    }
    // The measure leaves the deque at once, but its object stays for three more seconds while it
    // scrolls away, so DrawnMeasures() can be shorter than what is on screen.
    const engine::Ref<engine::GameObject> oldest = drawnMeasures.front();
    drawnMeasures.pop_front();
    startRoutine(destroyLater(oldest));
}

// The handle is taken by value to outlast the wait, and looked up again afterwards because the
// object may have gone with the scene.
engine::Routine CourseController::destroyLater(engine::Ref<engine::GameObject> measure) {
    co_await engine::WaitSeconds{kOldMeasureLife};
    if (engine::GameObject* object = measure.get()) {
        engine().destroy(*object);
    }
}

void CourseController::createFightLine() {
    engine::GameObject* parent = _courseView ? _courseView->parentObject.lock().get() : nullptr;
    engine::GameObject* container = measureParent.get();
    if (!parent || !container) {
        return;
    }
    engine::GameObject* line = FightLinePlacement::Place(*parent, *container, fightLineMatrice,
                                                         _courseView->firework.lock().get());
    if (auto* image = line ? line->getComponent<ui::Image>() : nullptr) {
        image->color = kFightLineColor;
    }
}

// Works once per controller: runStarted is not cleared again, so another run needs the scene to be
// loaded afresh.
void CourseController::StartButtonClick() {
    if (!staveDrawn || runStarted) {
        return;
    }
    runStarted = true;
    runEnded = false;
    recordOwed = true;
    _commonParams->isUpPass = true;
    _commonParams->isDownPass = true;
    // Has to be false before the score moves, or the next fixed step would end the run at once.
    _baseCommonParamsFlow->songIsEnd = false;
    if (_courseView) {
        _courseView->StopBGAudio();
        _courseView->UpdateStatusText(kStudyText);
    }
    _commonParams->pianoPickBool = true;
    // What was heard before the run is no answer to its notes.
    _commonParams->PitchDetectionResultQueue.Clear();

    BaseCommonParamsFlow& flow = *_baseCommonParamsFlow;
    flow.successQueue.clear();
    flow.studyRightNote = 0;
    flow.studyErrorNote = 0;
    flow.isStudyBool = true;
    flow.testRealAccuracy = 0;
    _commonParams->isMoveBool = true;
    _courseModel->ClearAndStart();
    StatlyManager::Event(kModeName, "开始练习课程:" + _courseModel->CourseName());

    // A course runs at 60 beats per minute whatever its score says.
    oneBeatDuration = 1;
    oneBeatDurationCountDownTimer = oneBeatDuration;
    if (auto* pitch = gameObject().getComponent<GetMultiPitchComponent>()) {
        pitch->setEnabled(true);
    }
    if (_courseView) {
        if (auto button = _courseView->playButton.lock()) {
            button->setActive(false);
        }
    }
    // Counts a second of study time at a time, count-in and halts included, because the timer does
    // not look at isMoveBool. Cancelling first rules out two timers counting together.
    cancelInvoke("studyUseTimeAdd");
    invokeRepeating("studyUseTimeAdd", 1, 1, [this] { _courseModel->AddStudyUsetime(); });
}

// A halt through isMoveBool freezes the beat timer along with the scroll, so clicks and new
// measures stay in step with the score's position. The end of the song is noticed only while the
// score may move.
void CourseController::fixedUpdate() {
    if (oneBeatDuration <= 0 || !_commonParams->isMoveBool || runEnded) {
        return;
    }
    if (_baseCommonParamsFlow->songIsEnd) {
        endRun();
        return;
    }
    const float step = engine().time().fixedDeltaTime;
    oneBeatDurationCountDownTimer -= step;
    if (oneBeatDurationCountDownTimer <= 0) {
        oneBeatDurationCountDownTimer = oneBeatDuration;
        beat();
        return;
    }
    if (beatPlayCount <= kMoveFromClick) {
        if (engine::GameObject* container = measureParent.get()) {
            engine::Vec3 p = container->transform().localPosition();
            // One beat covers kUnifiedLenght: at 1 s per beat, a step of 0.02 s moves the score
            // left by 0.02 of that length.
            p.x -= step * static_cast<float>(CourseModel::kUnifiedLenght) / oneBeatDuration;
            container->transform().setLocalPosition(p);
        }
    }
}

// The first seven calls only click, taking beatPlayCount from 7 to 0; scrolling sets in after the
// fourth, at 3. With 4 beats to a measure, calls 8 to 11 raise howBeatCreateCount to 4. Call 12
// draws a measure, sends off the oldest and counts itself as 1, so the next measure comes at call
// 16.
void CourseController::beat() {
    if (beatPlayCount > 0) {
        playClick();
        beatPlayCount -= 1;
        return;
    }
    if (_courseView) {
        _courseView->UpdateStatusText(kStudyText);
    }
    if (howBeatCreateCount >= _courseModel->HeadBeatCount()) {
        howBeatCreateCount = 0;
        DrawMeasure();
        removeOldestMeasure();
    }
    howBeatCreateCount += 1;
}

void CourseController::endRun() {
    // Keeps fixedUpdate() from coming here again, which would open a second popup.
    runEnded = true;
    _commonParams->isMoveBool = false;
    _commonParams->pianoPickBool = false;
    cancelInvoke("studyUseTimeAdd");
    createAndSaveCourseBean(false);
    startRoutine(openLevelPopup(), "openLevelPopup");
    if (_courseView) {
        _courseView->StartBGAudio();
    }
}

// Hands over at most one record per run. If the model yields none, recordOwed stays set, so
// onDestroy() tries again after an endRun() that had nothing to store.
void CourseController::createAndSaveCourseBean(bool saveCacheOnly) {
    if (!recordOwed) {
        return;
    }
    std::optional<CourseBean> bean = _courseModel->CreateCourseBean();
    if (!bean) {
        return;
    }
    recordOwed = false;
    // A record joins the list before it is sent; as the course results have no endpoint, it
    // stays there.
    CacheDataCourse& unsent = CacheDataCourse::Instance();
    // When the scene is being left, or nobody is logged in, the record is only listed and no
    // sending is started.
    if (saveCacheOnly || !CacheDataUser::Instance().isLogin()) {
        unsent.AddNotSubmitBeanList(*bean);
    } else {
        unsent.SubmitRecord(*bean, {});
    }
}

engine::Routine CourseController::openLevelPopup() {
    co_await engine::WaitSeconds{kPopupDelay};
    auto* opener = gameObject().getComponent<PopupOpener>();
    if (!opener) {
        co_return;
    }
    opener->OpenPopup();
    // The popup starts after this returns, so it shows the name given here.
    if (auto* popup = engine().findObjectOfType<LevelUpPopupCourseController>()) {
        popup->currentSongName = _courseModel->CourseName();
    }
}

void CourseController::playClick() {
    if (_courseView) {
        if (auto source = _courseView->audioSource0.lock()) {
            source->play();
        }
    }
}

void CourseController::onShowKeyBoard88(const std::string& names) {
    if (_courseView && _courseView->titleText.lock() &&
        _courseModel->RealPianoToastCountStave() <= kMaxRealPianoHints) {
        if (auto title = _courseView->titleText.lock()) {
            title->setText(kRealPianoText);
        }
        setIntoExamMessageText(true, 0);
        _courseModel->AddRealPianoToastCountStave();
    }
    // The keyboard slides in even when the text hint has used up its count.
    if (auto keyboard = _courseView ? _courseView->keyBoard88.lock() : nullptr) {
        StatlyManager::Event(kModeName, "钢琴提示弹出");
        KeyBoardHint::Slide(*keyboard, names, true);
    }
}

void CourseController::onHiddenKeyBoard88(const std::string& names) {
    if (auto keyboard = _courseView ? _courseView->keyBoard88.lock() : nullptr) {
        KeyBoardHint::Slide(*keyboard, names, false);
    }
    auto title = _courseView ? _courseView->titleText.lock() : nullptr;
    // The message is hidden only while the title still holds the piano hint.
    if (_courseModel->RealPianoToastCountStaveBool() && title && title->text == kRealPianoText) {
        setIntoExamMessageText(false, 0);
    }
}

void CourseController::setIntoExamMessageText(bool isShow, float waitTime) {
    const auto text =
        _courseView ? engine::Ref<ui::Text>(_courseView->countDownNumberText) : nullptr;
    startRoutine(MessagePanelRoutine(text, isShow, waitTime));
}

void CourseController::onDestroy() {
    keyBoardHint.Stop();
    // Covers a run left before its end. With no record owed the call returns before it touches
    // _courseModel, which is null if start() never ran.
    createAndSaveCourseBean(true);
}
