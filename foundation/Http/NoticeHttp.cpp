/*
 * Asks the server for its notice list with a field-less POST.
 */
#include "foundation/Http/NoticeHttp.h"

void NoticeHttp::getNoticeListTop10(actionResult callback) {
    post("/mvapi/notice/findListTop10", {}, std::move(callback));
}
