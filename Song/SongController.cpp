/*
 * Draws the chosen song, runs its clock and keeps its score. start prepares the model, labels and
 * listeners and schedules CreateStave, which lays out the measures; nothing moves until
 * StartButtonClick sets a beat length. From then on fixedUpdate counts beats and sets
 * flowMoveBool, and lateUpdate slides the strip while it is up. Notes and number boxes steer the
 * run through the shared isMoveBool and songIsEnd flags and call back for combo, loop hint and
 * score. A beat length of zero or less means that no run has begun.
 */
#include "Song/SongController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "Pitch/GetMultiPitchComponent.h"
#include "Song/MeasureNumberBoxController.h"
#include "Song/NoteCollisionSong.h"
#include "Song/ScoreHeadViewSong.h"
#include "Song/SongModel.h"
#include "Song/SongView.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/KeyBoardHint.h"
#include "score/LevelUpPopupSongController.h"
#include "score/MeasureViewSong.h"
#include "score/MessagePanel.h"
#include "score/SingleDrillModel.h"

namespace {

constexpr const char* kCategory = "song";
// Each beat takes one off, so 7 falls to 3 after four beats. The score stands still for those, and
// the last three clicks sound while it is already moving.
constexpr int kLeadInClicks = 7;
// The score starts to move once the count-in is down to this many clicks.
constexpr int kMovingClicks = 3;
constexpr float kCreateStaveDelay = 1;
constexpr float kPopupDelay = 0.5f;
constexpr float kSlowFactor = 1.5f;
constexpr int kMaxRealPianoHints = 2;
constexpr float kFightLineY = -100;
constexpr float kFireworkY = 320;
constexpr float kScoreBoxY = 200;
constexpr engine::Color kFightLineColor{1, 180 / 255.f, 115 / 255.f, 170 / 255.f};
constexpr engine::Color kLoopTipDim{1, 1, 1, 50 / 255.f};
constexpr engine::Color kLoopTipBright{1, 1, 1, 100 / 255.f};
constexpr float kLoopTipPulse = 0.4f;

// The shared pointer is dropped on return, so the raw pointer is good only as long as the engine
// keeps the object. Use it at once and do not store it.
engine::GameObject* Lock(const std::weak_ptr<engine::GameObject>& object) {
    return object.lock().get();
}

// Pads to four digits, so 85 becomes 0085; longer numbers are not cut. CountScoreIEnumerator reads
// this text back as a number.
std::string ScoreText(int score) {
    return fmt::format("{:04}", score);
}

}  // namespace

SongController::SongController() = default;
SongController::~SongController() = default;

void SongController::awake() {
    StaticInstance<SongController>::awake();
    if (auto* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::LandscapeLeft);
    }
}

void SongController::start() {
    _baseCommonParamsFlow = &BaseCommonParamsFlow::Instance();
    _commonParams = &CommonParams::Instance();
    _songModel = &SongModel::Instance();
    _songView = SongView::Instance();
    // Comes before the labels below, which read intellectValue and metronomeOn.
    _songModel->Start();
    if (!_songView) {
        scoreError = "the scene has no song view";
        return;
    }
    SongView::SetText(_songView->intellectModeText,
                      _songModel->intellectValue == 1 ? kPracticeModeText : kPerformanceModeText);
    SongView::SetText(_songView->metronomeBoxText,
                      _songModel->metronomeOn ? kMetronomeOnText : kMetronomeOffText);

    // The listeners hold this controller's pointer and have to be stopped in onDestroy. They are
    // set before the missing-song exit, so they exist in that case too.
    keyBoardHint.Listen([this](const std::string& names) { onShowKeyBoard88(names); },
                        [this](const std::string& names) { onHiddenKeyBoard88(names); });

    if (CacheDataUser::Instance().isLogin()) {
        CacheDataSong::Instance().CacheDataHttpSubmit();
    }
    CommonParams::RunModel = ModelName::Song;
    _songModel->UpdateSongDataBean();
    // Without a song no staff is drawn. The chooser opens instead, and a choice reloads the scene,
    // which brings control back here with data.
    if (!_songModel->ExistSongData()) {
        invoke("openSongItemPopup", kCreateStaveDelay, [this] { openSongItemPopup(); });
        return;
    }
    _songView->UpdateSongNameText(songName());
    _songView->UpdateAuthorNameText(_songModel->currentSongDataBean->Author().value_or(""));
    _songView->Init();
    if (songTutorial) {
        songTutorial();
    }
    invoke("CreateStave", kCreateStaveDelay, [this] { CreateStave(); });
    SongView::SetText(_songView->currentText, _songModel->currentText);
    setIntoExamMessageText(false, 0);
    StatlyManager::Event(kCategory, "打开");
    if (auto score = _songView->scoreText.lock()) {
        if (auto canvas = _songView->canvas.lock()) {
            // Converts the score text's place into canvas coordinates once. CountScoreIEnumerator
            // later uses it as the point the gained points fly to.
            const engine::Vec3 world = score->transform().position();
            const engine::Vec2 local =
                canvas->transform().localToWorld().inverse().apply({world.x, world.y});
            scoreTextVector = {local.x, local.y, 0};
        }
    }
}

