/*
 * Saves the notices as one JSON list, replaced whole on each save, and reads them back on request.
 * Without save data, saving does nothing and reading gives the same empty list as a missing key.
 */
#include "foundation/CacheData/CacheDataNotice.h"

#include "foundation/Bean/BeanJson.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

void CacheDataNotice::saveNoticeBeanList(const std::vector<NoticeBean>& notices) {
    if (store::SaveData* save = platform::Services::current().saveData) {
        save->setJson(KEY_NOTICE_LIST, BeanJson::ListToJson(notices));
    }
}

std::vector<NoticeBean> CacheDataNotice::getNoticeBeanList() const {
    const store::SaveData* save = platform::Services::current().saveData;
    if (save == nullptr || !save->hasKey(KEY_NOTICE_LIST)) {
        return {};
    }
    return BeanJson::ListFromJson<NoticeBean>(save->getJson(KEY_NOTICE_LIST));
}
