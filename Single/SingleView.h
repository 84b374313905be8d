#pragma once

#include <array>
#include <memory>

#include "foundation/Util/StaticInstance.h"

namespace engine {
class GameObject;
}

// The widgets of the Single scene that the drill, the song player and the checker drive,
// set by the scene builder.
class SingleView : public StaticInstance<SingleView> {
  public:
    std::weak_ptr<engine::GameObject> progressBarColorAnimation;  // the star progress bar
    std::weak_ptr<engine::GameObject> movesAmountText;            // the level
    std::weak_ptr<engine::GameObject> playButton;
    std::weak_ptr<engine::GameObject> star1, star2, star3;
    std::weak_ptr<engine::GameObject> KBObject;  // the on-screen keyboard
    std::weak_ptr<engine::GameObject> musicalInstrumentIcon;
    std::array<std::weak_ptr<engine::GameObject>, 4> musicalInstrumentIconList;  // piano first
    std::weak_ptr<engine::GameObject> timeAmountText;                            // seconds left
    std::weak_ptr<engine::GameObject> historyHighestStars;
    std::weak_ptr<engine::GameObject> helpButton, helpButton2;
    // Seconds without progress before the key hint shows.
    float toastExpiredTime = 5;
    std::weak_ptr<engine::GameObject> animator;  // the top bar
    std::weak_ptr<engine::GameObject> songCloseAnimation;
    std::weak_ptr<engine::GameObject> bgMusic;
    std::weak_ptr<engine::GameObject> scoreAmountText;
    std::weak_ptr<engine::GameObject> solFaName;
    std::array<std::weak_ptr<engine::GameObject>, 4> solFaOption;
    // Period of the checker's emptying of the detector's results.
    float timer = 0.125f;
};
