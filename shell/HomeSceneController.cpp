/*
 * Sets up the home scene and keeps its message badge current. start applies the screen settings,
 * asks for the version check and hands over to initApp, which starts analytics, registers a device
 * that has no machine code and begins the repeating poll. A poll asks the feedback endpoint for a
 * count and passes a readable one to setMessageBadge. The scene's objects are reached through
 * HomeView, and a step whose object or service is absent is skipped.
 */
#include "shell/HomeSceneController.h"

#include <memory>

#include "foundation/Bean/BaseBean.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/FeedbackHttp.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Util/CommonParams.h"
#include "platform/device/Analytics.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/Screen.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "shell/AppVersionText.h"
#include "shell/HomeView.h"
#include "shell/InitApplication.h"
#include "shell/PopupLayout.h"
#include "shell/ReplyFields.h"

namespace {
constexpr const char* kNewMessage = "Is New Message";
constexpr const char* kAppleButton = "Canvas/Login Button/Apple Login Button";
constexpr const char* kWxButton = "Canvas/Login Button/Wx Login Button";
}  // namespace

void HomeSceneController::awake() {
    if (device::Screen* screen = platform::Services::current().screen) {
        screen->setOrientation(device::Screen::Orientation::Portrait);
    }
}

void HomeSceneController::start() {
    engine().targetFrameRate = 60;
    if (device::Screen* screen = platform::Services::current().screen) {
        screen->setSleepTimeout(device::Screen::kNeverSleep);
    }
    if (HomeView* view = HomeView::Instance()) {
        PopupLayout::SetText(view->versionScenob, AppVersionText::Label());
    }
    // With true, a release the user chose to skip opens no popup. The empty callback means nothing
    // more runs when there is no newer release.
    InitApplication::Instance().checkUpdateVersion(true, {});
    if (engine::GameObject* apple = engine().find(kAppleButton)) {
        apple->setActive(false);
    }
    if (engine::GameObject* wx = engine().find(kWxButton)) {
        // Only x changes, so the button keeps its height while it moves to its parent's x origin.
        engine::Vec3 p = wx->transform().localPosition();
        p.x = 0;
        wx->transform().setLocalPosition(p);
    }
    initApp();
    CommonParams::RunModel = ModelName::Home;
}

void HomeSceneController::initApp() {
    const platform::Services& services = platform::Services::current();
    const std::string channel = CommonParams::Instance().GetStatlyChannel();
    if (services.analytics) {
        services.analytics->start("crash-report", channel);
        services.analytics->start("analytics", channel);
    }
    CacheDataUser& user = CacheDataUser::Instance();
    // An empty machine code marks a first run. Without an identity service nothing is stored here,
    // so a later start can try again.
    if (user.getMachineCode().empty() && services.identity) {
        // The GUID makes the codes differ between two installs that report the same device
        // identifier.
        const std::string code =
            services.identity->uniqueIdentifier() + "*-*" + BaseBean::NewGuid();
        user.setMachineCode(code);
        UserHttp::Instance().addFirstOpenAppLog(code);
        invoke("openInformationCollect", 1, [this] { openInformationCollect(); });
    }
    invokeRepeating("NewMessageConunt", 1, kMessagePollPeriod, [this] { NewMessageConunt(); });
}

void HomeSceneController::openInformationCollect() {
    InitApplication::Instance().openInformationCollect();
}

void HomeSceneController::NewMessageConunt() {
    // A poll still unanswered is not asked again.
    if (poll_.pending()) {
        return;
    }
    poll_.begin();
    engine::Ref<HomeSceneController> self = handle<HomeSceneController>();
    FeedbackHttp::Instance().NewCount([self](bool ok, const std::string& text) {
        auto home = self.lock();
        if (!home) {
            return;
        }
        // Ended before the reply is read, so a failed or unreadable reply does not block the next
        // poll.
        home->poll_.end();
        const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
        const auto count = result ? ReplyFields::Integer(*result) : std::nullopt;
        if (count) {
            // A count of 3 shows the badge and 0 hides it; an unreadable count leaves it as it
            // was. A JSON string is taken by value because dump() would put quotes around it.
            setMessageBadge(*count > 0,
                            result->is_string() ? result->get<std::string>() : result->dump());
        }
    });
}

void HomeSceneController::setMessageBadge(bool shown, const std::string& count) {
    HomeView* view = HomeView::Instance();
    if (!view) {
        return;
    }
    if (auto label = view->messageButtonCountText.lock()) {
        // When hiding, the old text stays, as the badge around it is switched off.
        if (shown) {
            PopupLayout::SetText(view->messageButtonCountText, count);
        }
        if (engine::Transform* badge = label->transform().parent()) {
            badge->gameObject().setActive(shown);
        }
    }
    if (auto animator = view->messageButtonAnimator.lock()) {
        animator->setBool(kNewMessage, shown);
    }
}

void HomeSceneController::MessageButtionClick() {
    // Hides the badge only until a later poll: a count still above 0 shows it again.
    setMessageBadge(false, "");
}

void HomeSceneController::update() {
    if (!engine().input().backKeyDown()) {
        return;
    }
    if (HomeView* view = HomeView::Instance()) {
        if (auto question = view->exitConfirmPopup.lock()) {
            question->setActive(true);
        }
    }
}

void HomeSceneController::EnterExit() {
    engine().quit();
}

void HomeSceneController::CancelExit() {
    // The question is hidden 0.1 seconds after the press, not within it.
    invoke("CancelExitInvoke", 0.1f, [this] { CancelExitInvoke(); });
}

void HomeSceneController::CancelExitInvoke() {
    if (HomeView* view = HomeView::Instance()) {
        if (auto question = view->exitConfirmPopup.lock()) {
            question->setActive(false);
        }
    }
}
