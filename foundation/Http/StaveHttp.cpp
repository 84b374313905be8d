#include "foundation/Http/StaveHttp.h"

#include "foundation/Http/WireText.h"

void StaveHttp::Add(const BaseBean& record, actionResult callback) {
    const auto* stave = dynamic_cast<const StaveBean*>(&record);
    post("/mvapi/stave/add",
         stave != nullptr ? AddForm(*stave) : RequestForm::Refused("not a stave result"),
         std::move(callback));
}

RequestForm StaveHttp::AddForm(const StaveBean& bean) {
    RequestForm form;
    form.addOrWhenEmpty("modeKey", bean.ModeKey(), "-1")
        .addOr("level", bean.Level(), "1")
        .add("studyRightNote", WireText::Int(bean.StudyRightNote()))
        .add("studyErrorNote", WireText::Int(bean.StudyErrorNote()))
        .addOr("studyUseTime", bean.StudyUseTime(), "0")
        .addOr("testRealAccuracy", bean.TestRealAccuracy(), "0")
        .add("playDate", WireText::Date(bean.PlayDate()));
    return form;
}
