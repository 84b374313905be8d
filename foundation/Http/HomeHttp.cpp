#include "foundation/Http/HomeHttp.h"

void HomeHttp::checkVersion(const std::string& version, actionResult callback) {
    RequestForm form;
    form.add("version", version)
        .add("androidOrIos", "android")
        .add("statlyChannel", STATLY_CHANNEL);
    post("/mvapi/apkupdate/version", form, std::move(callback));
}
