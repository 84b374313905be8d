/*
 * Runs the rhythm exercise from the weight request to the judged result. The reply to the request
 * leads, after a delay, to ChangeStaveClick, which stops everything and draws the current level.
 * StartButton and AuditionButClick then set the beat length, and fixedUpdate turns it into clicks
 * that drive either the judged run or the audition. The state is shared through RhythmModel: a
 * positive oneBeatDuration means the clock runs, listenBeatCount from 0 up an audition,
 * audioBeatCount from 0 up a run being judged, and -1 stands for off. Starting anything goes
 * through stopAll first.
 */
#include "Rhythm/RhythmController.h"

#include <algorithm>
#include <cmath>

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/BothHandsController.h"
#include "Rhythm/RhythmModel.h"
#include "Rhythm/RhythmScore.h"
#include "Rhythm/RhythmView.h"
#include "Rhythm/RhythmWeightReply.h"
#include "Rhythm/ScoreViewRhythm.h"
#include "foundation/Bean/LocalDateTime.h"
#include "foundation/Bean/RhythmBean.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/RhythmHttp.h"
#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/Debug.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundPool.h"
#include "platform/device/Screen.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

constexpr int kSoundStreams = 16;
constexpr float kChangeStaveDelay = 1;
// The tutorial shows once the scene has settled.
constexpr float kTutorialDelay = 1;
constexpr float kToastDelay = 0.5f;
constexpr float kToastTime = 4;
constexpr float kMarkerLife = 0.5f;
constexpr float kPadFlagTime = 0.02f;
// The tap clock starts this much before the time since the last click, for the delay
// between a click heard and a tap made.
constexpr float kFirstTapLead = 0.05f;
// The progress bar falls back to this fill when stopped; kFillShare is the part above it that the
// beats are spread over.
constexpr float kStoppedFill = 0.1f;
constexpr float kFillShare = 0.9f;
// An audition spreads its fill over this fixed number of beats, whatever the number of measures in
// the row.
constexpr float kAuditionBeats = 18;
// The row leaves this much of the staff view's width beside the measures.
constexpr int kRowMargins = 60 + 100;
constexpr float kMarkerShiftX = 22;
constexpr float kMarkerY = -65;
constexpr int kAuditionCountIn = 3;
const engine::Vec3 kToastPosition{56, 76, 0};

void SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto t = text.lock()) {
        t->setText(value);
    }
}

}  // namespace

RhythmController::RhythmController() = default;

RhythmController::~RhythmController() {
    // The context works with a raw pointer to the pool, so it has to let go before soundPool_ is
    // destroyed. onDestroy does the same for an object taken down by the engine.
    BothHandsContext::Instance().ReleaseSoundPool(soundPool_.get());
}

void RhythmController::awake() {
    if (auto* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::LandscapeLeft);
    }
}

// The highest level is kept per choice of hands under this key, while the current level is kept
// under kModeName alone. A change of hands can therefore leave the current level above the
// highest, which ChangeStaveClick corrects.
std::string RhythmController::levelKey() const {
    return RhythmModel::kModeName + RhythmModel::HandsName(rhythmModel->CurrenMode());
}

void RhythmController::start() {
    rhythmView = engine().findObjectOfType<RhythmView>();
    _commonParams = &CommonParams::Instance();
    _paramsGetter = &ParamsGetter::Instance();
    // Has to be set before loadSounds, which writes the sound ids into the model.
    rhythmModel = &RhythmModel::Instance();
    loadSounds();
    rhythmModel->Start();
    engine::GameObject* canvas = rhythmView ? rhythmView->canvas.get() : nullptr;
    BothHandsContext& hands = BothHandsContext::Instance();
    if (canvas) {
        hands.NewModel(rhythmModel->CurrenMode(), *canvas);
    }
    rhythmModel->currenLevel =
        CacheUserParameter::Instance().getModelCurrentLevel(RhythmModel::kModeName);
    // Nothing of a run of an earlier scene goes on.
    rhythmModel->oneBeatDuration = -1;
    rhythmModel->listenBeatCount = -1;
    rhythmModel->audioBeatCount = -1;
    showLevel();
    invoke("rhythmTutorial", kTutorialDelay, [this] {
        if (rhythmTutorial) {
            rhythmTutorial();
        }
    });
    if (auto* music = BackgroundMusic::SceneSource(engine())) {
        backgroundAudioSource = music->handle<audio::AudioSourceComponent>();
    }
    if (auto* view = engine().find("Canvas/Stave View")) {
        parentObject = view->handle();
    }

    // The reply may arrive after the scene has gone; the weak handle then fails to lock and the
    // reply is dropped.
    engine::Ref<RhythmController> weak = handle<RhythmController>();
    RhythmHttp::Instance().GetRhythmWeightList([weak](bool status, const std::string& message) {
        if (auto self = weak.lock()) {
            self->RhythmWeightListCallBack(status, message);
        }
    });
    hands.ReductionButtionColor();
    CommonParams::RunModel = ModelName::Rhythm;
}

