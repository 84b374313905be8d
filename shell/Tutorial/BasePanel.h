#pragma once

#include <any>
#include <vector>

#include "platform/engine/Component.h"

// Base of the overlay panels: initialised when the object awakes, opened and closed by
// activating its object.
class BasePanel : public engine::Component {
  public:
    bool IsOpen() const { return isOpen; }

    virtual void Init();
    virtual void Show() {}
    virtual void Hide() {}
    virtual void OnOpenBefore(const std::vector<std::any>& args);
    virtual void OnCloseBefore(const std::vector<std::any>& args);

  protected:
    void awake() override { Init(); }

    bool isOpen = true;
};
