#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class Engine;
}
namespace audio {
class AudioSourceComponent;
}

// The music player that survives scene changes. The first one is kept; the music object of
// every later scene hands its clip to the kept player, which restarts with it, and dies.
class BackgroundMusic : public engine::Component {
  public:
    enum class Fade { In = 0, Out = 1 };

    static BackgroundMusic* Instance();
    // The audio source of the scene object "BackgroundMusic", or nullptr.
    static audio::AudioSourceComponent* SceneSource(const engine::Engine& engine);
    // Tests start without a kept player.
    static void ResetForTests();

    // Fade the music in or out over 1 s, when the music switch is on.
    void FadeIn();
    void FadeOut();

    audio::AudioSourceComponent* audioSource() const { return m_audioSource; }

  protected:
    void awake() override;

  private:
    static std::weak_ptr<BackgroundMusic>& instance();
    engine::Routine FadeAudio(float time, Fade type);

    audio::AudioSourceComponent* m_audioSource = nullptr;
};