std::string SongController::songName() const {
    const auto& song = _songModel->currentSongDataBean;
    return song ? song->SongName().value_or("") : "";
}

engine::GameObject* SongController::MeasureParent() const {
    return Lock(measureParent);
}

void SongController::openSongItemPopup() {
    engine::GameObject* button = _songView ? Lock(_songView->showItemSongButton) : nullptr;
    auto* opener = button ? button->getComponent<PopupOpener>() : nullptr;
    if (!opener) {
        return;
    }
    // The chooser may answer after the scene has gone, so the callback goes through a handle that
    // then yields null.
    const engine::Ref<SongController> self = handle<SongController>();
    opener->callBack = [self](bool status, const std::string&) {
        if (SongController* controller = self.get()) {
            controller->openSongItemPopupCallBack(status);
        }
    };
    opener->OpenPopup();
}

void SongController::openSongItemPopupCallBack(bool status) {
    _songModel->UpdateSongDataBean();
    // A cancelled choice leaves the present scene as it is.
    if (!status || !_songModel->ExistSongData()) {
        return;
    }
    _songModel->UpdateCacheModeAndKey();
    // The song is not swapped in place: reloading runs start afresh, so no measures, timers or
    // results of the old one remain.
    engine().loadScene(engine().activeSceneIndex());
}

void SongController::CreateStave() {
    // Marks the run as not begun; fixedUpdate, speedChange and AuditionClick test for it.
    oneBeatDuration = -1;
    lastMeasureXLenght = 0;
    // A redraw would otherwise leave the old staff and line lying under the new ones.
    for (const char* name : {"Paragraph1", "FightLine"}) {
        if (engine::GameObject* parent = Lock(_songView->parentObject)) {
            if (engine::GameObject* old = parent->find(name)) {
                engine().destroy(*old);
            }
        }
    }
    DrawScore();
}

void SongController::DrawScore() {
    engine::GameObject* parent = Lock(_songView->parentObject);
    if (!parent) {
        scoreError = "the scene has no staff area";
        return;
    }
    if (auto built = _songModel->CreateMeasureList(); !built) {
        // A score that cannot be read, or not in this key, is not drawn; another song or key
        // can be chosen.
        scoreError = built.error();
        std::fprintf(stderr, "song \"%s\" cannot be drawn: %s\n", songName().c_str(),
                     scoreError.c_str());
        openSongItemPopup();
        return;
    }
    scoreError.clear();
    const MeasureList& measures = _songModel->measureList;
    const engine::Vec2 screen = engine().screenSize();
    // An estimate from the first measure: 800 wide with 20 measures gives 800 * 21 = 16800. The
    // measures themselves are placed by their own lengths.
    const float width = static_cast<float>(measures[0]->GetMeasureLength()) *
                        static_cast<float>(measures.size() + 1);
    auto head = BaseScoreHeadViewFlow::Create<ScoreHeadViewSong>(
        measures[0], parent, std::vector<float>{screen.x, screen.y}, width);
    lastMeasureXLenght += head->HeadLenght() + 20;
    // The path consists of the names given when the head was built. If it is not found,
    // placeMeasure has nowhere to put measures and does nothing.
    if (engine::GameObject* container =
            parent->find("Paragraph1/measureParentMask/measureParent")) {
        measureParent = container->handle();
    }
    // The lead-in measures have to be placed first, since each placement starts where the last one
    // ended.
    DrawFirstMeasure(-1);
    DrawFirstMeasure(0);
    // The whole song is laid out now, and the play button appears only afterwards, so a run cannot
    // be started from it on a half-drawn staff.
    while (DrawMeasure()) {
    }
    // Needs the measures in place, because the line is aligned with a symbol inside Measure1.
    createFightLine();
    if (engine::GameObject* button = Lock(_songView->playButton)) {
        button->setActive(true);
    }
}

