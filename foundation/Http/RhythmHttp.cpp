/*
 * Turns a finished rhythm run into an upload form and fetches the rhythm lists. `Add` and
 * `Refusal` both go through `UploadForm`, so the check and the upload apply the same rules.
 */
#include "foundation/Http/RhythmHttp.h"

#include "foundation/Http/WireText.h"

void RhythmHttp::Add(const BaseBean& record, actionResult callback) {
    postUpload("/mvapi/rhythm/add", UploadForm(record), std::move(callback));
}

// Builds the whole form only to read its reason; "" means the record can be uploaded.
std::string RhythmHttp::Refusal(const BaseBean& record) const {
    return UploadForm(record).refusal();
}

RequestForm RhythmHttp::UploadForm(const BaseBean& record) {
    // The interface passes the base type, so a record of another kind is caught here and becomes a
    // refused form.
    const auto* rhythm = dynamic_cast<const RhythmBean*>(&record);
    return rhythm != nullptr ? AddForm(*rhythm) : RequestForm::Refused("not a rhythm result");
}

void RhythmHttp::GetRhythmWeightList(actionResult callback) {
    post("/mvapi/rhythm/rhythmWeightList", {}, std::move(callback));
}

void RhythmHttp::GetRhythmLevelList(actionResult callback) {
    post("/mvapi/rhythm/rhythmLevelList", {}, std::move(callback));
}

void RhythmHttp::RhythmMaxList(actionResult callback) {
    post("/mvapi/rhythm/mvRhythmMaxList", {}, std::move(callback));
}

RequestForm RhythmHttp::AddForm(const RhythmBean& bean) {
    RequestForm form;
    // A null level goes out as "0", while "" refuses the form.
    form.addOr("level", bean.Level(), "0")
        .addOr("score", bean.Score(), "0")
        .addOr("modelType", bean.ModelType(), "0")
        .add("rightNote", WireText::Int(bean.RightNote()))
        .add("errorNote", WireText::Int(bean.ErrorNote()))
        .add("playDate", WireText::Date(bean.PlayDate()));
    return form;
}
