/*
 * Uploads single results along two paths: `Add` for a queued record and `addSingleNoSign` for a
 * logged-out one. Both share `addResultFields`, so a field added there changes both requests. The
 * remaining methods query totals and the best run.
 */
#include "foundation/Http/SingleHttp.h"

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/WireText.h"

void SingleHttp::Add(const BaseBean& record, actionResult callback) {
    postUpload("/mvapi/single/add", UploadForm(record), std::move(callback));
}

// Runs the same form building as `Add` but sends nothing, so a record can be checked beforehand.
std::string SingleHttp::Refusal(const BaseBean& record) const {
    return UploadForm(record).refusal();
}

RequestForm SingleHttp::UploadForm(const BaseBean& record) {
    const auto* single = dynamic_cast<const SingleBean*>(&record);
    if (single == nullptr) {
        return RequestForm::Refused("not a single result");
    }
    RequestForm form;
    // An instrument of 0 is sent as "1"; any other value goes unchanged, so 3 is sent as "3".
    form.add("musicalInstruments",
             WireText::Int(single->MusicalInstruments() == 0 ? 1 : single->MusicalInstruments()));
    addResultFields(form, *single);
    return form;
}

void SingleHttp::addSingleNoSign(const SingleBean& bean, actionResult callback) {
    RequestForm form;
    // An empty machine code is left out rather than refusing the form. Unlike in `UploadForm`, an
    // instrument of 0 stays "0" here.
    form.addIfNonEmpty("machineCode", CacheDataUser::Instance().getMachineCode())
        .add("musicalInstruments", WireText::Int(bean.MusicalInstruments()));
    addResultFields(form, bean);
    post("/mvapi/single/addSingleNoSign", form, std::move(callback));
}

void SingleHttp::getLevelAndScore(actionResult callback) {
    post("/mvapi/single/getLevelAndScore", {}, std::move(callback));
}

void SingleHttp::getMaxRightByLevel(const std::string& level, int musicalInstruments,
                                    actionResult callback) {
    RequestForm form;
    // An empty level refuses the form, as there is no default for it here.
    form.add("level", level).add("musicalInstruments", WireText::Int(musicalInstruments));
    post("/mvapi/single/getMaxRightByLevel", form, std::move(callback));
}

// The fields after the instrument, shared by the logged-in and the logged-out upload.
void SingleHttp::addResultFields(RequestForm& form, const SingleBean& bean) {
    // Null level and score become "0", but "" in either refuses the form; the numeric fields
    // always have text.
    form.add("playType", WireText::Int(bean.PlayType()))
        .addOr("level", bean.Level(), "0")
        .addOr("score", bean.Score(), "0")
        .add("combo", WireText::Int(bean.Combo()))
        .add("rightNote", WireText::Int(bean.RightNote()))
        .add("errorNote", WireText::Int(bean.ErrorNote()))
        .add("playDate", WireText::Date(bean.PlayDate()));
}