void SongController::placeMeasure(const std::shared_ptr<Measure>& measure, bool isEnd) {
    engine::GameObject* container = Lock(measureParent);
    if (!container) {
        return;
    }
    // createFightLine looks up Measure1 by this name, so the naming scheme has to stay the same in
    // both places.
    engine::GameObject& object = engine().create(
        "Measure" + std::to_string(_songModel->MeasureCountShow()), &container->transform());
    object.transform().setLocalScale(container->transform().localScale());
    object.transform().setLocalPosition({lastMeasureXLenght, 0, 0});
    BaseMeasureViewFlow::Create<MeasureViewSong>(measure, &object, isEnd,
                                                 &NoteCollisionSong::AddTo);
    // The running edge of the strip: a measure 800 wide placed at 200 puts the next one at 1000.
    lastMeasureXLenght += static_cast<float>(measure->GetMeasureLength());
}

void SongController::DrawFirstMeasure(int index) {
    if (auto measure = _songModel->FirstMeasure(index)) {
        placeMeasure(measure, false);
        // Set and not added, so two lead-in measures still leave one count-in of 7.
        beatPlayCount = kLeadInClicks;
    }
}

bool SongController::DrawMeasure() {
    auto measure = _songModel->NextMeasure();
    if (!measure) {
        return false;
    }
    // Asked after NextMeasure has advanced, so the answer is about the measure just fetched, which
    // then gets the end line.
    placeMeasure(measure, _songModel->isLastMeasure());
    return true;
}

void SongController::createFightLine() {
    engine::GameObject* parent = Lock(_songView->parentObject);
    engine::GameObject* container = Lock(measureParent);
    engine::GameObject* reference =
        container ? container->find("Measure1/HighNote01/SymbolMatrice(Clone)") : nullptr;
    if (!parent || !reference) {
        return;
    }
    // The symbol sits deep inside the strip, so its position goes through world space into the
    // staff area's own coordinates. Only x is used from it; the heights are fixed.
    const engine::Vec3 world = reference->transform().position();
    const engine::Vec2 local =
        parent->transform().localToWorld().inverse().apply({world.x, world.y});
    engine::GameObject* line = engine().instantiate(kFightLineMatrice, &parent->transform());
    if (!line) {
        return;
    }
    line->setName("FightLine");
    line->transform().setLocalScale({1, 1, 1});
    line->transform().setLocalPosition({local.x, kFightLineY, 0});
    if (auto* image = line->getComponent<ui::Image>()) {
        image->color = kFightLineColor;
    }
    if (engine::GameObject* firework = Lock(_songView->firework)) {
        // The hit effect and the score box share the line's x, so they appear where the notes are
        // met.
        firework->transform().setLocalPosition({local.x, kFireworkY, 0});
    }
    if (engine::GameObject* box = Lock(_songView->effectsIncreaseScoreBox)) {
        box->transform().setLocalPosition({local.x, kScoreBoxY, 0});
    }
    // Leaves one sibling after the line: with five children it moves from index 4 to 3. The lower
    // bound of 0 covers a staff area whose only child is the line.
    line->transform().setSiblingIndex(
        std::max(0, static_cast<int>(parent->transform().childCount()) - 2));
}

