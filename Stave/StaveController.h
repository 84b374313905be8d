#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Stave/StaveRunRecorder.h"
#include "platform/engine/Component.h"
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
class MeasureCreateStave;
class ParamsGetter;
class StaveModel;

// Runs the Stave scene: builds an endless grand staff of generated measures in the learner's
// key and level, scrolls it towards the judge line on a beat clock, and runs the study phase
// (until 85 % of the last 40 notes are right), the exam of 30 notes, the result record and
// the result popup. It sits on the scene's "Canvas", with the detection component, the popup
// opener and the click's audio source.
class StaveController : public engine::Component, public LevelUpPopupOwner {
  public:
    static constexpr const char* kTemplateName = "/staveDemo.xml";
    static constexpr const char* kStudyText = "练习中...";
    static constexpr const char* kExamText = "测试中...";
    static constexpr const char* kHintOnText = "提示 开";
    static constexpr const char* kHintOffText = "提示 关";
    static constexpr const char* kRealPianoText = "请在真钢琴上弹奏音符！";
    static constexpr const char* kReadyText = "准备测试：";
    static constexpr const char* kNoTemplateText = "练习乐谱读取失败";
    static constexpr const char* kLastLevelTitle = "提示";
    static constexpr const char* kLastLevelText = "当前已经是该调式最后等级了\n更多调式开发中...";

    StaveController();
    ~StaveController() override;

    // The scene's objects, set by the scene builder.
    std::weak_ptr<engine::GameObject> progressBarColorAnimation;
    std::weak_ptr<ui::Text> scoreAmountText;
    std::weak_ptr<engine::GameObject> helpButton;
    std::weak_ptr<engine::GameObject> playButton;
    std::weak_ptr<ui::Text> timeAmountText;
    std::weak_ptr<engine::GameObject> levelAmountText;
    std::weak_ptr<ui::Text> statusText;
    std::weak_ptr<ui::Text> currentText;
    std::weak_ptr<ui::Text> tooltipText;
    std::weak_ptr<ui::Text> countDownNumberText;
    std::weak_ptr<engine::GameObject> trainStar;
    std::weak_ptr<engine::GameObject> examStar;
    std::weak_ptr<engine::GameObject> startExamButton;
    std::weak_ptr<engine::GameObject> keyBoard88;
    std::weak_ptr<ui::Text> titleText;
    std::weak_ptr<engine::GameObject> sparqFirework3;
    std::weak_ptr<engine::GameObject> soLaNameText;
    std::weak_ptr<engine::GameObject> fingerText;
    std::weak_ptr<engine::GameObject> messageToast;
    // Templates of the judge line and the two popups.
    std::string fightLineMatrice = "Matrices/FightLine";
    // Opens the scene's message popup with Yes only, the title and the text; set by the scene.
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
    void createFightLine();
    void xmlRead(const std::string& xmlFileName);

    int CurrenLevel() const { return currenLevel; }
    int BeatPlayCount() const { return beatPlayCount; }
    int MeasureCountShow() const { return measureCountShow; }
    const std::string& CurrentModeAndKey() const { return currentModeAndKey; }
    // A run ended and waits for a retry or a new scene.
    bool RunEnded() const { return runEnded; }

  protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    void studyBeat();
    void examBeat();
    void addMeasure(const std::shared_ptr<Measure>& measure);
    void endRun();
    void unlockNextLevel();
    void openLastLevelPopup();
    void playClick();
    void moveButton(float y);
    void StartExamButtonInvoke();
    void onShowKeyBoard88(const std::string& names);
    void onHiddenKeyBoard88(const std::string& names);
    void setIntoExamMessageText(bool isShow, float waitTime);
    engine::Routine openLevelPopup();
    void reloadScene();
    void showLevel();
    static void setText(const std::weak_ptr<ui::Text>& text, const std::string& value);

    CommonParams* _commonParams = nullptr;
    ParamsGetter* _paramsGetter = nullptr;
    StaveModel* staveModel = nullptr;
    CacheUserParameter* _cacheUserParameter = nullptr;
    BaseCommonParamsFlow* _baseCommonParamsFlow = nullptr;
    std::unique_ptr<MeasureCreateStave> measureCreateStave;
    std::weak_ptr<audio::AudioSourceComponent> backgroundAudioSource;
    std::weak_ptr<audio::AudioSourceComponent> audioSource0;
    int currenLevel = 1;
    int beatPlayCount = -1;
    bool isShowStartExamButtionBool = false;
    MeasureList measureList;
    std::weak_ptr<engine::GameObject> parentObject;
    std::weak_ptr<engine::GameObject> paragraphObject;
    std::weak_ptr<engine::GameObject> measureParent;
    std::string currentModeAndKey;
    int measureCountShow = 0;
    float lastMeasureXLenght = 0;
    int howBeatCreateCount = 0;
    float oneBeatDuration = -1;
    float oneBeatDurationCountDownTimer = 0;
    std::string modelStaveKeyMod;
    int realPianoToastCountStave = 0;
    bool realPianoToastCountStaveBool = false;

    // The exam button was pressed in this run; it acts once.
    bool examRequested = false;
    bool runEnded = false;
    StaveRunRecorder recorder;
    KeyBoardHint keyBoardHint;
};
