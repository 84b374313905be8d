/*
 * Fills the course list from three sources in turn: courses kept in CacheDataCourse, courses
 * shipped with the app, and the list the server sends back. The last two pass through
 * initSongItem, which compares versions with the cache and replaces older entries. Scores are
 * downloaded by one routine per id and version and written back into the cache, where choose looks
 * a course up when its item is clicked. items_ maps course ids to list items, and fetching_ holds
 * the downloads still running.
 */
#include "Course/CourseListController.h"

#include <algorithm>

#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/Http/CourseHttp.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Util/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "score/BuiltInScores.h"
#include "score/ListItemParts.h"
#include "score/ScoreFetch.h"
#include "score/SongDataRow.h"

namespace {

bool HasContent(const CourseDataBean& course) {
    return course.Content().has_value() && !course.Content()->empty();
}

}  // namespace

void CourseListController::start() {
    for (const CourseDataBean& course : CacheDataCourse::Instance().getCourseDataBeanList()) {
        createItemScenob(course);
        // A score whose download failed, or was cut short when the list closed, is fetched
        // again; a kept course would otherwise stay without one for good.
        if (!HasContent(course)) {
            fetch(course);
        }
    }
    initLocalCourseDataList();
    engine::Ref<CourseListController> weak = handle<CourseListController>();
    // Only a weak handle is captured, so a reply that comes after the list is gone is dropped.
    CourseHttp::Instance().getCourseDataList([weak](bool status, const std::string& message) {
        if (auto self = weak.lock()) {
            self->songListCallBack(status, message);
        }
    });
}

void CourseListController::initLocalCourseDataList() {
    std::vector<CourseDataBean> courses;
    for (const BuiltInScore& score : BuiltInScores::All()) {
        CourseDataBean course;
        course.Id(std::string(score.id));
        course.Name(std::string(score.name));
        course.Mode(std::string(BuiltInScores::kMode));
        course.Version(BuiltInScores::kVersion);
        course.Difficulty(BuiltInScores::kDifficulty);
        course.SongUrl(BuiltInScores::Address(score));
        courses.push_back(std::move(course));
    }
    initSongItem(courses);
}

void CourseListController::initSongItem(const std::vector<CourseDataBean>& list) {
    CacheDataCourse& cache = CacheDataCourse::Instance();
    for (const CourseDataBean& course : list) {
        const std::string id = course.Id().value_or("");
        const std::optional<CourseDataBean> cached = cache.getCourseDataBean(id);
        // An equal version is skipped too: with version 3 kept, a listed 3 changes nothing, while
        // a listed 4 replaces the entry and its item.
        if (cached && cached->Version() >= course.Version()) {
            continue;
        }
        // Cached before the fetch, because xmlRead drops a text whose version differs from the
        // kept one.
        cache.addCourseDataList(course);
        fetch(course);
        if (cached) {
            if (engine::GameObject* old = Item(id)) {
                engine().destroy(*old);
            }
            // The id must leave items_ first, or createItemScenob would take the course as already
            // listed and make no item.
            items_.erase(id);
        }
        createItemScenob(course);
    }
}

void CourseListController::createItemScenob(const CourseDataBean& bean) {
    const std::string id = bean.Id().value_or("");
    engine::GameObject* copy =
        items_.contains(id) ? nullptr
                            : ListItemParts::MakeItem(item, content.get(), songNameItem + id);
    if (copy == nullptr) {
        return;
    }
    items_.emplace(id, copy->handle());
    ListItemParts::SetText(*copy, "Song Name", bean.Name().value_or(""));
    ListItemParts::SetText(*copy, "Song Mode", ListItemParts::KeyText(bean.Mode().value_or("")));
    ListItemParts::LightStars(*copy, bean.Difficulty(), starImageSprite);
    if (ui::Button* button = ListItemParts::SelectButton(*copy)) {
        engine::Ref<CourseListController> weak = handle<CourseListController>();
        // Captures the id and not the course, so a click finds a score that arrived after the item
        // was built.
        button->onClick.addListener([weak, id] {
            if (auto self = weak.lock()) {
                self->choose(id);
            }
        });
    }
}

engine::GameObject* CourseListController::Item(const std::string& id) const {
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.get() : nullptr;
}

void CourseListController::choose(const std::string& id) {
    // The kept course as it is now, with its score when the download has ended.
    const std::optional<CourseDataBean> course = CacheDataCourse::Instance().getCourseDataBean(id);
    if (!course) {
        return;
    }
    // Set before the popup closes, since its opener restarts the Course mode with the current
    // course. Without a popup the choice is still kept.
    CacheDataCourse::Instance().SetCurrentCourseBean(*course);
    engine::GameObject* popupObject = engine().find(kPopupName);
    if (auto* popup = popupObject ? popupObject->getComponent<Popup>() : nullptr) {
        popup->yesCloseCallBack();
    }
}

void CourseListController::fetch(const CourseDataBean& bean) {
    // emplace reports false when this id and version is already on its way, so a second request
    // starts nothing. A newer version of the same id is a different pair and gets its own
    // download.
    if (fetching_.emplace(bean.Id().value_or(""), bean.Version()).second) {
        startRoutine(xmlRead(bean), "xmlRead");
    }
}

// The course is taken by value so that the routine holds its own copy while it waits; the caller's
// reference may be gone by then.
engine::Routine CourseListController::xmlRead(CourseDataBean bean) {
    bool ok = false;
    std::string text;
    co_await ScoreFetch::Fetch(bean.SongUrl().value_or(""),
                               [&](bool success, const std::string& got) {
                                   ok = success;
                                   text = got;
                               });
    // Cleared on success and failure alike, so that a failed score can be requested again.
    fetching_.erase({bean.Id().value_or(""), bean.Version()});
    if (!ok) {
        Debug::LogError("course score not fetched: ", text);
        co_return;
    }
    // Kept again only while the cache still holds this version: a newer one that arrived
    // meanwhile is not replaced by the older text.
    CacheDataCourse& cache = CacheDataCourse::Instance();
    const std::optional<CourseDataBean> kept = cache.getCourseDataBean(bean.Id().value_or(""));
    // If version 2 is still downloading when version 3 is cached, the text of 2 ends here. A
    // course no longer in the cache passes this test and is added again.
    if (kept && kept->Version() != bean.Version()) {
        co_return;
    }
    bean.Content(std::move(text));
    cache.addCourseDataList(bean);
}

std::vector<CourseDataBean> CourseListController::ParseCourseList(const std::string& message) {
    std::vector<CourseDataBean> courses;
    const auto rows = ResponseEnvelope::ResultRows(message);
    if (!rows) {
        return courses;
    }
    for (const nlohmann::json& row : *rows) {
        if (std::optional<CourseDataBean> course = SongDataRow::Read<CourseDataBean>(row)) {
            courses.push_back(std::move(*course));
        } else {
            Debug::LogError("course list: a row that cannot be read is left out");
        }
    }
    return courses;
}

void CourseListController::songListCallBack(bool status, const std::string& message) {
    // On failure the list stays with the kept and shipped courses.
    if (status) {
        initSongItem(ParseCourseList(message));
    }
}