float SongController::SlowBeat(float normalBeat) {
    // Rounds to hundredths of a second: at 70 beats a minute, 0.857 * 1.5 gives 1.29.
    return static_cast<float>(std::nearbyint(normalBeat * kSlowFactor * 100) / 100);
}

// The length must be above zero because it is a divisor. The countdown starts over with a full
// beat, so a change of speed also begins a new beat.
void SongController::setBeat(float seconds) {
    oneBeatDuration = seconds;
    oneBeatDurationCountDownTimer = oneBeatDuration;
    // One beat always covers 200: at 0.5 s the speed is 400 a second, at 1 s it is 200.
    moveXLenghtPerSecond = 200 / oneBeatDuration;
}

void SongController::StartButtonClick() {
    if (!_songView || _songModel->measureList.empty()) {
        return;
    }
    if (engine::GameObject* box = Lock(_songView->effectsIncreaseScoreBox)) {
        // Read here because createFightLine has moved the box since the scene was loaded. The
        // score animation ends at this place.
        effectsIncreaseScoreBoxLocalPosition = box->transform().localPosition();
    }
    // The new record must exist before RunStarted, whose callback writes the run's id into it.
    _songModel->newSongBean();
    uploader.RunStarted([](const std::string& id) { SongModel::Instance().songBean.Id(id); });
    _commonParams->isUpPass = true;
    _commonParams->isDownPass = true;
    _baseCommonParamsFlow->songIsEnd = false;
    // Both end marks have to be down, or fixedUpdate would return at once or end the new run.
    runEnded = false;
    if (auto music = _songView->backgroundAudioSource.lock()) {
        music->pause();
    }
    // What was heard before the run is no answer to its notes.
    _commonParams->PitchDetectionResultQueue.Clear();
    _commonParams->pianoPickBool = true;
    SongView::SetText(_songView->statusText, kStudyText);
    // The first right note gets the value 2; 1 is what a wrong note receives.
    _songModel->comboNumber = 2;
    _commonParams->isMoveBool = true;
    _songModel->ClearAndStart();
    StatlyManager::Event(kCategory,
                         "开始练习歌曲:" + songName() + " 调式:" + _songModel->currentModeAndKey);

    // At 120 beats a minute a beat lasts 0.5 s. The speed label itself is the stored choice, so a
    // slow setting made earlier carries over into this run.
    bpm = _songModel->GetCurrentPerMinute();
    const float normal = 60.f / static_cast<float>(bpm);
    setBeat(SongView::Text(_songView->speedText) == kSlowSpeedText ? SlowBeat(normal) : normal);
    _baseCommonParamsFlow->currentPerMinute = static_cast<float>(bpm);

    // AuditionClick sets its flag before it calls this method, so a run started as an audition
    // begins without listening.
    setDetection(!_songModel->isRunAuditioning);
    if (engine::GameObject* button = Lock(_songView->playButton)) {
        button->setActive(false);
    }
    // Cancelled first so that a second start does not leave two timers adding to the study time.
    cancelInvoke("studyUseTimeAdd");
    invokeRepeating("studyUseTimeAdd", 1, 1, [this] { _baseCommonParamsFlow->studyUseTime += 1; });
    startMetronome();
}

void SongController::startMetronome() {
    // Replaces any running click timer, so callers can use this after each change of beat or
    // setting without doubling the clicks.
    cancelInvoke("metronomeInvokeRepeating");
    if (_songModel->metronomeOn && oneBeatDuration > 0) {
        invokeRepeating("metronomeInvokeRepeating", 0, oneBeatDuration, [this] {
            // The timer outlives this call, so the conditions are tested again at each click.
            if (oneBeatDuration > 0 && _songModel->metronomeOn) {
                playClick();
            }
        });
    }
}

void SongController::playClick() {
    if (auto source = _songView ? _songView->audioSource0.lock() : nullptr) {
        source->play();
    }
}

