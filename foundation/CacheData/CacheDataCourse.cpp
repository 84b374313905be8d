/*
 * Keeps the chosen course as one JSON value and the fetched courses as one JSON list in the save
 * data. The lookups and the add read the whole list back through storedList, so there is no copy
 * in memory to keep in step. Without save data, writes do nothing and reads come back empty.
 */
#include "foundation/CacheData/CacheDataCourse.h"

#include <algorithm>

#include "foundation/Http/CourseHttp.h"

namespace {

// The kept courses in the order they were first added. The list is kept as an array, since a
// JSON object would give its members back sorted by id; an object (the older form) is still
// read, in the order of its ids.
std::vector<CourseDataBean> storedList() {
    const store::SaveData* save = platform::Services::current().saveData;
    const nlohmann::json stored =
        save != nullptr ? save->getJson(CacheDataCourse::KEY_COURSE_LIST, nullptr) : nullptr;
    std::vector<CourseDataBean> courses;
    // With no save data the JSON is null, which is neither form, so the result is an empty list.
    if (!stored.is_array() && !stored.is_object()) {
        return courses;
    }
    for (const auto& entry : stored) {
        CourseDataBean course;
        // An entry that cannot be read is skipped, so the next addCourseDataList writes the list
        // back without it.
        if (BeanJson::FromJson(entry, course)) {
            courses.push_back(std::move(course));
        }
    }
    return courses;
}

}  // namespace

IZqHttp* CacheDataCourse::GetZqHttp() {
    return &CourseHttp::Instance();
}

void CacheDataCourse::SetCurrentCourseBean(const CourseDataBean& course) {
    if (store::SaveData* save = saveData()) {
        save->setJson(KEY_CURRENT_COURSE, BeanJson::ToJson(course));
    }
}

std::optional<CourseDataBean> CacheDataCourse::GetCurrentCourseDataBean() const {
    const store::SaveData* save = saveData();
    CourseDataBean course;
    if (save == nullptr || !save->hasKey(KEY_CURRENT_COURSE) ||
        !BeanJson::FromJson(save->getJson(KEY_CURRENT_COURSE), course)) {
        return std::nullopt;
    }
    return course;
}

void CacheDataCourse::addCourseDataList(const CourseDataBean& course) {
    store::SaveData* save = saveData();
    if (save == nullptr) {
        return;
    }
    std::vector<CourseDataBean> courses = storedList();
    // With ids A and B kept, adding B again overwrites index 1, while adding C appends it at index
    // 2.
    const auto kept = std::find_if(courses.begin(), courses.end(),
                                   [&](const CourseDataBean& c) { return c.Id() == course.Id(); });
    if (kept != courses.end()) {
        *kept = course;
    } else {
        courses.push_back(course);
    }
    save->setJson(KEY_COURSE_LIST, BeanJson::ListToJson(courses));
}

std::vector<CourseDataBean> CacheDataCourse::getCourseDataBeanList() const {
    return storedList();
}

std::optional<CourseDataBean> CacheDataCourse::getCourseDataBean(const std::string& id) const {
    std::vector<CourseDataBean> courses = storedList();
    const auto found = std::find_if(courses.begin(), courses.end(),
                                    [&](const CourseDataBean& c) { return c.Id() == id; });
    if (found == courses.end()) {
        return std::nullopt;
    }
    // The list is a local copy, so the match can be moved out of it.
    return std::move(*found);
}
