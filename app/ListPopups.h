#pragma once

namespace engine {
class Engine;
}

namespace app {

// The list popups of the song modes as themed object templates, for the scene's PopupOpener.

// "ItemsSongPopup": the song list (SongListController) and, under a second tab, the study
// history (SongStudyHistoryListController), which asks for its rows when first shown.
void registerSongListPopup(engine::Engine& engine);

// "ItemsCoursePopup": the course list (CourseListController).
void registerCourseListPopup(engine::Engine& engine);

}  // namespace app
