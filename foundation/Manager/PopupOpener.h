#pragma once

#include <memory>
#include <string>

#include "foundation/Manager/PopupCallBack.h"
#include "platform/engine/Component.h"

namespace ui {
class Canvas;
}

// Opens the scene's popups from their object templates under the scene's "Canvas". Callers
// prepare the template, set message and callBack when they need them, then open.
class PopupOpener : public engine::Component {
  public:
    std::string popupMatrice;    // template of the scene's popup
    std::string confirmMatrice;  // template of its confirm popup
    std::string message;
    PopupCallBack callBack;

    virtual void OpenPopup();
    virtual void OpenComfirmPopup();

  protected:
    void start() override;

  private:
    // Activates the new popup at scale 0 under the canvas and opens it with the opener's
    // callback and message.
    void Show(engine::GameObject& popup);
    std::weak_ptr<ui::Canvas> m_canvas;
};
