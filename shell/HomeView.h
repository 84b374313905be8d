#pragma once

#include <memory>

#include "foundation/Util/StaticInstance.h"

namespace engine {
class Animator;
}
namespace ui {
class Toggle;
}
class MessageToastController;

// The objects of the home scene that its controllers reach.
class HomeView : public StaticInstance<HomeView> {
  public:
    std::weak_ptr<engine::GameObject> versionScenob;
    // Bool parameter "Is New Message".
    std::weak_ptr<engine::Animator> messageButtonAnimator;
    // Its parent is the count badge.
    std::weak_ptr<engine::GameObject> messageButtonCountText;
    std::weak_ptr<engine::GameObject> exitConfirmPopup;
    std::weak_ptr<engine::GameObject> avatar;
    std::weak_ptr<engine::GameObject> nameText;
    // The agreement line beside the login button; the toggle stands on it.
    std::weak_ptr<engine::GameObject> userAgreementText;
    std::weak_ptr<ui::Toggle> agreeToggle;
    // Tells that a practice mode is not open yet.
    std::weak_ptr<MessageToastController> messageToast;
};
