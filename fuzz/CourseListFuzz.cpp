#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Course/CourseListController.h"
#include "app/ListPopups.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/Http/ZqReplyWrapper.h"
#include "fuzz/FuzzApp.h"
#include "shell/ReplyTo.h"

namespace {

FuzzApp& App() {
    static FuzzApp* app = new FuzzApp(app::registerCourseListPopup);
    return *app;
}

CourseListController& List(engine::GameObject& popup) {
    auto* list = popup.getComponentInChildren<CourseListController>(true);
    if (list == nullptr) {
        std::abort();
    }
    return *list;
}

// The built-in courses with their scores, as the first opening of the list keeps them: each
// input starts from them, so the popup does not fetch and read them again every time.
const std::vector<CourseDataBean>& BuiltInCourses() {
    static const std::vector<CourseDataBean>* courses = [] {
        FuzzApp& app = App();
        app.reset(false);
        engine::GameObject& popup = app.open("ItemsCoursePopup");
        app.frames(2);
        app.close(popup);
        return new std::vector<CourseDataBean>(CacheDataCourse::Instance().getCourseDataBeanList());
    }();
    return *courses;
}

}  // namespace

// The course list popup on any list reply, through the reply wrapper as the app gets it, over a
// cache that holds the built-in courses; the courses it keeps go into the course cache, which the
// next opening of the popup reads back (and whose courses without a score it fetches again, from
// whatever address they name).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzApp& app = App();
    const std::vector<CourseDataBean>& builtIn = BuiltInCourses();
    FuzzedDataProvider input(data, size);
    app.reset(input.ConsumeBool());
    for (const CourseDataBean& course : builtIn) {
        CacheDataCourse::Instance().addCourseDataList(course);
    }
    const bool httpError = input.ConsumeBool();
    const std::string reply = input.ConsumeRemainingBytesAsString();

    engine::GameObject& first = app.open("ItemsCoursePopup");
    ZqReplyWrapper::Deliver(ReplyTo(List(first), &CourseListController::songListCallBack),
                            httpError, reply);
    app.frames(2);
    app.close(first);

    engine::GameObject& again = app.open("ItemsCoursePopup");
    List(again);
    CacheDataCourse& cache = CacheDataCourse::Instance();
    for (const CourseDataBean& course : cache.getCourseDataBeanList()) {
        cache.getCourseDataBean(course.Id().value_or(""));
    }
    app.frames(2);
    app.close(again);
    return 0;
}
