/*
 * Uploads song runs and fetches the song lists and study history. Uploads pass from the base-typed
 * record through `UploadForm` to `AddForm`; the list queries send no fields.
 */
#include "foundation/Http/SongHttp.h"

#include "foundation/Http/WireText.h"

void SongHttp::Add(const BaseBean& record, actionResult callback) {
    postUpload("/mvapi/song/add", UploadForm(record), std::move(callback));
}

// Reports the reason `Add` would be refused for, or "" when the form can be sent.
std::string SongHttp::Refusal(const BaseBean& record) const {
    return UploadForm(record).refusal();
}

RequestForm SongHttp::UploadForm(const BaseBean& record) {
    // A record that is no `SongBean` gives a null pointer and thus a refused form, never a partial
    // one.
    const auto* song = dynamic_cast<const SongBean*>(&record);
    return song != nullptr ? AddForm(*song) : RequestForm::Refused("not a song result");
}

void SongHttp::getSongDataTestList(actionResult callback) {
    post("/mvapi/song/songDataTestList", {}, std::move(callback));
}

void SongHttp::getSongDataList(actionResult callback) {
    post("/mvapi/song/songDataList", {}, std::move(callback));
}

void SongHttp::GetMvSongMaxList(actionResult callback) {
    post("/mvapi/song/mvSongMaxList", {}, std::move(callback));
}

void SongHttp::findStudyData(actionResult callback) {
    post("/mvapi/song/findStudyData", {}, std::move(callback));
}

RequestForm SongHttp::AddForm(const SongBean& bean) {
    RequestForm form;
    // A null id or score is left out, but "" in either refuses the form. Mode key, song id and
    // song name have no default, so a run lacking one of them is not sent. A NaN accuracy goes out
    // as "0", and 83.33 as "83.33".
    form.addIfSet("id", bean.Id())
        .add("modeKey", bean.ModeKey())
        .add("songDataId", bean.SongDataId())
        .add("songDataName", bean.SongDataName())
        .addIfSet("score", bean.Score())
        .add("studyRightNote", WireText::Int(bean.StudyRightNote()))
        .add("studyErrorNote", WireText::Int(bean.StudyErrorNote()))
        .add("studyUseTime", WireText::Int(bean.StudyUseTime()))
        .add("testRealAccuracy", WireText::Float(bean.TestRealAccuracy()))
        .add("playDate", WireText::Date(bean.PlayDate()));
    return form;
}
