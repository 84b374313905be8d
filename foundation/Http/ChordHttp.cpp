/*
 * Turns a chord result into form fields and posts it as a queue upload. Add and Refusal both go
 * through UploadForm, so the reason Refusal reports is the one that would stop Add.
 */
#include "foundation/Http/ChordHttp.h"

#include "foundation/Http/WireText.h"

void ChordHttp::Add(const BaseBean& record, actionResult callback) {
    postUpload("/mvapi/chord/add", UploadForm(record), std::move(callback));
}

std::string ChordHttp::Refusal(const BaseBean& record) const {
    return UploadForm(record).refusal();
}

RequestForm ChordHttp::UploadForm(const BaseBean& record) {
    const auto* chord = dynamic_cast<const ChordBean*>(&record);
    // A refused form is not sent; PostUpload answers its callback with false and this reason.
    return chord != nullptr ? AddForm(*chord) : RequestForm::Refused("not a chord result");
}

// The addOr calls pass a fallback text for their field, "1" for the level and "0" for the others.
RequestForm ChordHttp::AddForm(const ChordBean& bean) {
    RequestForm form;
    form.add("modeKey", bean.ModeKey())
        .add("playType", WireText::Int(bean.PlayType()))
        .addOr("level", bean.Level(), "1")
        .add("studyRightNote", WireText::Int(bean.StudyRightNote()))
        .add("studyErrorNote", WireText::Int(bean.StudyErrorNote()))
        .addOr("studyUseTime", bean.StudyUseTime(), "0")
        .addOr("testRealAccuracy", bean.TestRealAccuracy(), "0")
        .addOr("score", bean.Score(), "0")
        .add("combo", WireText::Int(bean.Combo()))
        .add("playDate", WireText::Date(bean.PlayDate()));
    return form;
}
