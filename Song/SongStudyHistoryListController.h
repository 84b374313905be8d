#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Bean/SongBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace render {
struct Sprite;
}

// The study history of a logged-in learner: every song practised, with up to three stars for
// each key it was practised in (60, 75 and 90 percent reached in a run).
class SongStudyHistoryListController : public engine::Component {
  public:
    static constexpr const char* kNothingYet = "暂无练习数据，快去练习吧！";
    // One song's records, in reply order.
    using Group = std::pair<std::string, std::vector<SongBean>>;

    // The template of one item, and the list's content, under which its copies go.
    std::string item;
    engine::Ref<engine::GameObject> content;
    // Shown in place of the list (logged out, or nothing to show); its child "HandleText"
    // holds the message.
    engine::Ref<engine::GameObject> noLoginBox;
    engine::Ref<engine::GameObject> scrollView;
    std::shared_ptr<const render::Sprite> starImageSprite;

    void songStudyDataCallBack(bool status, const std::string& message);
    void createItemScenob(const std::vector<Group>& groups);

    // The readable records of a reply grouped by song name, groups in the order of their
    // first record. A record whose accuracy is no number or whose mode-and-key text is not
    // four valid fields is left out.
    static std::vector<Group> ParseGroups(const std::string& message);

  protected:
    void start() override;

  private:
    void showNothing();
};
