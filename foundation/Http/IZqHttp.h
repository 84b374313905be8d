#pragma once

#include "foundation/Bean/BaseBean.h"
#include "foundation/Http/ActionResult.h"

// An endpoint that uploads result records; the unsent-result queues send through it. A record
// of another kind than the endpoint's is not sent and answers false.
class IZqHttp {
  public:
    virtual ~IZqHttp() = default;
    virtual void Add(const BaseBean& record, actionResult callback) = 0;
};
