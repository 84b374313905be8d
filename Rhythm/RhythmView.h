#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}

// The Rhythm scene's widgets that the mode controller and the hand controllers use; set by
// the scene builder. It has no logic of its own.
class RhythmView : public engine::Component {
  public:
    // The widgets of one hand: its tap pad, the timeline strip with the parents of its markers,
    // the box that holds them, and the templates of its beat and measure lines.
    struct HandWidgets {
        std::weak_ptr<engine::GameObject> rhythmClickArea;
        std::weak_ptr<engine::GameObject> timeLineHorizontal;
        std::string barLineVertical;
        std::string timeLineVertical;
        std::weak_ptr<engine::GameObject> playHit;
        std::weak_ptr<engine::GameObject> correctHitl;
        std::weak_ptr<engine::GameObject> timeLineBox;
        // Where the box stands once slid into view: alone, and beside the other hand's box.
        float timeLineShownY = 0;
        float timeLineShownYBoth = 0;
    };

    std::weak_ptr<engine::GameObject> canvas;
    std::weak_ptr<engine::GameObject> progressBarColorAnimation;
    std::weak_ptr<ui::Text> scoreAmountText;
    std::weak_ptr<engine::GameObject> helpButton;
    std::weak_ptr<engine::GameObject> nextLevelButtonAnimator;
    std::weak_ptr<engine::GameObject> beginShowText;
    std::weak_ptr<engine::GameObject> playButton;
    std::weak_ptr<ui::Text> playButtonText;
    std::weak_ptr<ui::Text> levelAmountText;
    std::weak_ptr<ui::Text> statusText;
    // Marker templates: an expected tap (also the audition marker), a right and a wrong tap.
    std::string pHit;
    std::string cHit;
    std::string redCHit;
    HandWidgets right;
    HandWidgets left;
    std::weak_ptr<engine::GameObject> countDownBox;
    std::weak_ptr<ui::Text> countDownNumber;
    std::weak_ptr<engine::GameObject> game404;
    std::weak_ptr<engine::GameObject> loading;
    // The toast that the level-move and help hints appear in.
    std::weak_ptr<engine::GameObject> messageToast;
};
