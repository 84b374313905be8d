#pragma once

#include "foundation/Bean/StaveBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

// Uploads Stave results.
class StaveHttp : public BaseZqHttp<StaveHttp>, public IZqHttp {
  public:
    void Add(const BaseBean& record, actionResult callback) override;

  private:
    static RequestForm AddForm(const StaveBean& bean);
};
