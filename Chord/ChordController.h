#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Chord/ChordRunRecorder.h"
#include "foundation/Manager/DelegateEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "score/DrawSymbol/Measure.h"
#include "score/KeyBoardHint.h"
#include "score/LevelUpPopupOwner.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}
namespace audio {
class AudioSourceComponent;
}
class BaseCommonParamsFlow;
class CacheUserParameter;
class CommonParams;
class CommonParamsChord;
class MeasureCreateChord;
class ParamsGetter;

// Runs the Chord scene: an endless grand staff of generated triads of the saved level, a beat
// clock of 60 beats per minute that scrolls it towards the judge line, the study phase (until
// 85 % of the last 40 chords are right), the exam of 30 chords, the result record and the
// result popup. Chords are answered by the chord-name buttons or, with the real instrument
// chosen, by the detector. It sits on the scene's "Canvas" with the detection component, the
// popup opener and the click's audio source.
class ChordController : public engine::Component, public LevelUpPopupOwner {
  public:
    static constexpr const char* kTemplateName = "/chordDemo.xml";
    static constexpr const char* kModeAndKey = "01|C|0|0";
    static constexpr const char* kStudyText = "练习中...";
    static constexpr const char* kExamText = "测试中...";
    static constexpr const char* kHintOnText = "提示 开";
    static constexpr const char* kHintOffText = "提示 关";
    static constexpr const char* kRealPianoText = "请在真钢琴上弹奏音符！";
    static constexpr const char* kReadyText = "准备测试：";
    static constexpr const char* kSetupToastText = "【真钢琴】练习,点这里设置哦！";
    static constexpr const char* kNoTemplateText = "练习乐谱读取失败";
    static constexpr const char* kLastLevelTitle = "提示";
    static constexpr const char* kLastLevelText = "当前已经是最后等级了\n，更多和弦开发中...";
    static constexpr int kButtons = 1;
    static constexpr int kRealPiano = 2;

    ChordController();
    ~ChordController() override;

    // The scene's objects, set by the scene builder.
    engine::Ref<engine::GameObject> progressBarColorAnimation;
    engine::Ref<ui::Text> correctAmountText;
    engine::Ref<ui::Text> timeAmountText;
    engine::Ref<engine::GameObject> timeText;
    engine::Ref<ui::Text> scoreAmountText;
    engine::Ref<engine::GameObject> scoreText;
    engine::Ref<ui::Text> statusText;
    engine::Ref<ui::Text> currentText;
    engine::Ref<ui::Text> tooltipText;
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> countDownNumberText;
    engine::Ref<engine::GameObject> levelAmountText;
    engine::Ref<engine::GameObject> trainStar;
    engine::Ref<engine::GameObject> examStar;
    engine::Ref<engine::GameObject> startExamButton;
    engine::Ref<engine::GameObject> keyBoard88;
    engine::Ref<engine::GameObject> chordName;
    engine::Ref<engine::GameObject> soLaNameText;
    engine::Ref<engine::GameObject> messageToast;
    engine::Ref<engine::GameObject> playButton1;
    engine::Ref<engine::GameObject> sparqFirework3;
    // The panel of the chord-name buttons; it takes no taps outside a run.
    engine::Ref<engine::GameObject> optionPanel;
    // The template of the judge line.
    std::string fightLineMatrice = "Matrices/FightLine";
    // A toast near a point of the scene (the first-start pointer at the input settings); wired
    // by the scene builder.
    std::function<void(const std::string& text, engine::Vec3 at, bool arrow)> showToast;
    // Opens a message with a yes button (the last-level notice); wired by the scene builder.
    std::function<void(const std::string& title, const std::string& text)> showMessage;

    void StartButtonClick();
    void StartExamButtonClick();
    void TooltipClick();
    void leftButton();
    void rightButton() override;
    // The result popup's retry: a new study phase at once, on the same staff.
    void RestartPractice() override;

    void CreateStave();
    void DrawScore();

    int CurrenLevel() const { return currenLevel; }
    int BeatPlayCount() const { return beatPlayCount; }
    int MeasureCountShow() const { return measureCountShow; }
    const std::string& ModelChordKeyMod() const { return modelChordKeyMod; }
    // A run ended and waits for a retry or a new scene.
    bool RunEnded() const { return runEnded_; }

  protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    void StartOperation();
    void studyBeat();
    void examBeat();
    void addMeasure(const std::shared_ptr<Measure>& measure);
    void addMeasureAndDropOldest();
    void createFightLine();
    void endRun();
    void unlockNextLevel();
    void openLastLevelPopup();
    // False when the scene has no toast to show.
    bool showSetupToast();
    void playClick();
    void moveExamButton(float y);
    void showRunTexts(bool exam);
    void waitForHaltThenExam();
    void StartExamButtonInvoke();
    void onShowKeyBoard88(const std::string& names);
    void onHiddenKeyBoard88(const std::string& names);
    void onShowPitchChordName();
    void setIntoExamMessageText(bool isShow, float waitTime);
    engine::Routine openLevelPopup();
    void reloadScene();
    void showLevel();
    int savedPitchType() const;
    std::string groupText() const;

    CommonParams* _commonParams = nullptr;
    ParamsGetter* _paramsGetter = nullptr;
    BaseCommonParamsFlow* _baseCommonParamsFlow = nullptr;
    CacheUserParameter* _cacheUserParameter = nullptr;
    CommonParamsChord* commonParamsChord = nullptr;
    std::unique_ptr<MeasureCreateChord> measureCreateChord;
    engine::Ref<audio::AudioSourceComponent> audioSource0;
    engine::Ref<audio::AudioSourceComponent> backgroundAudioSource;
    int currenLevel = 1;
    // The stored level lay beyond the last one.
    bool storedLevelTooHigh_ = false;
    std::string modelChordKeyMod;
    int beatPlayCount = -1;
    float oneBeatDuration = -1;
    float oneBeatDurationCountDownTimer = 0;
    int howBeatCreateCount = 0;
    int measureCountShow = 0;
    float lastMeasureXLenght = 0;
    MeasureList measureList;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> paragraphObject;
    engine::Ref<engine::GameObject> measureParent;
    int realPianoToastCountChord = 0;
    bool realPianoToastCountChordBool = false;

    // The exam button was pressed in this run; it acts once.
    bool examRequested_ = false;
    bool runEnded_ = false;
    ChordRunRecorder recorder_;
    KeyBoardHint keyBoardHint_;
    DelegateEvent::EventHandler showChordNameHandler_;
};
