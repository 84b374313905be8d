#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

// The message popup's content: a title, a text and Yes and No buttons. Callers fill it on
// the opener's template before opening; the values stay on the template for later openings.
class MountConfirmPopup : public engine::Component {
  public:
    bool yesShow = true;
    bool noShow = true;
    std::string titleText = "确认";
    std::string contentText;
    std::weak_ptr<engine::GameObject> NoButton, YesButton, TitleText, ContentText;

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;
};
