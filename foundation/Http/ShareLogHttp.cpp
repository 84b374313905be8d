/*
 * Posts one share log entry; the two integers always yield text, so only a missing or empty member
 * id or content can refuse the form.
 */
#include "foundation/Http/ShareLogHttp.h"

#include "foundation/Http/WireText.h"

void ShareLogHttp::add(const ShareLogBean& log, actionResult callback) {
    RequestForm form;
    form.add("mvMemberId", log.MemberId())
        .add("openContentBool", WireText::Int(log.OpenContentBool()))
        .add("shareType", WireText::Int(log.ShareType()))
        .add("content", log.Content());
    post("/mvapi/shareLog/add", form, std::move(callback));
}
