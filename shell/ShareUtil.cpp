/*
 * Runs a share from the button press through the screenshot and the SDK's editor to the SDK's
 * answer. The two buttons differ only in the callback they pass to share(), which picks the
 * platform for showEditor(). The flag sharing_ is set when the capture starts and must be cleared
 * on each path that ends the share, or the buttons stay dead. filePath outlives the capture
 * because offerToOpen() needs it after a failure.
 */
#include "shell/ShareUtil.h"

#include "foundation/Manager/PopupOpener.h"
#include "platform/device/Application.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "shell/MountConfirmPopup.h"
#include "shell/PhotoTool.h"
#include "shell/SdkResultLog.h"

namespace {

constexpr int kImageContent = 2;

}  // namespace

void ShareUtil::ShareMoments() {
    share(&ShareUtil::ShareMomentsCallBack);
}

void ShareUtil::ShareFriend() {
    share(&ShareUtil::ShareFriendCallBack);
}

void ShareUtil::share(void (ShareUtil::*callBack)(const std::string&)) {
    const device::Application* application = platform::Services::current().application;
    PhotoTool* tool = PhotoTool::instance;
    // Nothing has been changed yet at this point, so a press that cannot be served leaves no
    // trace.
    if (sharing_ || application == nullptr || tool == nullptr) {
        return;
    }
    // Set before the routine starts, so a press during the capture is already ignored.
    sharing_ = true;
    filePath = (application->persistentDataPath() / kImageName).string();
    tool->startRoutine(tool->CaptureByRect(
        shareRectScenob, filePath, [self = handle<ShareUtil>(), callBack](const std::string& path) {
            if (ShareUtil* live = self.get()) {
                (live->*callBack)(path);
            }
        }));
}

void ShareUtil::ShareMomentsCallBack(const std::string& path) {
    showEditor(device::ShareSdk::kWeChatMoments, path);
}

void ShareUtil::ShareFriendCallBack(const std::string& path) {
    showEditor(device::ShareSdk::kWeChat, path);
}

void ShareUtil::showEditor(int platform, const std::string& path) {
    device::ShareSdk* sdk = platform::Services::current().shareSdk;
    // An empty path means there is no picture to send. Clearing the flag lets the user press
    // again.
    if (path.empty() || sdk == nullptr) {
        sharing_ = false;
        return;
    }
    // The handler is in place before the editor opens, so that even an immediate answer reaches
    // it.
    sdk->setShareHandler([self = handle<ShareUtil>()](int id, device::ShareSdk::State state, int on,
                                                      const nlohmann::json& result) {
        if (ShareUtil* live = self.get()) {
            live->ShareResultHandler(id, state, on, result);
        }
    });
    sdk->showShareContentEditor(platform, {path, kImageContent});
}

void ShareUtil::ShareResultHandler(int, device::ShareSdk::State state, int,
                                   const nlohmann::json& result) {
    using State = device::ShareSdk::State;
    // Begin only announces the share; the final answer is still to come, so the flag stays set.
    if (state == State::Begin) {
        return;
    }
    sharing_ = false;
    if (state == State::Success) {
        platform::Log::write("share result :" + result.dump());
        return;
    }
    SdkResultLog::Unfinished(state, result);
    // A cancelled share is the user's own choice and is only logged; a failed one leads to the
    // offer.
    if (state == State::Fail) {
        offerToOpen();
    }
}

void ShareUtil::offerToOpen() {
    auto* opener = gameObject().getComponent<PopupOpener>();
    // The texts and buttons are set on the popup's prototype, which has to happen before
    // OpenPopup() is called.
    engine::GameObject* message = opener ? engine().prototype(opener->popupMatrice) : nullptr;
    auto* content = message ? message->getComponent<MountConfirmPopup>() : nullptr;
    if (content == nullptr) {
        return;
    }
    content->yesShow = true;
    content->noShow = true;
    content->titleText = kOfferTitle;
    content->contentText = kOfferText;
    // The path is copied into the callback, so the answer needs nothing from this component and a
    // later share cannot change which file it opens.
    opener->callBack = [file = filePath](bool yes, const std::string&) {
        device::UrlOpener* viewer = platform::Services::current().urlOpener;
        if (yes && viewer != nullptr && !viewer->openFile(file)) {
            platform::Log::write("cannot open the share image with the desktop's opener");
        }
    };
    opener->OpenPopup();
}
