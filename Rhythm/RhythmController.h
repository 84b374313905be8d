#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Manager/PopupCallBack.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioSourceComponent;
class SoundPool;
}  // namespace audio
namespace engine {
class GameObject;
}
namespace ui {
class Image;
}
class CommonParams;
class ParamsGetter;
class RhythmModel;
class RhythmView;

// Runs the Rhythm scene: fetches the cell weights per level, draws an exercise of three or
// four measures, plays it as an audition, counts in the beat click on start, measures the
// learner's taps from the first one for the exercise's beats, judges both hands, shows the
// score with its comment and the timelines, and keeps the result record. It sits on the
// scene's "Canvas" with the popup opener of the message popup.
class RhythmController : public engine::Component {
  public:
    static constexpr const char* kTemplateName = "/rhythmDemo.xml";
    static constexpr const char* kStoppedText = "确认节奏谱后，请点击开始按纽";
    static constexpr const char* kStartedText = "跟着节拍,按右下角按纽即可开始！";
    static constexpr const char* kRunningText = "正在进行中...";
    static constexpr const char* kAuditionCountText = "试听开始：";
    static constexpr const char* kAuditionText = "正在试听...";
    static constexpr const char* kAuditionEndText = "试听结束,请开始！";
    static constexpr const char* kNoTemplateText = "节奏谱读取失败";
    static constexpr const char* kStartLabel = "开 始";
    static constexpr const char* kRestartLabel = "重 来";

    // The tutorial of the scene, shown once; wired by the scene builder.
    std::function<void()> rhythmTutorial;

    RhythmController();
    ~RhythmController() override;

    void ChangeStaveClick();
    void StartButton();
    void AuditionButClick();
    void RightRhythmClickDown();
    void LeftRhythmClickDown();
    void leftButton();
    void rightButton();
    void helpButtonClick();
    void popupCallBack1();
    // Stops whatever runs: the run, the audition and the count-in.
    void stopAll();
    void RhythmWeightListCallBack(bool status, const std::string& message);

    // A run was started and has not ended yet: taps count.
    bool RunArmed() const { return runArmed_; }
    // The last run judged in this scene (the how-manieth, its score and taps); none before.
    struct JudgedRun {
        int number = 0;
        int score = 0;
        int right = 0;
        int error = 0;
    };
    const std::optional<JudgedRun>& LastRun() const { return lastRun_; }

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    void loadSounds();
    void xmlRead(const std::string& xmlFileName);
    void DrawScore();
    void BeatEnd();
    void recordRun(int score, int right, int error);
    void tap(bool rightHand);
    void auditionBeat();
    void startCountDown();
    void openLastLevelPopup();
    // The close callback of the popups: popupCallBack1 while this controller lives.
    PopupCallBack popupClosed();
    void showToast(const std::string& text, float height);
    void showFailure();
    void setStatus(const std::string& text);
    void setFill(float fill);
    void addFill(float amount);
    ui::Image* progressBar() const;
    void showLevel();
    void setActive(const engine::Ref<engine::GameObject>& object, bool active);
    void destroyListenMarker(float delay);
    void pauseMusic();
    void resumeMusic();
    std::string levelKey() const;

    engine::Ref<RhythmView> rhythmView;
    CommonParams* _commonParams = nullptr;
    ParamsGetter* _paramsGetter = nullptr;
    RhythmModel* rhythmModel = nullptr;
    engine::Ref<audio::AudioSourceComponent> backgroundAudioSource;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> paragraph_;
    engine::Ref<engine::GameObject> listenPHit;
    std::array<const char*, 4> countDownContent{"3", "2", "1", "GO"};
    int countDownContentIndex = 0;
    std::unique_ptr<audio::SoundPool> soundPool_;
    bool runArmed_ = false;
    bool scoreDrawn_ = false;
    std::optional<JudgedRun> lastRun_;
};
