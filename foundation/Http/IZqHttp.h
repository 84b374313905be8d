#pragma once

#include "foundation/Bean/BaseBean.h"
#include "foundation/Http/ActionResult.h"

#include <string>

// An endpoint that uploads result records; the unsent-result queues send through it. A record
// of another kind than the endpoint's is not sent and answers false. An upload belongs to
// the queue that sent it: its callback runs even after the scene that asked has gone.
class IZqHttp {
  public:
    virtual ~IZqHttp() = default;
    virtual void Add(const BaseBean& record, actionResult callback) = 0;
    // "" when Add would send the record, else why it cannot go as it is ("empty field id").
    virtual std::string Refusal(const BaseBean& record) const = 0;
};
