/*
 * Plays microphone sound back and shows the latest buffer as a line. start schedules the
 * permission check and draws the zero-filled inputBuffer; once started, update replaces that
 * buffer, plays it and redraws the line from it.
 */
#include "Pitch/DemoSceneController.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Polyline.h"

void DemoSceneController::start() {
    invoke("GetMicrophonePermissionState", 2.0f, [this] { GetMicrophonePermissionState(); });
    if (ui::Polyline* line = lineRenderer.get()) {
        line->width = lineWidth;
    }
    DrawLine();
}

void DemoSceneController::GetMicrophonePermissionState() {
    if (prompts_.MicrophoneAllowed()) {
        StartMicrophone();
    }
}

void DemoSceneController::StartMicrophone() {
    feed_.Start();
}

void DemoSceneController::update() {
    if (!startBool) {
        return;
    }
    std::optional<std::vector<float>> buffer = feed_.Fetch(engine().time().unscaledTime);
    if (!buffer) {
        return;
    }
    inputBuffer = std::move(*buffer);
    feed_.PlayBack(inputBuffer);
    DrawLine();
}

void DemoSceneController::DrawLine() {
    ui::Polyline* line = lineRenderer.get();
    if (!line) {
        return;
    }
    line->points.resize(inputBuffer.size());
    for (std::size_t i = 0; i < inputBuffer.size(); ++i) {
        // With the default scaleX, sample 0 lands at x = -8, sample 8000 at 0 and sample 15999 at
        // 7.999.
        line->points[i] = {scaleX * static_cast<float>(i) - 8.0f, inputBuffer[i] * scaleY};
    }
}
