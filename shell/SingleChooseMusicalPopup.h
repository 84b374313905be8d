#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

// Chooses the Single drill's instrument, with a tip on how each one's notes are practised.
class SingleChooseMusicalPopup : public engine::Component {
  public:
    static const std::array<std::string, 4> kTips;

    std::array<std::weak_ptr<engine::GameObject>, 4> radio;  // piano, violin, guitar, harmonica
    std::weak_ptr<engine::GameObject> TipsBox, TipsText;

    void RadioOnChanged();
    void ConfirmPopup();
    // The instrument of the toggle that is on (1 to 4), or 0.
    int Chosen() const;

  protected:
    void start() override;
};
