#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Single/ScoreViewSingle.h"
#include "foundation/Manager/PopupCallBack.h"
#include "platform/engine/Component.h"
#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}
class BaseCommonParamsFlow;
class CommonParams;
class ParamsGetter;
class SingleModel;
class SingleView;

// The common ground of the Single scene's two controllers, the drill and the children's song
// player, which sit on the scene's "Canvas" and take turns: the settings of the scene, its
// layout, the reading of a score into one-position measures and the clearing of a run.
class SingleController : public engine::Component {
  public:
    // The message popup of the scene: a title, a text and the yes button only; wired by the
    // scene builder.
    using ConfirmOpener =
        std::function<void(const std::string& title, const std::string& text, PopupCallBack)>;
    ConfirmOpener openConfirm;
    // The tutorial of the scene, shown once; wired by the scene builder.
    std::function<void()> singleTutorial;

    SingleController();

    void initStart();
    void Clear();
    // Reads a shipped score ("/STDemo.xml") and draws it; an unreadable file draws nothing.
    void xmlRead(const std::string& file);
    void removeParagraph();
    void settingKBObject();
    virtual void DrawScore();
    void setPause();

    const MeasureList& ScoreList() const { return scoreList; }
    int CountDown() const { return countDown; }
    int MaxAddShow() const { return maxAddShow; }

  protected:
    void awake() override;
    void start() override;

    // Shows a text on the object's text (or its child's).
    static void SetText(const std::weak_ptr<engine::GameObject>& object, const std::string& text);
    static void SetShown(const std::weak_ptr<engine::GameObject>& object, bool shown);
    void setStars(bool yellow);
    void playBackgroundMusic();

    CommonParams* _commonParams;
    ParamsGetter* _paramsGetter;
    SingleModel* singleModel;
    BaseCommonParamsFlow* _baseCommonParamsFlow;
    std::unique_ptr<ScoreViewSingle> scoreNoteView;
    MeasureList scoreList;
    std::weak_ptr<engine::GameObject> parentObject;
    std::vector<float> screenSize;
    float countDownTimer = 1;
    int countDown = 0;
    int maxAddShow = 0;

  private:
    void settingPad();
    bool started_ = false;
};
