#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Bean/RhythmLevelBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Toggle;
}

// The level list of the Rhythm mode: the levels the backend offers under a one-hand tab and a
// both-hands tab, marked with the learner's best score where there is one. Choosing a level
// also chooses its hands mode and starts the mode again with both.
class LevelHistoryController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> rightHandBox;
    engine::Ref<engine::GameObject> bothHandBox;
    engine::Ref<ui::Toggle> rightHandToggle;
    engine::Ref<ui::Toggle> bothHandToggle;
    // Template of one level item, with the children "LevelNumber", "LevelName",
    // "LevelLabel" and "RecordBox" (holding "RecordLabel" and "RecordData").
    std::string levelItem;
    engine::Ref<engine::GameObject> tipsText;
    engine::Ref<engine::GameObject> game404;
    engine::Ref<engine::GameObject> loading;
    bool islogin = false;
    // The item colour of a level with a record.
    engine::Color LabelClickColor = engine::Color::rgb(0x3A6FD8);
    // Items per row of a tab.
    int columns = 5;
    engine::Vec2 itemPitch{300, 150};

    void SongListCallBack(bool status, const std::string& message);
    void RhythmMaxListCallBack(bool status, const std::string& message);
    // The click of a level item.
    void ChooseLevel(int modelType, int levelNumber);

    // The level rows of a reply; rows whose numbers cannot be read are left out.
    static std::vector<RhythmLevelBean> ParseLevels(const std::string& message);

  protected:
    void start() override;

  private:
    void buildItem(const RhythmLevelBean& bean, int indexInBox);
    void mark(const std::string& level, const std::string& modelType, const std::string& score);
};
