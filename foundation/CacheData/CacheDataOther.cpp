/*
 * Passes typed reads and writes straight to the save data under the caller's key, looking the
 * store up afresh on each call. Without a store, writes are dropped and reads give the same
 * defaults as a missing key.
 */
#include "foundation/CacheData/CacheDataOther.h"

#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

namespace {

store::SaveData* saveData() {
    return platform::Services::current().saveData;
}

}  // namespace

void CacheDataOther::setCacheBool(const std::string& key, bool value) {
    if (store::SaveData* save = saveData()) {
        save->setBool(key, value);
    }
}

bool CacheDataOther::getCacheBool(const std::string& key) const {
    const store::SaveData* save = saveData();
    return save != nullptr && save->getBool(key, false);
}

void CacheDataOther::setCacheString(const std::string& key, const std::string& value) {
    if (store::SaveData* save = saveData()) {
        save->setString(key, value);
    }
}

std::string CacheDataOther::getCacheString(const std::string& key) const {
    const store::SaveData* save = saveData();
    // The default is the text "0", not an empty string, so testing the result with empty() does
    // not detect a missing value.
    return save != nullptr ? save->getString(key, "0") : "0";
}

void CacheDataOther::setCacheInt(const std::string& key, int value) {
    if (store::SaveData* save = saveData()) {
        save->setInt(key, value);
    }
}

int CacheDataOther::getCacheInt(const std::string& key) const {
    const store::SaveData* save = saveData();
    return save != nullptr ? save->getInt(key, 0) : 0;
}
