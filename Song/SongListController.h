#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Bean/SongDataBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
}
namespace render {
struct Sprite;
}
namespace ui {
class Text;
}

// The song list popup: the songs the backend offers this app version, each with its key, its
// difficulty stars, a "new" mark and, for a logged-in learner, their best score and rank; the
// songs shipped with the app when the backend's list cannot be had. Choosing a song fetches
// its score, keeps the song with it as the current song and closes the popup with yes, whose
// opener then starts the Song mode again with it.
class SongListController : public engine::Component {
  public:
    static constexpr const char* songNameItem = "SongNameItem";
    static constexpr const char* kPopupName = "ItemsSongPopup(Clone)";
    // Shown in every item when nobody is logged in.
    static constexpr const char* kNotLoggedIn = "未登陆";
    static constexpr int kMaxNameWidth = 30;

    // The template of one item, and the list's content, under which its copies go.
    std::string item;
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<const render::Sprite> starImageSprite;
    engine::Ref<engine::GameObject> game404;
    engine::Ref<engine::GameObject> loading;

    void songListCallBack(bool status, const std::string& message);
    void MvSongMaxListCallBack(bool status, const std::string& message);
    void initSongItem(const std::vector<SongDataBean>& list);
    void initLocalSongDataList();
    void createItemScenob(const SongDataBean& bean);

    // The item of a song by its id; null when there is none.
    engine::GameObject* Item(const std::string& id) const;

    // The rows of a list reply that this app version may play, in reply order; rows that
    // cannot be read, and a second row of an id, are left out.
    static std::vector<SongDataBean> ParseSongList(const std::string& message,
                                                   const std::string& appVersion);
    // The name as an item shows it: cut, with "...", when it is wider than kMaxNameWidth.
    static std::string ShownName(const std::string& name);

  protected:
    void start() override;

  private:
    engine::Routine requestList();
    engine::Routine showSocreText(engine::Ref<ui::Text> text, std::string value);
    engine::Routine xmlRead(SongDataBean bean);

    std::map<std::string, engine::Ref<engine::GameObject>> items_;
    std::set<std::string> fetching_;  // songs whose score is being fetched
    bool chosen_ = false;
};
