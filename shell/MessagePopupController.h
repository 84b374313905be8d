#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "shell/PendingRequest.h"

// The feedback chat popup: the device's messages and the support team's answers, and the
// sending of a new message, which is answered at once by a fixed text of the support team.
class MessagePopupController : public engine::Component {
  public:
    static constexpr const char* kLoginFirst = "登录后才能提交内容！";
    static constexpr const char* kAutoAnswer = "感谢您的信息，小岚将会在12小时内尽快回复您。";
    static constexpr const char* kInputField = "InputField";
    static constexpr const char* kSendButton =
        "Canvas/MessagePopup(Clone)/Send Message/Privacy Button/Button";
    static constexpr float kMoveBottomDelay = 0.5f;

    engine::Ref<engine::GameObject> handleTextBox;
    engine::Ref<engine::GameObject> messageScrollRect;
    // The parent of the bubbles; its parent is the visible part of the list.
    engine::Ref<engine::GameObject> messageList;
    // Bubble templates, each with the descendants "Time" and "Content".
    std::string userItem;
    std::string melvoraItem;
    // The typed text's label; its parent carries the input field.
    engine::Ref<engine::GameObject> inputFieldMessage;
    std::string machineCode;
    std::string sendContent;
    bool isLogin = false;

    void addFeedback();
    void addFeedbackCallBack(bool ok, const std::string& message);
    void MessageListCallBack(bool ok, const std::string& text);
    // Whether a message of the list was sent from this device or by this member.
    bool IsOwn(const std::string& memberId) const;

  protected:
    void start() override;

  private:
    void addBubble(const std::string& itemTemplate, const std::string& time,
                   const std::string& content);
    void moveBottom();
    void scrollToBottom();

    std::string memberId_;
    PendingRequest sendRequest_;
};