void SongController::fixedUpdate() {
    if (runEnded) {
        return;
    }
    // While a note holds the score, the beat countdown stands still as well and later goes on from
    // the time it had left.
    if (oneBeatDuration <= 0 || !_commonParams->isMoveBool) {
        flowMoveBool = false;
        return;
    }
    if (_baseCommonParamsFlow->songIsEnd) {
        endSong();
        return;
    }
    oneBeatDurationCountDownTimer -= engine().time().fixedDeltaTime;
    if (oneBeatDurationCountDownTimer <= 0) {
        oneBeatDurationCountDownTimer = oneBeatDuration;
        if (beatPlayCount > 0) {
            // An active metronome already sounds on the beat, so the count-in clicks by itself
            // only when it is off.
            if (!_songModel->metronomeOn) {
                playClick();
            }
            beatPlayCount -= 1;
        }
    } else if (beatPlayCount <= kMovingClicks) {
        // Reached on a step between two beats, so movement starts one step after the count has
        // fallen to 3. After a halt the same branch sets the score going again.
        flowMoveBool = true;
    }
}

void SongController::endSong() {
    // The run ends once: the clock stops and nothing more is judged or timed.
    runEnded = true;
    flowMoveBool = false;
    cancelInvoke("metronomeInvokeRepeating");
    cancelInvoke("studyUseTimeAdd");
    _commonParams->isMoveBool = false;
    _commonParams->pianoPickBool = false;
    setDetection(false);
    // Notes judged since the last number box passed are not in the score yet, so it is counted
    // once more.
    startRoutine(CountScoreIEnumerator());
    // The count writes the record within two frames, well inside the half second the popup waits
    // before it reads it.
    startRoutine(openLevelPopup(), "openLevelPopup");
    if (auto music = _songView->backgroundAudioSource.lock()) {
        music->play();
    }
}

// Moves by frame time, while the decision to move comes from the fixed step. At 400 a second, a
// frame of 0.02 s shifts the strip 8 to the left.
void SongController::lateUpdate() {
    if (!flowMoveBool) {
        return;
    }
    if (engine::GameObject* container = Lock(measureParent)) {
        engine::Vec3 p = container->transform().localPosition();
        p.x -= engine().time().deltaTime * moveXLenghtPerSecond;
        container->transform().setLocalPosition(p);
    }
}

engine::Routine SongController::openLevelPopup() {
    co_await engine::WaitSeconds{kPopupDelay};
    const auto& score = _songModel->songBean.Score();
    // A record without a score, or with one that is not a number, counts as 0.
    _baseCommonParamsFlow->levelFinalScore = NumberText::ParseInt(score.value_or("0")).value_or(0);
    auto* opener = gameObject().getComponent<PopupOpener>();
    if (!opener) {
        co_return;
    }
    opener->OpenPopup();
    // The popup starts after this returns, so it shows the name given here.
    if (auto* popup = engine().findObjectOfType<LevelUpPopupSongController>()) {
        popup->currentSongName = songName();
    }
}

int SongController::ScoreOf(const std::vector<int>& noteRightOrErrorArray) {
    int score = 0;
    for (const int v : noteRightOrErrorArray) {
        // Entries below 1 earn nothing. The points of each entry are halved one by one before they
        // are added up.
        if (v >= 1) {
            score += SingleDrillModel::ComboPoints(v).value_or(0) / 2;
        }
    }
    return score;
}

void SongController::CountScore() {
    startRoutine(CountScoreIEnumerator());
}

