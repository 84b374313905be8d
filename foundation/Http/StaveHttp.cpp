/*
 * Converts a stave record into the form that `Add` uploads and `Refusal` inspects, so both judge a
 * record alike.
 */
#include "foundation/Http/StaveHttp.h"

#include "foundation/Http/WireText.h"

void StaveHttp::Add(const BaseBean& record, actionResult callback) {
    postUpload("/mvapi/stave/add", UploadForm(record), std::move(callback));
}

std::string StaveHttp::Refusal(const BaseBean& record) const {
    return UploadForm(record).refusal();
}

RequestForm StaveHttp::UploadForm(const BaseBean& record) {
    // Guards against a record of another kind, which becomes a refused form.
    const auto* stave = dynamic_cast<const StaveBean*>(&record);
    return stave != nullptr ? AddForm(*stave) : RequestForm::Refused("not a stave result");
}

RequestForm StaveHttp::AddForm(const StaveBean& bean) {
    RequestForm form;
    // Null and "" both turn into "-1" for the mode key, whereas the other defaults replace null
    // only: a level of "" refuses the form.
    form.addOrWhenEmpty("modeKey", bean.ModeKey(), "-1")
        .addOr("level", bean.Level(), "1")
        .add("studyRightNote", WireText::Int(bean.StudyRightNote()))
        .add("studyErrorNote", WireText::Int(bean.StudyErrorNote()))
        .addOr("studyUseTime", bean.StudyUseTime(), "0")
        .addOr("testRealAccuracy", bean.TestRealAccuracy(), "0")
        .add("playDate", WireText::Date(bean.PlayDate()));
    return form;
}
