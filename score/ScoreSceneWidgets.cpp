/*
 * Looks up the two sounds and writes texts through weak handles, so a widget that is gone is
 * passed over.
 */
#include "score/ScoreSceneWidgets.h"

#include "foundation/Manager/BackgroundMusic.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void ScoreSceneWidgets::FindAudioSources(engine::GameObject& view) {
    // The two lookups are independent: a source that is not found leaves its handle as it was and
    // does not stop the other.
    if (auto* source = view.getComponent<audio::AudioSourceComponent>()) {
        audioSource0 = source->handle<audio::AudioSourceComponent>();
    }
    if (auto* music = BackgroundMusic::SceneSource(view.engine())) {
        backgroundAudioSource = music->handle<audio::AudioSourceComponent>();
    }
}

void ScoreSceneWidgets::SetText(const std::weak_ptr<ui::Text>& text, const std::string& value) {
    if (auto t = text.lock()) {
        t->setText(value);
    }
}
