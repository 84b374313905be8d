#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace app {

// The home scene's own popups and its notice strip: the profile with its name input, the
// notice list, the feedback chat and the first run's questionnaire. Their messages open
// through the message popup template `messagePopup`.
namespace homepopups {

inline constexpr const char* kProfile = "Popups/ProfilePopup";
inline constexpr const char* kNotices = "Popups/NoticePopup";
inline constexpr const char* kChat = "Popups/MessagePopup";
inline constexpr const char* kQuestionnaire = "Popups/InformationCollectPopup";

void Register(engine::Engine& engine, const char* messagePopup);
// The strip of notice titles, which opens the notice list when tapped.
void BuildNoticeStrip(engine::Transform& canvas);

}  // namespace homepopups

}  // namespace app
