#include "foundation/CacheData/CacheDataCourse.h"

#include "foundation/Http/CourseHttp.h"

namespace {

nlohmann::json storedMap() {
    const store::SaveData* save = platform::Services::current().saveData;
    nlohmann::json map =
        save != nullptr ? save->getJson(CacheDataCourse::KEY_COURSE_LIST, nlohmann::json::object())
                        : nlohmann::json::object();
    return map.is_object() ? map : nlohmann::json::object();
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
    nlohmann::json map = storedMap();
    map[course.Id().value_or("")] = BeanJson::ToJson(course);
    save->setJson(KEY_COURSE_LIST, map);
}

std::map<std::string, CourseDataBean> CacheDataCourse::getCourseDataBeanList() const {
    std::map<std::string, CourseDataBean> courses;
    const nlohmann::json map = storedMap();
    for (const auto& [id, stored] : map.items()) {
        CourseDataBean course;
        if (BeanJson::FromJson(stored, course)) {
            courses.emplace(id, std::move(course));
        }
    }
    return courses;
}

std::optional<CourseDataBean> CacheDataCourse::getCourseDataBean(const std::string& id) const {
    auto courses = getCourseDataBeanList();
    const auto found = courses.find(id);
    if (found == courses.end()) {
        return std::nullopt;
    }
    return std::move(found->second);
}
