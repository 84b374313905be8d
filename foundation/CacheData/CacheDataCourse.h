#pragma once

#include "foundation/Bean/CourseBean.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/CacheData/BaseCacheData.h"

#include <map>
#include <optional>
#include <string>

// The Course results (the server has no endpoint for them, so they stay), the chosen course
// and every course fetched, by id.
class CacheDataCourse : public BaseCacheData<CacheDataCourse, CourseBean> {
  public:
    static constexpr const char* KEY_CURRENT_COURSE = "courseDataBean";
    static constexpr const char* KEY_COURSE_LIST = "CourseDataBeanList";

    CacheDataCourse() : BaseCacheData("CourseBeanNotSubmitList") {}
    IZqHttp* GetZqHttp() override;

    void SetCurrentCourseBean(const CourseDataBean& course);
    std::optional<CourseDataBean> GetCurrentCourseDataBean() const;
    // Adds the course under its id, replacing one kept there before.
    void addCourseDataList(const CourseDataBean& course);
    // The readable courses kept; empty when none are.
    std::map<std::string, CourseDataBean> getCourseDataBeanList() const;
    std::optional<CourseDataBean> getCourseDataBean(const std::string& id) const;
};
