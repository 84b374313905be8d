#pragma once

#include "foundation/Http/ActionResult.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "foundation/Http/RequestForm.h"
#include "foundation/Http/ZqReplyWrapper.h"
#include "foundation/Util/BaseSingletonManager.h"

#include <string>

// Base of the endpoint classes: posts a form on the scene's client with the caller's
// callback wrapped, so the caller always hears one (bool, text).
template <class T>
class BaseZqHttp : public BaseSingletonManager<T> {
  public:
    static KestraNetworkManager::PostCallback zqCallBack(actionResult caller) {
        return ZqReplyWrapper::Wrap(std::move(caller));
    }

  protected:
    static void post(const std::string& path, const RequestForm& form, actionResult caller) {
        if (KestraNetworkManager* client = KestraNetworkManager::Instance()) {
            client->_Post(path, form, zqCallBack(std::move(caller)));
        }
    }
    // An upload of a queued result, which outlives the scene that asked for it.
    static void postUpload(const std::string& path, const RequestForm& form, actionResult caller) {
        KestraNetworkManager::PostUpload(path, form, zqCallBack(std::move(caller)));
    }
};
