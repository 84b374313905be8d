#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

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
        engine::Ref<engine::GameObject> rhythmClickArea;
        engine::Ref<engine::GameObject> timeLineHorizontal;
        std::string barLineVertical;
        std::string timeLineVertical;
        engine::Ref<engine::GameObject> playHit;
        engine::Ref<engine::GameObject> correctHitl;
        engine::Ref<engine::GameObject> timeLineBox;
        // Where the box stands once slid into view: alone, and beside the other hand's box.
        float timeLineShownY = 0;
        float timeLineShownYBoth = 0;
    };

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> progressBarColorAnimation;
    engine::Ref<ui::Text> scoreAmountText;
    engine::Ref<engine::GameObject> helpButton;
    engine::Ref<engine::GameObject> nextLevelButtonAnimator;
    engine::Ref<engine::GameObject> beginShowText;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<ui::Text> playButtonText;
    engine::Ref<ui::Text> levelAmountText;
    engine::Ref<ui::Text> statusText;
    // Marker templates: an expected tap (also the audition marker), a right and a wrong tap.
    std::string pHit;
    std::string cHit;
    std::string redCHit;
    HandWidgets right;
    HandWidgets left;
    engine::Ref<engine::GameObject> countDownBox;
    engine::Ref<ui::Text> countDownNumber;
    engine::Ref<engine::GameObject> game404;
    engine::Ref<engine::GameObject> loading;
    // The toast that the level-move and help hints appear in.
    engine::Ref<engine::GameObject> messageToast;
};
