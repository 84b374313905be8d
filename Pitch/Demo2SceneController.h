#pragma once

#include <vector>

#include "Pitch/MicPrompts.h"
#include "Pitch/MicSecondFeed.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace ui {
class Image;
}

// Microphone test scene: while started, plays back every second the recorder delivers and
// marks its level, column by column, in a small waveform texture that is never cleared.
class Demo2SceneController final : public engine::Component {
  public:
    static constexpr int bufferSize = MicSecondFeed::kBufferLength;
    static constexpr int kWaveformWidth = 256;
    static constexpr int kWaveformHeight = 64;

    Demo2SceneController();
    ~Demo2SceneController() override;

    // The row a sample marks, counted from the bottom of the texture; rows outside the texture
    // mark nothing.
    static int WaveformRow(float sample);

    // Set by the scene.
    engine::Ref<ui::Image> waveformImage;
    void SetPrompts(MicPrompts prompts) { prompts_ = std::move(prompts); }

    void GetMicrophonePermissionState();
    void StartMicrophone();
    // The start button: toggles recording play-back and drawing.
    void startClick() { startBool = !startBool; }

    const render::Texture& WaveformTexture() const { return waveformTexture; }
    const audio::AudioSource* Source() const { return feed_.Source(); }

  protected:
    void start() override;
    void update() override;

  private:
    void DrawWaveform(const std::vector<float>& buffer);
    // Shows the pixels as they are now.
    void ApplyTexture();

    MicPrompts prompts_;
    MicSecondFeed feed_;
    std::vector<render::Pixel> wavePixels_;  // row 0 at the top, as textures keep them
    render::Texture waveformTexture;
    bool startBool = false;
};
