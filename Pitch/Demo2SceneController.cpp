/*
 * Plays microphone sound back while marking its level in a small texture. start shows a blank
 * texture and schedules the permission check, which starts the feed if recording is allowed;
 * update does nothing until startClick has set startBool. wavePixels_ carries the picture from one
 * buffer to the next, and a change to it shows after ApplyTexture has built a new texture and
 * sprite.
 */
#include "Pitch/Demo2SceneController.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace {

constexpr render::Pixel kBackground = render::packPixel(0, 0, 0, 255);
constexpr render::Pixel kMark = render::packPixel(255, 255, 255, 255);
// Integer division: 16000 / 256 gives 62, so the last column reads sample 62 * 255 = 15810.
constexpr int kColumnStep = Demo2SceneController::bufferSize / Demo2SceneController::kWaveformWidth;

}  // namespace

Demo2SceneController::Demo2SceneController() = default;
Demo2SceneController::~Demo2SceneController() = default;

int Demo2SceneController::WaveformRow(float sample) {
    // The sign is dropped: -0.5 and 0.5 both give 0.5 * 64 * 0.5 = row 16, and 1.0 gives row 32.
    return static_cast<int>(std::fabs(sample) * kWaveformHeight * 0.5f);
}

void Demo2SceneController::start() {
    invoke("GetMicrophonePermissionState", 2.0f, [this] { GetMicrophonePermissionState(); });
    wavePixels_.assign(static_cast<std::size_t>(kWaveformWidth * kWaveformHeight), kBackground);
    ApplyTexture();
}

void Demo2SceneController::ApplyTexture() {
    waveformTexture = render::Texture::fromPixels(kWaveformWidth, kWaveformHeight, wavePixels_);
    if (ui::Image* image = waveformImage.get()) {
        image->sprite =
            std::make_shared<const render::Sprite>(render::Sprite::whole(waveformTexture));
    }
}

void Demo2SceneController::GetMicrophonePermissionState() {
    if (prompts_.MicrophoneAllowed()) {
        StartMicrophone();
    }
}

void Demo2SceneController::StartMicrophone() {
    feed_.Start();
}

void Demo2SceneController::update() {
    if (!startBool) {
        return;
    }
    std::optional<std::vector<float>> buffer = feed_.Fetch(engine().time().unscaledTime);
    if (!buffer) {
        return;
    }
    // Drawing comes first, because the buffer is given up by move in the play-back call.
    DrawWaveform(*buffer);
    feed_.PlayBack(std::move(*buffer));
}

void Demo2SceneController::DrawWaveform(const std::vector<float>& buffer) {
    for (int i = 0; i < kWaveformWidth; ++i) {
        const auto index = static_cast<std::size_t>(kColumnStep * i);
        if (index >= buffer.size()) {
            break;
        }
        const int row = WaveformRow(buffer[index]);
        if (row < 0 || row >= kWaveformHeight) {
            continue;
        }
        const int top = kWaveformHeight - 1 - row;
        wavePixels_[static_cast<std::size_t>(top * kWaveformWidth + i)] = kMark;
    }
    ApplyTexture();
}
