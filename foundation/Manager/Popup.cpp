/*
 * Runs a popup's life from opening to delayed destruction. Open pauses the music and puts a fading
 * dim layer below the popup; Close undoes both, plays the closing animation and starts the routine
 * that destroys layer and popup. The yes and no handlers close first and answer the callback
 * afterwards, which works because destruction waits for destroyTime.
 */
#include "foundation/Manager/Popup.h"

#include "foundation/Manager/BackgroundMusic.h"
#include "foundation/Manager/ColorSprite.h"
#include "foundation/Manager/SingleModeLink.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kBackgroundFadeIn = 0.4f;
constexpr float kBackgroundFadeOut = 0.2f;
constexpr const char* kSingleSettingsPopup = "SettingsSingleScenePopup(Clone)";
}  // namespace

void Popup::copySettingsFrom(const engine::Component& prototype) {
    // The cast is unchecked, so prototype must be a Popup. Only the settings are copied; the
    // callback, the message and the input object are not.
    const auto& p = static_cast<const Popup&>(prototype);
    backgroundColor = p.backgroundColor;
    destroyTime = p.destroyTime;
    setIsPauseBool = p.setIsPauseBool;
    controlBackgroundAudioSource = p.controlBackgroundAudioSource;
}

void Popup::Open() {
    if (controlBackgroundAudioSource)
        if (auto* music = BackgroundMusic::SceneSource(engine()))
            music->pause();
    AddBackground();
}

void Popup::Close() {
    if (controlBackgroundAudioSource) {
        if (auto* music = BackgroundMusic::SceneSource(engine())) {
            music->unPause();
            // A real instrument keeps the music silent after the Single settings close.
            const auto& source = SingleModeLink::current().singleAudioSource;
            if (gameObject().name() == kSingleSettingsPopup && source && source() != 1)
                music->pause();
        }
    }
    if (auto* animator = gameObject().getComponent<engine::Animator>())
        if (animator->isInState("Open"))
            animator->play("Close");
    if (setIsPauseBool)
        if (const auto& clear = SingleModeLink::current().clearPause)
            clear();
    RemoveBackground();
    StartDestroy();
}

void Popup::yesCloseCallBack() {
    Close();
    if (!callBack)
        return;
    // Close has only scheduled the destruction, so the input text can still be read here. Without
    // an input object or text component the answer is an empty string.
    const ui::Text* input = inputScenob ? inputScenob->getComponent<ui::Text>() : nullptr;
    callBack(true, input ? input->text : std::string{});
}

void Popup::noCloseCallBack() {
    Close();
    if (callBack)
        callBack(false, "");
}

void Popup::AddBackground() {
    engine::GameObject* canvas = engine().find("Canvas");
    engine::GameObject& background = engine().create("PopupBackground");
    auto& image = background.addComponent<ui::Image>();
    image.sprite = MakeColorSprite(backgroundColor);
    // The sprite already carries backgroundColor with its alpha, so the image tint stays white and
    // only its alpha fades from 0 to 1.
    image.color = {1, 1, 1, 0};
    image.fadeTo(1, kBackgroundFadeIn);
    background.transform().setLocalScale({1, 1, 1});
    if (canvas) {
        background.transform().setRectSize(canvas->transform().rectSize());
        // Parented before the sibling index is set, because that index counts among the canvas's
        // children.
        background.transform().setParent(&canvas->transform(), false);
    }
    // Directly below the popup, which moves up by one.
    background.transform().setSiblingIndex(transform().siblingIndex());
    m_background = background.handle();
}

void Popup::RemoveBackground() {
    if (auto background = m_background.lock())
        if (auto* image = background->getComponent<ui::Image>())
            image->fadeTo(0, kBackgroundFadeOut);
}

void Popup::StartDestroy() {
    startRoutine(DestroyRoutine());
}

engine::Routine Popup::DestroyRoutine() {
    // With the default 0.5 s the layer's 0.2 s fade-out has finished before both objects go. The
    // layer is the popup's sibling, not its child, so it needs its own destroy.
    co_await engine::WaitSeconds{destroyTime};
    if (auto background = m_background.lock())
        engine().destroy(*background);
    engine().destroy(gameObject());
}
