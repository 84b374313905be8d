/*
 * Adapts a caller's callback to the post routine and sorts each outcome into exactly one call.
 */
#include "foundation/Http/ZqReplyWrapper.h"

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/ResponseEnvelope.h"

KestraNetworkManager::PostCallback ZqReplyWrapper::Wrap(actionResult caller) {
    // Tested before wrapping, since a lambda around an empty function would look callable and
    // throw when invoked.
    if (!caller) {
        return {};
    }
    return [caller = std::move(caller)](bool httpError, const std::string& text) {
        Deliver(caller, httpError, text);
    };
}

void ZqReplyWrapper::Deliver(const actionResult& caller, bool httpError, const std::string& text) {
    if (httpError) {
        if (text.find(TOKEN_EXPIRED_TEXT) != std::string::npos) {
            // Cleared before the caller runs, so the callback already sees the token gone.
            CacheDataUser::Instance().setXAccessToken("");
        }
        caller(false, text);
        return;
    }
    if (const auto body = ResponseEnvelope::ParseObject(text)) {
        const auto success = body->find("success");
        // A `success` that is no boolean, such as the text "true", falls through to the failure at
        // the end.
        if (success != body->end() && success->is_boolean()) {
            if (success->get<bool>()) {
                caller(true, text);
                return;
            }
            // A null message gives "", while a missing one hands over the whole body.
            if (const auto message = ResponseEnvelope::MemberText(*body, "message")) {
                caller(false, *message);
                return;
            }
        }
    }
    caller(false, text);
}
