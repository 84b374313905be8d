/*
 * Implements the shared upload interface for one record type, with private form builders that need
 * no object state.
 */
#pragma once

#include "foundation/Bean/StaveBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

// Uploads Stave results.
class StaveHttp : public BaseZqHttp<StaveHttp>, public IZqHttp {
  public:
    void Add(const BaseBean& record, actionResult callback) override;
    // Gives "" when `Add` could send the record, else the reason it could not.
    std::string Refusal(const BaseBean& record) const override;

  private:
    static RequestForm UploadForm(const BaseBean& record);
    static RequestForm AddForm(const StaveBean& bean);
};