engine::Routine SongController::CountScoreIEnumerator() {
    // Lets notes judged in the same frame enter their results before they are summed.
    co_await engine::NextFrame{};
    const int toScore = ScoreOf(_songModel->noteRightOrErrorArray);
    const int fromScore = NumberText::ParseInt(SongView::Text(_songView->scoreText)).value_or(0);
    // The shown score never goes down through a count. If a repeat went worse and 120 is shown
    // against a new sum of 90, nothing is saved or animated.
    if (fromScore >= toScore) {
        co_return;
    }
    co_await engine::NextFrame{};
    // Has to be in the record before createAndSaveSongBean, which submits that record.
    _songModel->songBean.Score(std::to_string(toScore));
    createAndSaveSongBean(false);
    // The shown score is the new one at once, so that a count-up started meanwhile neither
    // sends the same rise again nor counts from the old value.
    SongView::SetText(_songView->scoreText, ScoreText(toScore));
    co_await engine::NextFrame{};
    auto box = _songView->effectsIncreaseScoreBox.lock();
    if (!box) {
        co_return;
    }
    box->transform().setLocalScale({1, 1, 1});
    co_await engine::NextFrame{};
    engine::TweenManager& tweens = engine().tweens();
    auto label = _songView->effectsIncreaseScoreBoxScoreText.lock();
    // The tweens run on after this routine has returned, so their callbacks hold weak pointers.
    // The fade helper may take the box by reference because it is called only while the routine is
    // still running.
    std::weak_ptr<ui::Text> weakLabel = label;
    const auto fade = [&tweens, weakLabel, &box](float alpha, float seconds) {
        return tweens.share(tweens.value(
            weakLabel.lock() ? weakLabel.lock()->color.a : 1.f, alpha, seconds,
            [weakLabel](float a) {
                if (auto t = weakLabel.lock()) {
                    t->color.a = a;
                }
            },
            box.get()));
    };
    if (label) {
        label->setText("+" + std::to_string(toScore - fromScore));
        label->transform().setLocalScale({1, 1, 1});
    }
    const engine::Vec3 rest = effectsIncreaseScoreBoxLocalPosition;
    // Starts 50 below its rest place, rises and fades in for 0.2 s, stays for 0.2 s, flies to the
    // score in 0.1 s while fading out, and then the number counts up for 0.2 s: 0.7 s in all.
    box->transform().setLocalPosition({rest.x, rest.y - 50, rest.z});
    auto& rise = tweens.sequence(box.get());
    rise.append(tweens.share(tweens.moveLocal(box->transform(), rest, 0.2f))).join(fade(1, 0.2f));
    if (label) {
        rise.join(tweens.share(tweens.scale(label->transform(), 1.5f, 0.2f)));
    }
    rise.appendInterval(0.2f);
    rise.append(tweens.share(tweens.moveLocal(box->transform(), scoreTextVector, 0.1f)))
        .join(fade(0, 0.1f));
    std::weak_ptr<ui::Text> weakScore = _songView->scoreText;
    rise.append(tweens.share(tweens.value(
        static_cast<float>(fromScore), static_cast<float>(toScore), 0.2f,
        [weakScore](float v) { SongView::SetText(weakScore, ScoreText(static_cast<int>(v))); },
        box.get())));
    std::weak_ptr<engine::GameObject> star = _songView->effectsIncreaseScoreBoxScoreStar;
    std::weak_ptr<engine::GameObject> weakBox = box;
    rise.appendCallback([weakBox, star, rest, weakScore, toScore] {
        // The count-up cuts off fractions, so the exact total is written once more at its end.
        SongView::SetText(weakScore, ScoreText(toScore));
        if (auto s = star.lock()) {
            s->setActive(false);
        }
        // Back at rest, out of sight until the next rise.
        if (auto b = weakBox.lock()) {
            b->transform().setLocalPosition(rest);
            b->transform().setLocalScale({0, 0, 1});
        }
        if (auto s = star.lock()) {
            s->setActive(true);
        }
    });
}

void SongController::createAndSaveSongBean(bool saveCacheOnly) {
    // The study clock adds its first second after one second of play, so a run shorter than that
    // leaves no record.
    if (_baseCommonParamsFlow->studyUseTime <= 0) {
        return;
    }
    _songModel->CountSongBean();
    // The record is brought up to date in either case; it is sent only for a logged-in user and
    // only when more than the local copy is wanted.
    if (CacheDataUser::Instance().isLogin() && !saveCacheOnly) {
        uploader.Submit(_songModel->songBean);
    }
}

void SongController::onShowKeyBoard88(const std::string& names) {
    if (!_songView) {
        return;
    }
    // The comparison includes the limit, so a count of 2 still shows the text.
    if (_songView->titleText.lock() && _songModel->realPianoToastCountStave <= kMaxRealPianoHints) {
        SongView::SetText(_songView->titleText, kRealPianoText);
        setIntoExamMessageText(true, 0);
        _songModel->AddRealPianoToastCountStave();
    }
    if (engine::GameObject* keyboard = Lock(_songView->keyBoard88)) {
        StatlyManager::Event(kCategory, "钢琴提示弹出");
        KeyBoardHint::Slide(*keyboard, names, true);
    }
}