void RhythmController::loadSounds() {
    const platform::Services& services = platform::Services::current();
    // Without a mixer or clips soundPool_ stays null and the model's sound ids are left as they
    // were.
    if (!services.mixer || !services.clips) {
        return;
    }
    soundPool_ = std::make_unique<audio::SoundPool>(services.mixer, kSoundStreams);
    rhythmModel->rhythmDrum1AudioFildId =
        soundPool_->load(services.clips->loadOrNull("RhythmDrum1.mp3"));
    rhythmModel->rhythmDrum2AudioFildId =
        soundPool_->load(services.clips->loadOrNull("RhythmDrum2.mp3"));
    rhythmModel->rightAudioFildId = soundPool_->load(services.clips->loadOrNull("C5.mp3"));
    rhythmModel->leftAudioFildId = soundPool_->load(services.clips->loadOrNull("G4.mp3"));
    // The context borrows the pool; this controller keeps ownership.
    BothHandsContext::Instance().SetSoundPool(soundPool_.get());
}

void RhythmController::onDestroy() {
    BothHandsContext::Instance().ReleaseSoundPool(soundPool_.get());
}

// Ends in one of three ways. A reply without levels draws with the lists the model already has, a
// reply with levels replaces those lists and the stored copy, and anything else falls back on the
// stored copy. Only when that is missing too does the failure screen appear.
void RhythmController::RhythmWeightListCallBack(bool status, const std::string& message) {
    const RhythmWeightReply::Parsed reply =
        status ? RhythmWeightReply::Parse(message) : RhythmWeightReply::Parsed{};
    const auto changeStave = [this] {
        invoke("ChangeStaveClick", kChangeStaveDelay, [this] { ChangeStaveClick(); });
    };
    CacheDataRhythm& cache = CacheDataRhythm::Instance();
    if (status && reply.kind == RhythmWeightReply::Kind::NoLevels) {
        changeStave();
    } else if (status && reply.kind == RhythmWeightReply::Kind::Levels) {
        rhythmModel->rhyhmLevelShowNoteLeftWeightList = reply.left;
        rhythmModel->rhyhmLevelShowNoteRightWeightList = reply.right;
        cache.SetRhythmWeightList(reply.left, "Left");
        cache.SetRhythmWeightList(reply.right, "Right");
        changeStave();
    } else {
        if (status) {
            Debug::LogError("rhythm weights: ", reply.error);
        }
        // A failed or unreadable reply: the weights kept on the device, if any.
        const auto right = cache.GetRhythmWeightList("Right");
        // The right hand's list decides whether there is a stored copy; a missing left list just
        // becomes an empty one. Returning here skips the lines at the end, but showFailure hides
        // the loading sign itself.
        if (!right) {
            showFailure();
            return;
        }
        rhythmModel->rhyhmLevelShowNoteRightWeightList = *right;
        rhythmModel->rhyhmLevelShowNoteLeftWeightList =
            cache.GetRhythmWeightList("Left").value_or(RhythmModel::WeightList{});
        changeStave();
    }
    // One level per entry of the right list, so 20 entries make 20 the highest level. The draw
    // scheduled above waits kChangeStaveDelay and so comes after this call.
    RhythmModel::SetModelMaxLevel(
        static_cast<int>(rhythmModel->rhyhmLevelShowNoteRightWeightList.size()));
    if (rhythmView) {
        setActive(rhythmView->loading, false);
    }
}

