#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}
namespace audio {
class AudioSourceComponent;
}

// The widgets the Song and Course scenes share, placed by their scene builders: the run's start
// button, the status and key texts, the message box, the hint keyboard, the staff area, the
// judge line's firework and the two sounds.
struct ScoreSceneWidgets {
    std::weak_ptr<engine::GameObject> playButton;
    std::weak_ptr<ui::Text> statusText;
    std::weak_ptr<ui::Text> currentText;
    // Its parent is the message box.
    std::weak_ptr<ui::Text> countDownNumberText;
    std::weak_ptr<engine::GameObject> keyBoard88;
    std::weak_ptr<ui::Text> titleText;
    std::weak_ptr<engine::GameObject> firework;
    // The staff area under which "Paragraph1" is built.
    std::weak_ptr<engine::GameObject> parentObject;
    std::weak_ptr<audio::AudioSourceComponent> backgroundAudioSource;
    // The beat click.
    std::weak_ptr<audio::AudioSourceComponent> audioSource0;

    // Finds the click (the first audio source of the view's object) and the scene's background
    // music.
    void FindAudioSources(engine::GameObject& view);

    static void SetText(const std::weak_ptr<ui::Text>& text, const std::string& value);
};
