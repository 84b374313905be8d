#include "platform/device/ShareSdk.h"

namespace device {

int ShareSdk::getUserInfo(int platform) {
    userInfoRequests_.push_back(platform);
    pending_.push_back({false, nextRequestId_, platform});
    return nextRequestId_++;
}

int ShareSdk::showShareContentEditor(int platform, const ShareContent& content) {
    shareRequests_.push_back({platform, content});
    pending_.push_back({true, nextRequestId_, platform});
    return nextRequestId_++;
}

void ShareSdk::pump() {
    std::deque<Pending> due;
    due.swap(pending_);
    const nlohmann::json failure = {
        {"msg", "sign-in and sharing are not available on this desktop"}, {"stack", ""}};
    for (const Pending& answer : due) {
        // Copied: a handler may replace itself while it runs.
        const Handler handler = answer.share ? shareHandler_ : userInfoHandler_;
        if (handler) {
            handler(answer.requestId, State::Fail, answer.platform, failure);
        }
    }
}

}  // namespace device