void RhythmController::showFailure() {
    if (!rhythmView) {
        return;
    }
    setActive(rhythmView->game404, true);
    setActive(rhythmView->loading, false);
}

void RhythmController::ChangeStaveClick() {
    // Takes back the trigger that BeatEnd sets on the next-level button after a full score on
    // level 1.
    if (rhythmModel->currenLevel > 1 && rhythmView) {
        if (auto* button = rhythmView->nextLevelButtonAnimator.get()) {
            if (auto* animator = button->getComponent<engine::Animator>()) {
                animator->resetTrigger("active");
            }
        }
    }
    CacheUserParameter& settings = CacheUserParameter::Instance();
    const int highest = settings.getModelMaxLevel(levelKey());
    if (highest < 1) {
        // No level at all: nothing can be drawn.
        showFailure();
        return;
    }
    // With 12 stored and 10 available, level 10 is drawn and stored, and the player sees the
    // last-level popup.
    if (highest < rhythmModel->currenLevel) {
        // A stored level beyond the levels there are stands for the last one.
        rhythmModel->currenLevel = highest;
        settings.setModelCurrentLevel(RhythmModel::kModeName, highest);
        showLevel();
        openLastLevelPopup();
    }
    // Stopping comes before the row is destroyed because the audition marker is a child of that
    // row. stopAll gives up its reference to the marker, and the delayed removal does nothing if
    // the marker went with the row.
    stopAll();
    if (engine::GameObject* old = paragraph_.get()) {
        engine().destroy(*old);
    }
    paragraph_.reset();
    // Drawing adds symbols to the hands' lists, so the old level's symbols have to go before
    // xmlRead leads to DrawScore.
    BothHandsContext::Instance().ClearSymbolList();
    xmlRead(kTemplateName);
    // stopAll has passed true for the click area, so this call has to come later.
    BothHandsContext::Instance().MoveRhythmClickArea(false);
    StatlyManager::Event(RhythmModel::kModeName, "换谱");
}

void RhythmController::xmlRead(const std::string& xmlFileName) {
    // The template is read from disk once and kept in CommonParams; later level changes go
    // straight to drawing. A failed read leaves the text empty, so the next change tries again.
    if (_commonParams->xmlText.empty()) {
        Result<std::string> read = platform::readShippedFile(xmlFileName);
        if (!read) {
            Debug::LogError("rhythm template: ", read.error());
            setStatus(kNoTemplateText);
            return;
        }
        _commonParams->xmlText = std::move(*read);
    }
    DrawScore();
}

void RhythmController::DrawScore() {
    engine::GameObject* parent = parentObject.get();
    if (!parent) {
        return;
    }
    // Levels up to 10 show four measures, higher ones three.
    rhythmModel->drawMeasureNumber = rhythmModel->currenLevel <= 10 ? 4 : 3;
    const int width = static_cast<int>(parent->transform().rectSize().x);
    // The width of one beat, a quarter of a measure. A view 1360 wide leaves 1200 beside the
    // margins: four measures give 75 per beat, three give 100. It must be set before the views
    // below are built, since they place the notes by it.
    _paramsGetter->SetUnifiedLenght(
        static_cast<int>(static_cast<float>(width - kRowMargins) /
                         static_cast<float>(rhythmModel->drawMeasureNumber) * 0.25f));
    // StartButton and AuditionButClick refuse to run while this is false.
    scoreDrawn_ = rhythmModel->CreateScore();
    if (!scoreDrawn_) {
        // No row for a hand the mode needs, weights that fill no measure, or no template.
        showFailure();
        return;
    }
    if (rhythmView) {
        setActive(rhythmView->game404, false);
    }
    const engine::Vec2 screen = engine().screenSize();
    const ScoreViewRhythm view(rhythmModel->scoreList, parent, {screen.x, screen.y});
    // Searched from the back, so that the newest child of that name is taken if there are several.
    // The reference is needed to destroy the row at the next change and to hang the audition
    // marker on it.
    const auto& children = parent->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->gameObject().name() == "Paragraph1") {
            paragraph_ = (*it)->gameObject().handle();
            break;
        }
    }
}

