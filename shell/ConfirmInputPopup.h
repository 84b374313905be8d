#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

// The feedback popup: its Yes sends the typed text to the feedback endpoint, thanks the user
// when the server took it and closes either way.
class ConfirmInputPopup : public engine::Component {
  public:
    static constexpr const char* kThanks = "感谢您的反馈！\n我们会认真研究你的建议。";

    bool yesShow = true;
    bool noShow = true;
    std::string titleText = "输入内容";
    std::string contentText = "请输入您的意见!";
    std::weak_ptr<engine::GameObject> NoButton, YesButton, TitleText, placeHolder, inputText;

    void yesButtionClick();
    void addFeedbackCallBack(bool ok, const std::string& message);
    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;
};
