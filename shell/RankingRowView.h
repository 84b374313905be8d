#pragma once

#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The labels of a ranking row (an own row or a list row): nickname, avatar, rank badge, score
// line and second line, each found below the row by its path.
class RankingRowView {
  public:
    static constexpr const char* kName = "Text/Name Text";
    static constexpr const char* kAvatar = "Avatar";
    static constexpr const char* kBadge = "Badge/Rank Text";
    static constexpr const char* kScoreLine = "Text/Rank Box/Rank Text";
    static constexpr const char* kSecondLine = "Text/Rank Box/Points Text";
    static constexpr const char* kNotRanked = "未上榜";

    // A nickname is the member's own text: shown as written, its tags never take effect.
    static void SetName(engine::GameObject& row, const std::string& nickName);
    static void SetBadge(engine::GameObject& row, const std::string& text);
    static void SetScoreLine(engine::GameObject& row, const std::string& text);
    static void SetSecondLine(engine::GameObject& row, const std::string& text);
    // Loads the avatar as a routine of `owner` (it ends with the popup).
    static void LoadAvatar(engine::Component& owner, engine::GameObject& row,
                           const std::string& url);

  private:
    static void SetLabel(engine::GameObject& row, const char* path, const std::string& text);
};
