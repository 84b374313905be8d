#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace device {

// Stand-in for the phone's social share and sign-in SDK. It records what it is asked and
// answers every sign-in and share with the SDK's failure state. As the real SDK, it answers
// later, at pump() (once per frame), through the handler set at that time. A test may give
// the sign-in answers of its own (a scripted provider) by overriding userInfoAnswer.
class ShareSdk {
  public:
    static constexpr int kWeChat = 22;         // WeChat friends
    static constexpr int kWeChatMoments = 23;  // WeChat moments
    static constexpr const char* kSignInUnavailable =
        "WeChat sign-in is not available on this platform";
    static constexpr const char* kShareUnavailable =
        "sharing to WeChat is not available on this platform";

    enum class State { Begin = 0, Success = 1, Fail = 2, Cancel = 3 };
    using Handler =
        std::function<void(int requestId, State state, int platform, const nlohmann::json& result)>;
    struct ShareContent {
        std::string imagePath;
        int contentType = 0;
    };
    struct ShareRequest {
        int platform = 0;
        ShareContent content;
    };

    struct Answer {
        State state = State::Fail;
        nlohmann::json result;
    };

    virtual ~ShareSdk() = default;

    void submitPrivacyGrant(bool granted) { privacyGrant_ = granted; }
    void setUserInfoHandler(Handler handler) { userInfoHandler_ = std::move(handler); }
    void setShareHandler(Handler handler) { shareHandler_ = std::move(handler); }

    int getUserInfo(int platform);
    int showShareContentEditor(int platform, const ShareContent& content);
    void pump();

    std::optional<bool> privacyGrant() const { return privacyGrant_; }
    const std::vector<int>& userInfoRequests() const { return userInfoRequests_; }
    const std::vector<ShareRequest>& shareRequests() const { return shareRequests_; }

  protected:
    // What a user-info request of the platform answers.
    virtual Answer userInfoAnswer(int platform);

  private:
    struct Pending {
        bool share = false;
        int requestId = 0;
        int platform = 0;
    };

    std::optional<bool> privacyGrant_;
    Handler userInfoHandler_;
    Handler shareHandler_;
    std::vector<int> userInfoRequests_;
    std::vector<ShareRequest> shareRequests_;
    std::deque<Pending> pending_;
    int nextRequestId_ = 1;
};

}  // namespace device