void RhythmController::stopAll() {
    // The speed options can call this from outside, possibly before start has set the model.
    if (!rhythmModel) {
        return;
    }
    if (rhythmView) {
        SetText(rhythmView->playButtonText, kStartLabel);
    }
    // A negative beat length makes fixedUpdate return early, which halts clicks, counting and fill
    // together.
    rhythmModel->oneBeatDuration = -1;
    rhythmModel->listenBeatCount = -1;
    rhythmModel->audioBeatCount = -1;
    runArmed_ = false;
    if (rhythmView) {
        SetText(rhythmView->scoreAmountText, "0");
    }
    setFill(kStoppedFill);
    showLevel();
    destroyListenMarker(kMarkerLife);
    setStatus(kStoppedText);
    resumeMusic();
    cancelInvoke("startCountDownNumber");
    if (rhythmView) {
        setActive(rhythmView->countDownBox, false);
    }
    BothHandsContext& hands = BothHandsContext::Instance();
    hands.MoveTimeLineBoxAnimator(false);
    hands.MoveRhythmClickArea(true);
}

void RhythmController::StartButton() {
    if (!scoreDrawn_ || !rhythmView) {
        return;
    }
    // Label and score are read before stopAll, which resets them to the start label and "0". The
    // label tells a restart from a first start for the statistics, and the score decides on the
    // hint below.
    const std::string label =
        rhythmView->playButtonText.lock() ? rhythmView->playButtonText.lock()->text : "";
    const std::string noted =
        rhythmView->scoreAmountText.lock() ? rhythmView->scoreAmountText.lock()->text : "";
    stopAll();
    const int level = rhythmModel->currenLevel;
    setActive(rhythmView->beginShowText, level == 1);
    CacheDataOther& other = CacheDataOther::Instance();
    // Shown once per device store: the player must have just reached 100 on level 1, and the flag
    // set below keeps the hint from coming back. The level 7 hint works the same way without a
    // score.
    if (level == 1 && noted == "100" &&
        other.getCacheInt(CacheDataOther::MODEL_INT_RHYTHM_LEVELMOVE) == 0) {
        invoke("ShowLevelMoveExerciseToast", kToastDelay, [this] {
            showToast("点击屏幕上方的<color=\"red\">左右箭头</color>可选择不同的等级训练哦!", 260);
        });
        other.setCacheInt(CacheDataOther::MODEL_INT_RHYTHM_LEVELMOVE, 1);
    }
    if (level == 7 && other.getCacheInt(CacheDataOther::MODEL_INT_RHYTHM_HELP) == 0) {
        invoke("ShowHelpExerciseToast", kToastDelay, [this] {
            showToast(
                "第7级开始会有点<color=\"red\">困难</color>，同学们一定要坚持住，如果打不过去"
                "可以查看屏幕右上方的<color=\"red\">技巧</color>按钮哦。",
                320);
        });
        other.setCacheInt(CacheDataOther::MODEL_INT_RHYTHM_HELP, 1);
    }
    // Seconds per beat: a speed of 60 gives 1, a speed of 30 gives 2. The timer starts full, so
    // the first click sounds one whole beat after the button.
    rhythmModel->oneBeatDuration = 60 / RhythmModel::RhythmSpeedValue();
    rhythmModel->oneBeatDurationCountDownTimer = rhythmModel->oneBeatDuration;
    startCountDown();
    pauseMusic();
    StatlyManager::Event(
        "rhythm_level",
        std::string(label == kRestartLabel ? "重来等级_" : "开始等级_") + std::to_string(level));
    SetText(rhythmView->playButtonText, kRestartLabel);
    BothHandsContext::Instance().ClearLineTimeListAndPlayLenghtList();
    // The run is armed but not yet counted: the beats of the row start to count at the first tap.
    // Both lines must follow stopAll, which disarms the run.
    rhythmModel->theFirstPorint = false;
    runArmed_ = true;
    setStatus(kStartedText);
    // Fill per second, which fixedUpdate multiplies by its step. For 16 beats of 1 second it is
    // 0.9 / 16, about 0.056.
    rhythmModel->progressBarColorAnimationStepping =
        kFillShare /
        (rhythmModel->oneBeatDuration *
         static_cast<float>(rhythmModel->drawMeasureNumber * RhythmModel::kMeasureBeats));
    BothHandsContext::Instance().MoveRhythmClickArea(true);
}

