#pragma once

#include "foundation/Bean/RhythmBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

// Rhythm results, the cell weights, the level list and the best scores per level.
class RhythmHttp : public BaseZqHttp<RhythmHttp>, public IZqHttp {
  public:
    void Add(const BaseBean& record, actionResult callback) override;
    std::string Refusal(const BaseBean& record) const override;
    void GetRhythmWeightList(actionResult callback);
    void GetRhythmLevelList(actionResult callback);
    void RhythmMaxList(actionResult callback);

  private:
    static RequestForm UploadForm(const BaseBean& record);
    static RequestForm AddForm(const RhythmBean& bean);
};
