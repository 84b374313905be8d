#include "score/KBEvent.h"

#include <vector>

#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/BindClick.h"
#include "score/KeyboardLayout.h"
#include "score/SingleDrillModel.h"

void KBEvent::start() {
    if (auto* source = gameObject().getComponent<audio::AudioSourceComponent>())
        audioSource_ = source->handle<audio::AudioSourceComponent>();
    if (auto* button = gameObject().getComponentInChildren<ui::Button>(true)) {
        // The key may be taken off its board (the hint keyboard does) while the button stays.
        ui::bindClick(*button, handle<KBEvent>(), &KBEvent::pointerDown);
    }
}

void KBEvent::pointerDown() {
    // The drill's checker compares the pressed key with the bubbles at its next fixed step.
    SingleDrillLink::current().hasPitch = pitchString;
    const engine::GameObject* bubbles = engine().find(kBubbleArea);
    if (!bubbles)
        return;
    std::vector<std::string> names;
    for (const engine::Transform* child : bubbles->transform().children())
        names.push_back(child->gameObject().name());
    const std::string clipName = KeyboardLayout::PressClip(pitchString, names);
    auto source = audioSource_.lock();
    audio::ClipLibrary* clips = platform::Services::current().clips;
    if (!source || !clips)
        return;
    if (audio::ClipPtr clip = clips->loadOrNull(clipName))
        source->playOneShot(clip);
}
