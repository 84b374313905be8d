#pragma once

#include <memory>
#include <string>

#include "foundation/Manager/PopupCallBack.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

// A popup opened by a PopupOpener: dims the scene behind it while open, answers its caller's
// callback from its yes and no buttons, and destroys itself destroyTime after it closes.
class Popup : public engine::Component {
  public:
    engine::Color backgroundColor{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.6f};
    float destroyTime = 0.5f;
    // Closing clears the Single drill's pause flag.
    bool setIsPauseBool = true;
    // Opening pauses the background music, closing resumes it.
    bool controlBackgroundAudioSource = true;
    // Holds the user's input in its text component (input popups); part of the popup.
    engine::Ref<engine::GameObject> inputScenob;

    PopupCallBack callBack;
    std::string message;

    virtual void Open();
    virtual void Close();
    // Bound to the yes buttons: closes, then answers (true, the input text).
    void yesCloseCallBack();
    // Bound to the no buttons: closes, then answers (false, "").
    void noCloseCallBack();

    engine::GameObject* background() const { return m_background.lock().get(); }

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void AddBackground();
    void RemoveBackground();
    void StartDestroy();

  private:
    engine::Routine DestroyRoutine();
    std::weak_ptr<engine::GameObject> m_background;
};
