#pragma once

#include <string>

#include "platform/engine/Component.h"

// The notice list popup: every saved notice with its title, date and text. It asks nothing
// of the server; the home strip keeps the list fresh.
class NoticePopupController : public engine::Component {
  public:
    // The template of one notice row, with the children "Title Text", "Time Text" and
    // "Content Text".
    std::string item;
    // Where the rows go.
    engine::Ref<engine::GameObject> itemParent;

  protected:
    void start() override;
};
