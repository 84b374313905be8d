#pragma once

#include "foundation/Bean/SongBean.h"
#include "foundation/Http/BaseZqHttp.h"
#include "foundation/Http/IZqHttp.h"

// Song results, the song lists and the study history.
class SongHttp : public BaseZqHttp<SongHttp>, public IZqHttp {
  public:
    // A successful reply carries the server's id of the run in `message`.
    void Add(const BaseBean& record, actionResult callback) override;
    std::string Refusal(const BaseBean& record) const override;
    void getSongDataTestList(actionResult callback);
    void getSongDataList(actionResult callback);
    void GetMvSongMaxList(actionResult callback);
    void findStudyData(actionResult callback);

  private:
    static RequestForm UploadForm(const BaseBean& record);
    static RequestForm AddForm(const SongBean& bean);
};
