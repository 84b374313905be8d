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
    engine::Ref<engine::GameObject> versionScenob;
    // Bool parameter "Is New Message".
    engine::Ref<engine::Animator> messageButtonAnimator;
    // Its parent is the count badge.
    engine::Ref<engine::GameObject> messageButtonCountText;
    engine::Ref<engine::GameObject> exitConfirmPopup;
    engine::Ref<engine::GameObject> avatar;
    engine::Ref<engine::GameObject> nameText;
    // The agreement line beside the login button; the toggle stands on it.
    engine::Ref<engine::GameObject> userAgreementText;
    engine::Ref<ui::Toggle> agreeToggle;
    // Tells that a practice mode is not open yet.
    engine::Ref<MessageToastController> messageToast;
};
