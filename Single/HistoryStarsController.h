#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

// The best stars a logged-in player ever reached on the current level, asked of the backend;
// hidden for a logged-out player.
class HistoryStarsController : public engine::Component {
  public:
    static constexpr const char* kHistoryText = "历史最高";
    static constexpr const char* kNoNetworkText = "无网络";

    std::weak_ptr<engine::GameObject> star1, star2, star3, historyText;

    void setHistoryStart();
    // Asks again shortly, once the level change of a new start is saved.
    void setHistoryStartInvoke();
    void getMaxRightByLevelCallBack(bool ok, const std::string& text);

    // The best right count and its level in a reply, when the reply holds both as they must be
    // (a level is an integer from 1 to 88).
    struct Best {
        int maxRight;
        int level;
    };
    static std::optional<Best> ParseReply(const std::string& text);

  protected:
    void start() override;

  private:
    void setStar(const std::weak_ptr<engine::GameObject>& star, bool yellow);
};
