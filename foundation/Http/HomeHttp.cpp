/*
 * Posts the given version with a fixed "android" platform and the channel from CommonParams, on
 * the scene's client.
 */
#include "foundation/Http/HomeHttp.h"

#include "foundation/Util/CommonParams.h"

void HomeHttp::checkVersion(const std::string& version, actionResult callback) {
    RequestForm form;
    form.add("version", version)
        .add("androidOrIos", "android")
        .add("statlyChannel", CommonParams::Instance().GetStatlyChannel());
    post("/mvapi/apkupdate/version", form, std::move(callback));
}
