#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Song/SongResultUploader.h"
#include "foundation/Util/StaticInstance.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "score/KeyBoardHint.h"

namespace engine {
class GameObject;
}
class BaseCommonParamsFlow;
class CommonParams;
class Measure;
class SongModel;
class SongView;

// Runs the Song scene: loads the chosen song (or opens the song list when there is none),
// draws the whole transposed score behind two lead-in measures, counts in and scrolls the
// score towards the judge line by beat time, counts the score up whenever a measure has been
// played and sends the run's record at every rise, and opens the result popup at the song's
// end. It offers the scene's switches: practice or performance mode, metronome, audition and
// normal or slow speed. It sits on the scene's "Canvas" with the detection component, the
// result popup's opener and the click's audio source.
class SongController : public StaticInstance<SongController> {
  public:
    static constexpr const char* kPracticeModeText = "练习模式";
    static constexpr const char* kPerformanceModeText = "演奏模式";
    static constexpr const char* kMetronomeOnText = "节拍 开";
    static constexpr const char* kMetronomeOffText = "节拍 关";
    static constexpr const char* kAuditionIdleText = "试 听";
    static constexpr const char* kAuditionPlayingText = "试听中...";
    static constexpr const char* kStudyText = "练习中...";
    static constexpr const char* kNormalSpeedText = "原速";
    static constexpr const char* kSlowSpeedText = "慢速";
    static constexpr const char* kRealPianoText = "请在真钢琴上弹奏音符！";
    static constexpr const char* kFightLineMatrice = "Matrices/FightLine";

    // The tutorial of the scene, shown once; wired by the scene builder.
    std::function<void()> songTutorial;

    SongController();
    ~SongController() override;

    // Bound to the scene's widgets.
    void StartButtonClick();
    void IntellectSliderValueChanged();
    void MetronomeBoxClick();
    void AuditionClick();
    void speedChange();
    // Opens the song list; a song chosen there reloads the scene with it.
    void openSongItemPopup();

    // Called by the judges, the measure-number boxes and the drag controller.
    void ComboShow(const std::string& value);
    void ComboHidden();
    void loopTip();
    void loopShow();
    void LoopHidden();
    void CountScore();
    void EnableNoteCollsionSong();
    void ActiveNoteCollsionSong();

    float OneBeatDuration() const { return oneBeatDuration; }
    float MoveXLenghtPerSecond() const { return moveXLenghtPerSecond; }
    int BeatPlayCount() const { return beatPlayCount; }
    bool FlowMoveBool() const { return flowMoveBool; }
    engine::GameObject* MeasureParent() const;
    // The run reached the song's end and waits for a scene load.
    bool RunEnded() const { return runEnded; }
    // Why the score could not be drawn; empty when it was.
    const std::string& ScoreError() const { return scoreError; }
    const SongResultUploader& Uploader() const { return uploader; }
    // The score the points of the run's judged notes make.
    static int ScoreOf(const std::vector<int>& noteRightOrErrorArray);

  protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void openSongItemPopupCallBack(bool status);
    void CreateStave();
    void DrawScore();
    void DrawFirstMeasure(int index);
    bool DrawMeasure();
    void placeMeasure(const std::shared_ptr<Measure>& measure, bool isEnd);
    void createFightLine();
    void endSong();
    void setBeat(float seconds);
    void startMetronome();
    void playClick();
    engine::Routine openLevelPopup();
    engine::Routine CountScoreIEnumerator();
    void createAndSaveSongBean(bool saveCacheOnly);
    void onShowKeyBoard88(const std::string& names);
    void onHiddenKeyBoard88(const std::string& names);
    void setIntoExamMessageText(bool isShow, float waitTime);
    void setDetection(bool on);
    std::string songName() const;
    static float SlowBeat(float normalBeat);

    BaseCommonParamsFlow* _baseCommonParamsFlow = nullptr;
    CommonParams* _commonParams = nullptr;
    SongModel* _songModel = nullptr;
    SongView* _songView = nullptr;
    float oneBeatDuration = -1;
    float oneBeatDurationCountDownTimer = 0;
    float moveXLenghtPerSecond = 0;
    float lastMeasureXLenght = 0;
    int beatPlayCount = -1;
    std::weak_ptr<engine::GameObject> measureParent;
    engine::Vec3 scoreTextVector{};
    bool flowMoveBool = false;
    engine::Vec3 effectsIncreaseScoreBoxLocalPosition{};
    int bpm = 60;
    bool runEnded = false;
    std::string scoreError;
    SongResultUploader uploader;
    KeyBoardHint keyBoardHint;
};