// The first text shows at once and the next ones on the beat. With four texts the fourth appears
// after three beats and the box closes after four. The caller must have checked rhythmView, and
// oneBeatDuration must already be set.
void RhythmController::startCountDown() {
    countDownContentIndex = 0;
    SetText(rhythmView->countDownNumber, countDownContent[0]);
    countDownContentIndex = 1;
    // A timer left from an earlier start would advance the same index and skip texts.
    cancelInvoke("startCountDownNumber");
    invokeRepeating(
        "startCountDownNumber", rhythmModel->oneBeatDuration, rhythmModel->oneBeatDuration, [this] {
            if (countDownContentIndex < static_cast<int>(countDownContent.size())) {
                SetText(rhythmView->countDownNumber,
                        countDownContent[static_cast<std::size_t>(countDownContentIndex++)]);
                return;
            }
            setActive(rhythmView->countDownBox, false);
            cancelInvoke("startCountDownNumber");
        });
    setActive(rhythmView->countDownBox, true);
}

// Size, position and text are set while the toast may still be hidden, and it is activated last.
void RhythmController::showToast(const std::string& text, float height) {
    if (!rhythmView) {
        return;
    }
    engine::GameObject* toast = rhythmView->messageToast.get();
    if (!toast) {
        return;
    }
    toast->transform().setLocalScale({1, 1, 1});
    toast->transform().setLocalPosition(kToastPosition);
    toast->transform().setSizeDelta({640, height});
    if (auto* label = toast->getComponentInChildren<ui::Text>(true)) {
        label->setText(text);
    }
    toast->setActive(true);
    // A hint stays long enough to be read, then gets out of the way.
    engine::Ref<engine::GameObject> shown = rhythmView->messageToast;
    invoke("HideToast", kToastTime, [shown] {
        if (auto t = shown.lock()) {
            t->setActive(false);
        }
    });
}

// Leaves runArmed_ false, as stopAll set it, so taps during an audition make a sound but are not
// judged.
void RhythmController::AuditionButClick() {
    if (!scoreDrawn_) {
        return;
    }
    stopAll();
    rhythmModel->oneBeatDuration = 60 / RhythmModel::RhythmSpeedValue();
    rhythmModel->oneBeatDurationCountDownTimer = rhythmModel->oneBeatDuration;
    pauseMusic();
    // Zero switches the audition on; auditionBeat raises it with each click, first through the
    // count-in and then through the row.
    rhythmModel->listenBeatCount = 0;
    rhythmModel->auditionCountDownTimer = 0;
    rhythmModel->progressBarColorAnimationStepping =
        kFillShare / (rhythmModel->oneBeatDuration * kAuditionBeats);
    // Needs the new beat length, so it follows the lines that set it.
    BothHandsContext::Instance().SymbolToDurationContext(rhythmModel->oneBeatDuration);
    BothHandsContext::Instance().MoveRhythmClickArea(true);
    StatlyManager::Event("rhythm_listen", "试听等级_" + std::to_string(rhythmModel->currenLevel));
}

void RhythmController::RightRhythmClickDown() {
    tap(true);
}

void RhythmController::LeftRhythmClickDown() {
    tap(false);
}

void RhythmController::tap(bool rightHand) {
    BothHandsContext& hands = BothHandsContext::Instance();
    // A hand without a controller ignores the tap altogether, sound included.
    const auto controller = (rightHand ? hands.rightController : hands.leftController).lock();
    if (!controller || !rhythmView) {
        return;
    }
    if (!runArmed_) {
        // Outside a run (stopped, auditioning, judged) a tap only sounds.
        hands.PlaySound(rhythmModel->rhythmDrum2AudioFildId);
        return;
    }
    if (!rhythmModel->theFirstPorint) {
        setStatus(kRunningText);
        rhythmModel->audioBeatCount = 0;
        // intervalTime is the time since the last click. A first tap 0.12 seconds after it starts
        // the clock at 0.07, and one 0.02 seconds after it at -0.03. Both hands take their times
        // from this one clock, whichever hand taps first.
        rhythmModel->rightLineTime = rhythmModel->intervalTime - kFirstTapLead;
        rhythmModel->theFirstPorint = true;
    }
    // The first tap may come before the countdown has finished, so the box is closed here as well.
    setActive(rhythmView->countDownBox, false);
    if (rhythmModel->currenLevel == 1) {
        setActive(rhythmView->beginShowText, false);
    }
    controller->AddLineTime(rhythmModel->rightLineTime);
    if (engine::GameObject* pad = controller->widgets.rhythmClickArea.get()) {
        if (auto* animator = pad->getComponent<engine::Animator>()) {
            animator->setTrigger("ButtonDown");
            engine::Ref<engine::Animator> flag = animator->handle<engine::Animator>();
            // Clears a trigger the animator has not used by then, so it cannot set off a press
            // later. The hands use different call names, which keeps their resets apart.
            invoke(rightHand ? "RightRhythmClickUp" : "LeftRhythmClickUp", kPadFlagTime, [flag] {
                if (engine::Animator* a = flag.get()) {
                    a->resetTrigger("ButtonDown");
                }
            });
        }
    }
}

