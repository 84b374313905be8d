#pragma once

#include "platform/engine/Math.h"
#include "shell/RankingModes.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace app {

// The ranking popups and the share card as object templates, for any scene's PopupOpener.
inline constexpr const char* kRankingPopup = "Popups/RankingPopup";
inline constexpr const char* kHwRankingPopup = "Popups/HwRankingPopup";
inline constexpr const char* kRankingSharePopup = "Popups/RankingSharePopup";

void registerRankingPopups(engine::Engine& engine);

// The ranking box of a mode's scene, centred at `centre` under `parent`. Its values show
// kRankingBoxUnknown until a reply fills them.
inline constexpr const char* kRankingBoxUnknown = "--";
void addRankingBox(engine::Transform& parent, moduleName mode, engine::Vec2 centre);

}  // namespace app