void SongController::onHiddenKeyBoard88(const std::string& names) {
    if (!_songView) {
        return;
    }
    if (engine::GameObject* keyboard = Lock(_songView->keyBoard88)) {
        KeyBoardHint::Slide(*keyboard, names, false);
    }
    if (_songModel->realPianoToastCountStaveBool) {
        setIntoExamMessageText(false, 0);
    }
}

void SongController::setIntoExamMessageText(bool isShow, float waitTime) {
    const auto text = _songView ? engine::Ref<ui::Text>(_songView->countDownNumberText) : nullptr;
    startRoutine(MessagePanelRoutine(text, isShow, waitTime));
}

void SongController::IntellectSliderValueChanged() {
    if (!_songView) {
        return;
    }
    int value = 0;
    // Works as a switch: the new mode comes from the stored one and not from a slider position.
    if (_songModel->intellectValue != 0) {
        StatlyManager::Event(kCategory, kPerformanceModeText);
    } else {
        StatlyManager::Event(kCategory, kPracticeModeText);
        // Windows and error marks of an earlier practice would otherwise decide the first jumps of
        // the new one.
        _songModel->ClearIntellectData();
        value = 1;
    }
    LoopHidden();
    _songModel->intellectValue = value;
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_BOOL_SONG_INTELLECT, value);
    SongView::SetText(_songView->intellectModeText,
                      value == 1 ? kPracticeModeText : kPerformanceModeText);
    // Hand-picked loop points end with a change in either direction. Boxes that no longer exist
    // are skipped, and the list is emptied after the marks are taken off.
    for (const auto& box : _songModel->startOrEnd) {
        if (MeasureNumberBoxController* chosen = box.get()) {
            chosen->setUnChecked();
        }
    }
    _songModel->startOrEnd.clear();
}

void SongController::MetronomeBoxClick() {
    if (!_songView) {
        return;
    }
    cancelInvoke("metronomeInvokeRepeating");
    _songModel->metronomeOn = !_songModel->metronomeOn;
    StatlyManager::Event(kCategory, _songModel->metronomeOn ? "节拍打开" : "节拍关闭");
    // Before a run has a beat length this starts no clicks, and the choice simply waits for
    // StartButtonClick.
    startMetronome();
    CacheDataOther::Instance().setCacheBool(CacheDataOther::MODEL_BOOL_SONG_METRONOM_ON,
                                            _songModel->metronomeOn);
    SongView::SetText(_songView->metronomeBoxText,
                      _songModel->metronomeOn ? kMetronomeOnText : kMetronomeOffText);
}

void SongController::AuditionClick() {
    if (!_songView || !_songModel->ExistSongData() || _songModel->measureList.empty() || runEnded) {
        return;
    }
    StatlyManager::Event(kCategory, "试听");
    _songModel->isRunAuditioning = !_songModel->isRunAuditioning;
    SongView::SetText(_songView->auditionPianoButtonText,
                      _songModel->isRunAuditioning ? kAuditionPlayingText : kAuditionIdleText);
    setDetection(!_songModel->isRunAuditioning);
    // Before the first run the audition starts one itself. Otherwise it goes on from the present
    // place, releasing a score halted at a note and hiding the key hint.
    if (oneBeatDuration < 0) {
        StartButtonClick();
    } else {
        _commonParams->isMoveBool = true;
        EventManager::TriggerEvent(EventType::HiddenKeyBoard88, std::string());
    }
    // Practice windows from before the switch no longer match what is played next, so they are
    // dropped together with the hint.
    _songModel->ClearIntellectData();
    LoopHidden();
}