// J or Space taps for the right hand and F for the left; both hands can tap in the same frame.
void RhythmController::update() {
    const engine::Input& input = engine().input();
    if (input.keyWentDown(engine::Key::J) || input.keyWentDown(engine::Key::Space)) {
        RightRhythmClickDown();
    }
    if (input.keyWentDown(engine::Key::F)) {
        LeftRhythmClickDown();
    }
}

void RhythmController::fixedUpdate() {
    if (!rhythmModel) {
        return;
    }
    RhythmModel& m = *rhythmModel;
    const float step = engine().time().fixedDeltaTime;
    // Counts even while the clock is stopped; a click sets it back to zero.
    m.intervalTime += step;
    if (m.oneBeatDuration <= 0) {
        return;
    }
    m.rightLineTime += step;
    m.oneBeatDurationCountDownTimer -= step;
    // One pass per beat: click, then the audition's step or the run's count. With 16 beats in the
    // row, the sixteenth click after the first tap ends the run.
    if (m.oneBeatDurationCountDownTimer <= 0) {
        m.intervalTime = 0;
        m.oneBeatDurationCountDownTimer = m.oneBeatDuration;
        BothHandsContext::Instance().PlaySound(m.rhythmDrum1AudioFildId);
        if (m.listenBeatCount >= 0) {
            auditionBeat();
        }
        if (m.audioBeatCount >= 0) {
            m.audioBeatCount += 1;
            if (m.audioBeatCount >= m.drawMeasureNumber * RhythmModel::kMeasureBeats) {
                m.audioBeatCount = -1;
                BeatEnd();
                return;
            }
        }
    }
    // auditionBeat may just have ended the audition and set the beat length to -1; without this
    // second check the step would go on as if it were running.
    if (m.oneBeatDuration <= 0) {
        return;
    }
    if (m.listenBeatCount > kAuditionCountIn) {
        setStatus(kAuditionText);
        // Called before the timer advances, so the first call of an audition finds it at 0. The
        // sum is rounded to thousandths of a second, which keeps float error from building up over
        // the steps.
        BothHandsContext::Instance().Audition();
        m.auditionCountDownTimer = std::round((m.auditionCountDownTimer + step) * 1000) / 1000;
    }
    // The run's fill waits for the first click after the first tap, since the tap itself sets the
    // count to 0.
    if (m.listenBeatCount > kAuditionCountIn || m.audioBeatCount > 0) {
        addFill(m.progressBarColorAnimationStepping * step);
    }
}

