/*
 * Keeps one music player alive across scene loads and feeds it the clips of later scenes. awake
 * decides an object's role: the first becomes the kept player and stores its audio source, later
 * ones hand over their clip and destroy themselves. The fades then drive the stored source's
 * volume from a routine, under the same 0.1 ceiling that awake applies.
 */
#include "foundation/Manager/BackgroundMusic.h"

#include <algorithm>

#include "foundation/Manager/SoundSwitchPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"

namespace {
constexpr float kMusicVolume = 0.1f;
constexpr float kListenerVolume = 0.5f;
constexpr float kFadeSeconds = 1.0f;

// An absent preference counts as on: the listener gets 1 x 0.5 = 0.5, or 0 when the switch is
// stored as 0.
void applySoundSwitch() {
    audio::AudioListener::setVolume(
        static_cast<float>(SoundSwitchPrefs::Get(SoundSwitchPrefs::kSoundOn, 1)) * kListenerVolume);
}
}  // namespace

// A weak reference, so this static never keeps a player alive by itself.
std::weak_ptr<BackgroundMusic>& BackgroundMusic::instance() {
    static std::weak_ptr<BackgroundMusic> value;
    return value;
}

BackgroundMusic* BackgroundMusic::Instance() {
    // An expired handle and a player already destroyed both answer nullptr, which lets the next
    // awake take over as the kept player.
    auto kept = instance().lock();
    return kept && !kept->destroyed() ? kept.get() : nullptr;
}

void BackgroundMusic::ResetForTests() {
    instance().reset();
}

audio::AudioSourceComponent* BackgroundMusic::SceneSource(const engine::Engine& engine) {
    engine::GameObject* object = engine.find("BackgroundMusic");
    return object ? object->getComponent<audio::AudioSourceComponent>() : nullptr;
}

void BackgroundMusic::awake() {
    BackgroundMusic* kept = Instance();
    if (!kept) {
        instance() = handle<BackgroundMusic>();
        engine().keepOnLoad(gameObject());
        m_audioSource = gameObject().getComponent<audio::AudioSourceComponent>();
        if (m_audioSource) {
            // The sound-effects switch works through the listener volume, so the music must ignore
            // it to keep its own level.
            m_audioSource->setIgnoreListenerVolume(true);
            m_audioSource->setVolume(
                static_cast<float>(SoundSwitchPrefs::Get(SoundSwitchPrefs::kMusicOn, 1)) *
                kMusicVolume);
        }
        applySoundSwitch();
        return;
    }
    audio::AudioSourceComponent* own = gameObject().getComponent<audio::AudioSourceComponent>();
    // A later object without a clip leaves the kept player's current music untouched.
    if (own && own->clip() && kept->m_audioSource) {
        kept->m_audioSource->setClip(own->clip());
        kept->m_audioSource->setIgnoreListenerVolume(true);
        applySoundSwitch();
        kept->m_audioSource->play();
    }
    // The copy may have started its clip on enable; only the kept player sounds.
    if (own)
        own->stop();
    engine().destroy(gameObject());
}

void BackgroundMusic::FadeIn() {
    if (SoundSwitchPrefs::Get(SoundSwitchPrefs::kMusicOn, 0) == 1)
        startRoutine(FadeAudio(kFadeSeconds, Fade::In));
}

void BackgroundMusic::FadeOut() {
    if (SoundSwitchPrefs::Get(SoundSwitchPrefs::kMusicOn, 0) == 1)
        startRoutine(FadeAudio(kFadeSeconds, Fade::Out));
}

engine::Routine BackgroundMusic::FadeAudio(float time, Fade type) {
    const float start = type == Fade::In ? 0.f : 1.f;
    const float end = type == Fade::In ? 1.f : 0.f;
    const float step = 1 / time;
    float i = 0;
    // i is the fade position. With time = 1 and a frame of 0.02 s it grows by 0.02 a pass; the
    // pass that takes it beyond 1 is clamped, so the fade ends exactly on its target volume.
    while (i <= 1) {
        const float dt = engine().deltaTime();
        i += step * dt;
        if (m_audioSource)
            m_audioSource->setVolume((start + std::clamp(i, 0.f, 1.f) * (end - start)) *
                                     kMusicVolume);
        co_await engine::WaitSeconds{step * dt};
    }
}