void SongController::speedChange() {
    if (!_songView) {
        return;
    }
    // Without a run there is no beat to change, and the label keeps its text.
    if (oneBeatDuration <= 0) {
        return;
    }
    // Worked out from the song's tempo each time and not from the present beat, so switching back
    // and forth does not add up rounding.
    const float normal = 60.f / static_cast<float>(bpm);
    if (SongView::Text(_songView->speedText) == kSlowSpeedText) {
        SongView::SetText(_songView->speedText, kNormalSpeedText);
        setBeat(normal);
        StatlyManager::Event(kCategory, "选择原速");
    } else {
        SongView::SetText(_songView->speedText, kSlowSpeedText);
        setBeat(SlowBeat(normal));
        StatlyManager::Event(kCategory, "选择慢速");
    }
    // The click period was fixed when the timer was set, so it has to be set again for the new
    // beat.
    startMetronome();
}

void SongController::ComboShow(const std::string& value) {
    if (!_songView) {
        return;
    }
    SongView::SetText(_songView->comboValue, value);
    if (auto box = _songView->comboBox.lock()) {
        engine::TweenManager& tweens = engine().tweens();
        auto& pulse = tweens.sequence(box.get());
        pulse.append(tweens.share(tweens.scale(box->transform(), 1.2f, 0.05f)));
        // Ending at scale 1 also brings back a box that ComboHidden had shrunk to 0.
        pulse.append(tweens.share(tweens.scale(box->transform(), 1.f, 0.05f)));
    }
}

void SongController::ComboHidden() {
    if (!_songView) {
        return;
    }
    if (auto box = _songView->comboBox.lock()) {
        engine().tweens().scale(box->transform(), 0.f, 0.2f);
    }
}

void SongController::loopTip() {
    if (!_songView) {
        return;
    }
    // The callback runs within this call or not at all, so it can hold this controller's pointer.
    MeasureNumberBoxController::DecideLoopTip(*_songModel, [this] { loopShow(); });
}

void SongController::loopShow() {
    if (!_songView) {
        return;
    }
    auto tip = _songView->loopTip.lock();
    auto* image = tip ? tip->getComponent<ui::Image>() : nullptr;
    // A hint that is already showing has its pulse; without this test, each further note would
    // stack another endless one on it.
    if (!image || tip->activeSelf()) {
        return;
    }
    tip->setActive(true);
    std::weak_ptr<ui::Image> weak = image->handle<ui::Image>();
    engine::TweenManager& tweens = engine().tweens();
    const auto colorTo = [&tweens, weak, &tip](engine::Color end) {
        return tweens.share(tweens.to<engine::Color>(
            tip.get(),
            [weak] {
                auto i = weak.lock();
                return i ? i->color : engine::Color{};
            },
            [weak](engine::Color c) {
                if (auto i = weak.lock()) {
                    i->color = c;
                }
            },
            end, kLoopTipPulse));
    };
    auto& pulse = tweens.sequence(tip.get());
    // Repeats without end, so LoopHidden has to kill it.
    pulse.append(colorTo(kLoopTipDim)).append(colorTo(kLoopTipBright)).setLoops(-1);
}

void SongController::LoopHidden() {
    if (auto tip = _songView ? _songView->loopTip.lock() : nullptr) {
        // The pulse goes first, so that the next loopShow starts with no old tween on the object.
        engine().tweens().killAll(*tip);
        tip->setActive(false);
    }
}

// Switches the note judges off; ActiveNoteCollsionSong switches them on again.
void SongController::EnableNoteCollsionSong() {
    for (auto* judge : engine().findObjectsOfType<NoteCollisionSong>(true)) {
        judge->setEnabled(false);
    }
}

void SongController::ActiveNoteCollsionSong() {
    for (auto* judge : engine().findObjectsOfType<NoteCollisionSong>(true)) {
        judge->setEnabled(true);
    }
}

void SongController::setDetection(bool on) {
    // Does nothing when this object carries no detector.
    if (auto* pitch = gameObject().getComponent<GetMultiPitchComponent>()) {
        pitch->setEnabled(on);
    }
}

void SongController::onDestroy() {
    // The keyboard listeners point at this controller, so they must not outlive it.
    keyBoardHint.Stop();
    uploader.SceneEnds();
}