// With 16 beats in the row, clicks 1 to 3 show 3, 2 and 1, click 4 starts the playing, and click
// 20 ends it because the count then exceeds 19.
void RhythmController::auditionBeat() {
    RhythmModel& m = *rhythmModel;
    const int n = m.listenBeatCount;
    m.listenBeatCount = n + 1;
    if (n < kAuditionCountIn) {
        setStatus(kAuditionCountText + std::to_string(kAuditionCountIn - n));
        engine::GameObject* row = paragraph_.get();
        // Made at the first count-in click and kept for the others, waiting at the first note.
        if (!listenPHit.lock() && row && rhythmView) {
            if (engine::GameObject* marker =
                    engine().instantiate(rhythmView->pHit, &row->transform())) {
                marker->transform().setAnchors({0, 1}, {0, 1});
                marker->transform().setLocalRotation(180);
                marker->transform().setLocalScale({1, 1, 1});
                marker->transform().setAnchoredPosition({m.firstNoteX + kMarkerShiftX, kMarkerY});
                listenPHit = marker->handle();
            }
        }
    }
    if (m.listenBeatCount > m.drawMeasureNumber * RhythmModel::kMeasureBeats + kAuditionCountIn) {
        setStatus(kAuditionEndText);
        m.listenBeatCount = -1;
        m.oneBeatDuration = -1;
        resumeMusic();
        destroyListenMarker(kMarkerLife);
        BothHandsContext::Instance().MoveRhythmClickArea(false);
        return;
    }
    // The marker stays on the first note through click 4 and moves one beat to the right from
    // click 5 on. The ending click returns above and moves nothing.
    if (m.listenBeatCount > kAuditionCountIn + 1) {
        if (engine::GameObject* marker = listenPHit.get()) {
            const engine::Vec2 at = marker->transform().anchoredPosition();
            marker->transform().setAnchoredPosition(
                {at.x + _paramsGetter->GetUnifiedLenght(), at.y});
        }
    }
}

// The counts are read after the hands have closed the run, and hands.BeatEnd needs the beat
// length, so that is set to -1 only further down. The shown score goes to the label and the
// record, the raw one picks the comment.
void RhythmController::BeatEnd() {
    RhythmModel& m = *rhythmModel;
    BothHandsContext& hands = BothHandsContext::Instance();
    hands.DrawTimeLineTemplates();
    hands.BeatEnd(m.oneBeatDuration);
    const int error = hands.ErrorNumber();
    const int right = hands.RightNumbe();
    const RhythmScore::Result score = RhythmScore::Score(right, error);
    if (rhythmView) {
        SetText(rhythmView->scoreAmountText, std::to_string(score.shown));
    }
    setStatus(RhythmScore::Comment(score.raw));
    hands.MoveRhythmClickArea(false);
    hands.MoveTimeLineBoxAnimator(true);
    m.oneBeatDuration = -1;
    runArmed_ = false;
    resumeMusic();
    // A full score on level 1 animates the next-level button; ChangeStaveClick resets the trigger
    // once a higher level is drawn.
    if (m.currenLevel == 1 && score.shown == 100 && rhythmView) {
        if (auto* button = rhythmView->nextLevelButtonAnimator.get()) {
            if (auto* animator = button->getComponent<engine::Animator>()) {
                animator->setTrigger("active");
            }
        }
    }
    recordRun(score.shown, right, error);
}

void RhythmController::recordRun(int score, int right, int error) {
    // Numbers the runs from 1 for the life of this controller, so two runs with equal results can
    // still be told apart.
    lastRun_ = JudgedRun{lastRun_ ? lastRun_->number + 1 : 1, score, right, error};
    RhythmBean bean;
    bean.MemberId(CacheDataUser::Instance().getId());
    bean.Level(std::to_string(rhythmModel->currenLevel));
    bean.Score(std::to_string(score));
    bean.ModelType(std::to_string(static_cast<int>(rhythmModel->CurrenMode())));
    bean.RightNote(right);
    bean.ErrorNote(error);
    bean.PlayDate(LocalDateTime::Now());
    CacheDataRhythm& unsent = CacheDataRhythm::Instance();
    // The record joins the unsent list first and leaves it on a confirmed success.
    if (CacheDataUser::Instance().isLogin()) {
        unsent.SubmitRecord(bean, {});
    } else {
        unsent.AddNotSubmitBeanList(bean);
    }
}

void RhythmController::leftButton() {
    if (rhythmModel->currenLevel <= 1) {
        return;
    }
    // Model and stored setting change together, and before ChangeStaveClick, which draws whatever
    // level the model holds.
    CacheUserParameter::Instance().setModelCurrentLevel(RhythmModel::kModeName,
                                                        rhythmModel->currenLevel - 1);
    rhythmModel->currenLevel -= 1;
    ChangeStaveClick();
    StatlyManager::Event(RhythmModel::kModeName, "上一级");
}

