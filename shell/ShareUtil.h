#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/device/ShareSdk.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The share card's share buttons: a screenshot of the card, handed to the social SDK's share
// editor for WeChat moments or a friend. Where the SDK cannot share (the desktop), the saved
// picture is offered to the desktop's image viewer through the PopupOpener on this object.
class ShareUtil : public engine::Component {
  public:
    static constexpr const char* kImageName = "melvoraShare.png";
    static constexpr const char* kOfferTitle = "提示";
    static constexpr const char* kOfferText =
        "这里不能分享到微信。\n分享图片已经保存，要打开看看吗？";

    engine::Ref<engine::GameObject> shareRectScenob;
    std::string filePath;

    void ShareMoments();
    void ShareFriend();
    void ShareMomentsCallBack(const std::string& path);
    void ShareFriendCallBack(const std::string& path);
    void ShareResultHandler(int reqID, device::ShareSdk::State state, int platform,
                            const nlohmann::json& result);

  private:
    void share(void (ShareUtil::*callBack)(const std::string&));
    void showEditor(int platform, const std::string& path);
    void offerToOpen();
    // From the button press to the SDK's answer, a second press does nothing.
    bool sharing_ = false;
};
