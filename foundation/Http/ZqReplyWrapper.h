#pragma once

#include "foundation/Http/ActionResult.h"
#include "foundation/Http/KestraNetworkManager.h"

// Turns the post routine's outcome into the caller's one call: (true, the whole body) when
// the envelope says `success`; (false, its `message`) when it says otherwise; (false, the
// text unchanged) for anything that is no envelope and for every transport or HTTP error.
// An HTTP error that carries the token-expiry text clears the stored access token.
class ZqReplyWrapper {
  public:
    static constexpr const char* TOKEN_EXPIRED_TEXT = "Token失效，请重新登录";

    // Nothing when `caller` is nothing: the request then runs without anyone being told.
    static KestraNetworkManager::PostCallback Wrap(actionResult caller);
    static void Deliver(const actionResult& caller, bool httpError, const std::string& text);
};