void RhythmController::rightButton() {
    // At the highest level for the current hands nothing is redrawn; the popup opens instead.
    if (rhythmModel->currenLevel < CacheUserParameter::Instance().getModelMaxLevel(levelKey())) {
        CacheUserParameter::Instance().setModelCurrentLevel(RhythmModel::kModeName,
                                                            rhythmModel->currenLevel + 1);
        rhythmModel->currenLevel += 1;
        ChangeStaveClick();
        StatlyManager::Event(RhythmModel::kModeName, "下一级");
        return;
    }
    openLastLevelPopup();
}

void RhythmController::openLastLevelPopup() {
    auto* opener = gameObject().getComponent<PopupOpener>();
    if (!opener) {
        return;
    }
    // Set before opening, so the popup has its callback from the start.
    opener->callBack = popupClosed();
    opener->OpenComfirmPopup();
    const RhythmModel::HandsModel hands = rhythmModel->CurrenMode();
    const char* text = hands == RhythmModel::HandsModel::Right
                           ? "当前已经是最后等级了\n去\"等级\"中选择双手练习吧。"
                       : hands == RhythmModel::HandsModel::Both
                           ? "当前已经是最后等级了\n更多节奏我们正在开发中。"
                           : nullptr;
    // With the left hand alone there is no text of its own, and the popup keeps the message it
    // came with.
    if (!text) {
        return;
    }
    // The popup just opened is the canvas's last child.
    const auto& children = gameObject().transform().children();
    if (children.empty()) {
        return;
    }
    engine::GameObject& popup = children.back()->gameObject();
    if (engine::GameObject* message = popup.find("Window/Panel/Message")) {
        if (auto* label = message->getComponent<ui::Text>()) {
            label->setText(text);
        }
    }
}

void RhythmController::helpButtonClick() {
    if (!rhythmView) {
        return;
    }
    engine::GameObject* button = rhythmView->helpButton.get();
    auto* opener = button ? button->getComponent<PopupOpener>() : nullptr;
    if (!opener) {
        return;
    }
    opener->callBack = popupClosed();
    opener->OpenPopup();
}

PopupCallBack RhythmController::popupClosed() {
    // A popup can outlive this controller, so the callback holds a weak handle and does nothing
    // once the controller is gone.
    engine::Ref<RhythmController> weak = handle<RhythmController>();
    return [weak](bool, const std::string&) {
        if (auto self = weak.lock()) {
            self->popupCallBack1();
        }
    };
}

void RhythmController::popupCallBack1() {
    // A stopped clock holds -1, so the music is paused again just when a run or an audition is
    // still going.
    if (rhythmModel->oneBeatDuration > -1) {
        pauseMusic();
    }
}

void RhythmController::setStatus(const std::string& text) {
    if (rhythmView) {
        SetText(rhythmView->statusText, text);
    }
}

ui::Image* RhythmController::progressBar() const {
    engine::GameObject* bar = rhythmView ? rhythmView->progressBarColorAnimation.get() : nullptr;
    return bar ? bar->getComponent<ui::Image>() : nullptr;
}

void RhythmController::setFill(float fill) {
    if (ui::Image* image = progressBar()) {
        // Adding step by step could pass the end, so the fill is held between 0 and 1.
        image->fillAmount = std::clamp(fill, 0.f, 1.f);
    }
}

void RhythmController::addFill(float amount) {
    if (ui::Image* image = progressBar()) {
        setFill(image->fillAmount + amount);
    }
}

void RhythmController::showLevel() {
    if (rhythmView) {
        SetText(rhythmView->levelAmountText, std::to_string(rhythmModel->currenLevel));
    }
}

void RhythmController::setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) {
        o->setActive(active);
    }
}

void RhythmController::destroyListenMarker(float delay) {
    engine::Ref<engine::GameObject> marker = listenPHit;
    // Dropped at once, although the object stays until the delay is over: an audition started in
    // between then creates its own marker instead of finding the old one.
    listenPHit.reset();
    if (!marker.lock()) {
        return;
    }
    // Locks again when the delay is over, since the row may have been destroyed with the marker in
    // it.
    invoke("destroyListenPHit", delay, [this, marker] {
        if (auto object = marker.lock()) {
            engine().destroy(*object);
        }
    });
}

void RhythmController::pauseMusic() {
    if (auto music = backgroundAudioSource.lock()) {
        music->pause();
    }
}

void RhythmController::resumeMusic() {
    if (auto music = backgroundAudioSource.lock()) {
        music->unPause();
    }
}
