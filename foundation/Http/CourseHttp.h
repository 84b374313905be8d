#pragma once

#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

#include <string>

// The server has no course endpoint: nothing is sent and no callback ever runs, so course
// results stay in their unsent list on the device.
class CourseHttp : public BaseZqHttp<CourseHttp>, public IZqHttp {
  public:
    void getCourseDataList(actionResult callback);
    void Add(const BaseBean& record, actionResult callback) override;
    std::string Refusal(const BaseBean& record) const override;
};
