#pragma once

#include <vector>

#include "Pitch/MicPrompts.h"
#include "Pitch/MicSecondFeed.h"
#include "foundation/Util/StaticInstance.h"
#include "platform/engine/Ref.h"

namespace ui {
class Polyline;
}

// Microphone test scene: while started, plays back every second the recorder delivers and
// draws it as one line of 16 000 points across the screen, in world units (sample i at
// x = scaleX * i - 8, its value times scaleY as y).
class DemoSceneController final : public StaticInstance<DemoSceneController> {
  public:
    static constexpr int bufferSize = MicSecondFeed::kBufferLength;

    float scaleX = 0.001f;
    float scaleY = 1;
    float lineWidth = 0.01f;

    // Set by the scene; its points are put in place at start.
    engine::Ref<ui::Polyline> lineRenderer;
    void SetPrompts(MicPrompts prompts) { prompts_ = std::move(prompts); }

    void GetMicrophonePermissionState();
    void StartMicrophone();
    // The start button: toggles recording play-back and drawing.
    void startClick() { startBool = !startBool; }

    const std::vector<float>& InputBuffer() const { return inputBuffer; }
    const audio::AudioSource* Source() const { return feed_.Source(); }

  protected:
    void start() override;
    void update() override;

  private:
    void DrawLine();

    MicPrompts prompts_;
    MicSecondFeed feed_;
    std::vector<float> inputBuffer = std::vector<float>(bufferSize, 0.0f);
    bool startBool = false;
};
