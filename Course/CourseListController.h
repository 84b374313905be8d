#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Bean/CourseDataBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
}
namespace render {
struct Sprite;
}

// The course list popup: the courses kept on the device, in the order they were first kept,
// and the courses shipped with the app where the device has none of theirs or an older one.
// Every course added, and every kept course whose score never arrived, has its score fetched
// into the cache. Choosing a course keeps it as the current course and closes the popup with
// yes, whose opener then starts the Course mode again with it.
class CourseListController : public engine::Component {
  public:
    static constexpr const char* songNameItem = "SongNameItem";
    static constexpr const char* kPopupName = "ItemsCoursePopup(Clone)";

    // The template of one item, and the list's content, under which its copies go.
    std::string item;
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<const render::Sprite> starImageSprite;

    void initLocalCourseDataList();
    // Adds the courses of the list that are new or newer than the kept ones.
    void initSongItem(const std::vector<CourseDataBean>& list);
    void createItemScenob(const CourseDataBean& bean);
    void songListCallBack(bool status, const std::string& message);

    // The item of a course by its id; null when there is none.
    engine::GameObject* Item(const std::string& id) const;
    // The course rows of a list reply, in reply order; rows that cannot be read are left out.
    static std::vector<CourseDataBean> ParseCourseList(const std::string& message);

  protected:
    void start() override;

  private:
    void fetch(const CourseDataBean& bean);
    engine::Routine xmlRead(CourseDataBean bean);
    void choose(const std::string& id);

    std::map<std::string, engine::Ref<engine::GameObject>> items_;
    std::set<std::pair<std::string, int>> fetching_;  // (id, version) being fetched
};
