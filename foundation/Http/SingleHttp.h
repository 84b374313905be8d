#pragma once

#include "foundation/Bean/SingleBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

#include <string>

// Single results (logged in and out), the profile's totals and the best run of a level.
class SingleHttp : public BaseZqHttp<SingleHttp>, public IZqHttp {
  public:
    void Add(const BaseBean& record, actionResult callback) override;
    std::string Refusal(const BaseBean& record) const override;
    // The logged-out upload: carries the machine code and sends the instrument unchanged.
    void addSingleNoSign(const SingleBean& bean, actionResult callback);
    void getLevelAndScore(actionResult callback);
    void getMaxRightByLevel(const std::string& level, int musicalInstruments,
                            actionResult callback);

  private:
    static RequestForm UploadForm(const BaseBean& record);
    static void addResultFields(RequestForm& form, const SingleBean& bean);
};
