#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace audio {
class AudioSourceComponent;
}

// One key of an on-screen keyboard: a press answers the bubble of its note on the small
// keyboard and plays that note, or the miss sound when no bubble holds it.
class KBEvent : public engine::Component {
  public:
    // The bubble area of the Single scene.
    static constexpr const char* kBubbleArea = "Paragraph1";

    std::string pitchString;

    void pointerDown();

  protected:
    void start() override;

  private:
    std::weak_ptr<audio::AudioSourceComponent> audioSource_;
};
