#pragma once

#include "foundation/Bean/CourseBean.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/CacheData/BaseCacheData.h"

#include <optional>
#include <string>
#include <vector>

// The Course results (the server has no endpoint for them, so they stay), the chosen course
// and every course fetched, one per id, in the order they were first added.
class CacheDataCourse : public BaseCacheData<CacheDataCourse, CourseBean> {
  public:
    static constexpr const char* KEY_CURRENT_COURSE = "courseDataBean";
    static constexpr const char* KEY_COURSE_LIST = "CourseDataBeanList";

    CacheDataCourse() : BaseCacheData("CourseBeanNotSubmitList") {}
    IZqHttp* GetZqHttp() override;

    void SetCurrentCourseBean(const CourseDataBean& course);
    std::optional<CourseDataBean> GetCurrentCourseDataBean() const;
    // Adds the course under its id; one kept there before is replaced in its place.
    void addCourseDataList(const CourseDataBean& course);
    // The readable courses kept, in the order they were first added; empty when none are.
    std::vector<CourseDataBean> getCourseDataBeanList() const;
    std::optional<CourseDataBean> getCourseDataBean(const std::string& id) const;
};
