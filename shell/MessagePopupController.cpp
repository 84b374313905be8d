#include "shell/MessagePopupController.h"

#include <algorithm>
#include <cstdio>

#include "foundation/Bean/LocalDateTime.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/FeedbackHttp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ListContent.h"
#include "shell/PopupLayout.h"
#include "shell/ReplyFields.h"
#include "shell/ReplyTo.h"

namespace {

constexpr float kBubbleSpacing = 20;

ui::InputField* Field(const engine::Ref<engine::GameObject>& label) {
    auto object = label.lock();
    engine::Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? parent->gameObject().getComponent<ui::InputField>() : nullptr;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string NowText() {
    const LocalDateTime now = LocalDateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

void MessagePopupController::start() {
    ui::InputField* field = Field(inputFieldMessage);
    CacheDataUser& user = CacheDataUser::Instance();
    isLogin = user.isLogin();
    memberId_ = user.getId();
    // Read-only unless someone is logged in.
    if (field) {
        field->interactable = isLogin;
        field->setText(isLogin ? "" : kLoginFirst);
    }
    if (engine::GameObject* button = engine().find(kSendButton)) {
        if (auto* image = button->getComponent<ui::Image>()) {
            image->color =
                isLogin ? engine::Color{1, 1, 1, 1} : engine::Color{0.1f, 0.1f, 0.1f, 0.5f};
        }
    }
    machineCode = user.getMachineCode();
    FeedbackHttp::Instance().MessageList(
        ReplyTo(*this, &MessagePopupController::MessageListCallBack));
}

bool MessagePopupController::IsOwn(const std::string& memberId) const {
    return (!memberId_.empty() && memberId == memberId_) ||
           (!machineCode.empty() && memberId.find(machineCode) != std::string::npos);
}

void MessagePopupController::MessageListCallBack(bool ok, const std::string& text) {
    const auto result = ok ? ReplyFields::Result(text) : std::nullopt;
    const bool readable =
        result && (result->is_null() || result->is_array()) &&
        std::all_of(result->begin(), result->end(),
                    [](const nlohmann::json& message) { return message.is_object(); });
    if (!readable) {
        if (auto box = handleTextBox.lock()) {
            box->setActive(true);
        }
    } else if (result->is_array()) {
        for (const nlohmann::json& message : *result) {
            addBubble(IsOwn(ReplyFields::Text(message, "memberId")) ? userItem : melvoraItem,
                      ReplyFields::Text(message, "createDate"),
                      ReplyFields::Text(message, "content"));
        }
    }
    moveBottom();
}

void MessagePopupController::addFeedback() {
    if (!isLogin || sendRequest_.pending()) {
        return;
    }
    ui::InputField* field = Field(inputFieldMessage);
    const std::string text = Trimmed(field ? field->text() : "");
    if (text.empty()) {
        return;
    }
    sendContent = text;
    sendRequest_.begin();
    FeedbackHttp::Instance().addFeedback(
        sendContent, ReplyTo(*this, &MessagePopupController::addFeedbackCallBack));
}

void MessagePopupController::addFeedbackCallBack(bool ok, const std::string&) {
    sendRequest_.end();
    if (!ok) {
        return;
    }
    if (ui::InputField* field = Field(inputFieldMessage)) {
        field->setText("");
    }
    const std::string now = NowText();
    addBubble(userItem, now, sendContent);
    addBubble(melvoraItem, now, kAutoAnswer);
    moveBottom();
}

void MessagePopupController::addBubble(const std::string& itemTemplate, const std::string& time,
                                       const std::string& content) {
    auto list = messageList.lock();
    engine::GameObject* bubble =
        list ? ListContent::Append(list->transform(), itemTemplate) : nullptr;
    if (!bubble) {
        return;
    }
    engine::Vec3 p = bubble->transform().localPosition();
    p.z = 0;
    bubble->transform().setLocalPosition(p);
    if (engine::GameObject* label = ListContent::Descendant(*bubble, "Time")) {
        PopupLayout::SetText(label->handle(), time);
    }
    engine::GameObject* label = ListContent::Descendant(*bubble, "Content");
    if (auto* text = label ? label->getComponentInChildren<ui::Text>(true) : nullptr) {
        text->setText(content);
        ListContent::GrowToFit(bubble->transform(), *text);
    }
    ListContent::StackDown(list->transform(), kBubbleSpacing);
}

void MessagePopupController::moveBottom() {
    invoke("moveBottom", kMoveBottomDelay, [this] { scrollToBottom(); });
}

// The list's bottom edge meets the bottom of the visible part; a list shorter than that
// stays at the top.
void MessagePopupController::scrollToBottom() {
    auto list = messageList.lock();
    engine::Transform* view = list ? list->transform().parent() : nullptr;
    if (!view) {
        return;
    }
    engine::Vec2 p = list->transform().anchoredPosition();
    p.y = std::max(0.f, list->transform().rectSize().y - view->rectSize().y);
    list->transform().setAnchoredPosition(p);
}
