/*
 * Queues each request and answers it at a later pump, so the caller already holds the request id
 * when the handler is called with it. Sign-ins and shares wait in one queue and are answered in
 * the order they were made.
 */
#include "platform/device/ShareSdk.h"

namespace device {

int ShareSdk::getUserInfo(int platform) {
    userInfoRequests_.push_back(platform);
    // The queued id is the returned one: the first request queues 1, returns 1 and leaves 2 for
    // the next.
    pending_.push_back({false, nextRequestId_, platform});
    return nextRequestId_++;
}

int ShareSdk::showShareContentEditor(int platform, const ShareContent& content) {
    shareRequests_.push_back({platform, content});
    pending_.push_back({true, nextRequestId_, platform});
    return nextRequestId_++;
}

ShareSdk::Answer ShareSdk::userInfoAnswer(int platform) {
    return {State::Fail,
            {{"msg", platform == kWeChat ? kSignInUnavailable
                                         : "sign-in is not available on this platform"},
             {"stack", ""}}};
}

void ShareSdk::pump() {
    std::deque<Pending> due;
    // Emptying the queue first lets a handler make new requests during the loop; those wait for
    // the next pump.
    due.swap(pending_);
    for (const Pending& asked : due) {
        // Copied: a handler may replace itself while it runs.
        const Handler handler = asked.share ? shareHandler_ : userInfoHandler_;
        // With no handler set, the request is dropped rather than kept.
        if (!handler) {
            continue;
        }
        if (asked.share) {
            const bool weChat = asked.platform == kWeChat || asked.platform == kWeChatMoments;
            handler(
                asked.requestId, State::Fail, asked.platform,
                {{"msg", weChat ? kShareUnavailable : "sharing is not available on this platform"},
                 {"stack", ""}});
        } else {
            const Answer answer = userInfoAnswer(asked.platform);
            handler(asked.requestId, answer.state, asked.platform, answer.result);
        }
    }
}

}  // namespace device
