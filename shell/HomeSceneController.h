#pragma once

#include "platform/engine/Component.h"
#include "shell/PendingRequest.h"

// The home scene: portrait at 60 frames per second, the version check, the analytics start,
// the device's machine code and first-run offers, the feedback-message poll, and the quit
// question on the back key.
class HomeSceneController : public engine::Component {
  public:
    static constexpr float kMessagePollPeriod = 10;

    void MessageButtionClick();
    void EnterExit();
    void CancelExit();

    void openInformationCollect();
    void NewMessageConunt();
    void CancelExitInvoke();

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void initApp();
    static void setMessageBadge(bool shown, const std::string& count);
    PendingRequest poll_;
};
