/*
 * Declares the chord endpoint, with one form builder behind both sending and the refusal check.
 */
#pragma once

#include "foundation/Bean/ChordBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

// Uploads Chord results.
class ChordHttp : public BaseZqHttp<ChordHttp>, public IZqHttp {
  public:
    void Add(const BaseBean& record, actionResult callback) override;
    std::string Refusal(const BaseBean& record) const override;

  private:
    // Accepts any record type and refuses those that are not a ChordBean.
    static RequestForm UploadForm(const BaseBean& record);
    static RequestForm AddForm(const ChordBean& bean);
};
