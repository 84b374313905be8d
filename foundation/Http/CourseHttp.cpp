/*
 * Each request is dropped along with its callback, so callers must not wait for an answer.
 */
#include "foundation/Http/CourseHttp.h"

void CourseHttp::getCourseDataList(actionResult /*callback*/) {}

void CourseHttp::Add(const BaseBean& /*record*/, actionResult /*callback*/) {}

std::string CourseHttp::Refusal(const BaseBean& /*record*/) const {
    return "";
}
