#pragma once

#include <deque>
#include <memory>
#include <string>

#include "foundation/Util/StaticInstance.h"
#include "platform/engine/Ref.h"
#include "score/DrawSymbol/Measure.h"
#include "score/KeyBoardHint.h"

namespace engine {
class GameObject;
}
class BaseCommonParamsFlow;
class CommonParams;
class CourseModel;
class CourseView;
class PopupOpener;

// Runs the Course scene: takes the chosen course (or the shipped exercise when the chosen
// course holds no score), draws it a few measures ahead of the judge line in the course's key,
// counts seven clicks in and scrolls it at 60 beats per minute in fixed steps, adding a measure
// as each is played and removing the oldest; the notes halt the score until they are heard.
// When the final bar line reaches the judge line the run's record joins the Course unsent list
// and the result popup shows stars by accuracy. It sits on the scene's "Canvas", with the
// detection component and the popup opener of the result popup.
class CourseController : public StaticInstance<CourseController> {
  public:
    static constexpr const char* kModeName = "course";
    static constexpr const char* kShippedCourse = "/test.xml";
    static constexpr const char* kStudyText = "练习中...";
    static constexpr const char* kRealPianoText = "请在真钢琴上弹奏音符！";
    static constexpr const char* kNoScoreText = "课程乐谱读取失败";
    static constexpr int kLeadInClicks = 7;

    CourseController();
    ~CourseController() override;

    std::string fightLineMatrice = "Matrices/FightLine";

    void StartButtonClick();
    // The course list closed: a chosen course reloads the scene with its key; none opens the
    // list again.
    void openCourseItemPopupCallBack(bool status, const std::string& message);
    // Keeps the owed record of the run in the Course unsent list (the course results have no
    // endpoint, so they stay there); nothing when no run is owed or no time was counted.
    void createAndSaveCourseBean(bool saveCacheOnly);

    int BeatPlayCount() const { return beatPlayCount; }
    bool RunEnded() const { return runEnded; }
    // Measure objects drawn and not yet removed, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>& DrawnMeasures() const {
        return drawnMeasures;
    }

  protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    bool readShippedCourse();
    PopupOpener* courseListOpener() const;
    void bindCourseList();
    void openCourseItemPopup();
    void CreateStave();
    void DrawFirstMeasure();
    void DrawMeasure();
    void addMeasure(const std::shared_ptr<Measure>& measure, bool isEnd);
    void removeOldestMeasure();
    engine::Routine destroyLater(engine::Ref<engine::GameObject> measure);
    void createFightLine();
    void beat();
    void endRun();
    void playClick();
    engine::Routine openLevelPopup();
    void onShowKeyBoard88(const std::string& names);
    void onHiddenKeyBoard88(const std::string& names);
    void setIntoExamMessageText(bool isShow, float waitTime);

    BaseCommonParamsFlow* _baseCommonParamsFlow = nullptr;
    CourseModel* _courseModel = nullptr;
    CourseView* _courseView = nullptr;
    CommonParams* _commonParams = nullptr;
    float oneBeatDuration = -1;
    float oneBeatDurationCountDownTimer = 0;
    float lastMeasureXLenght = 0;
    int beatPlayCount = -1;
    int howBeatCreateCount = 0;
    engine::Ref<engine::GameObject> measureParent;

    std::deque<engine::Ref<engine::GameObject>> drawnMeasures;
    bool staveDrawn = false;
    bool runStarted = false;
    bool runEnded = false;
    // A started run owes one record.
    bool recordOwed = false;
    KeyBoardHint keyBoardHint;
};
