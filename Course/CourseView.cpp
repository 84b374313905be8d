/*
 * Passes the controller's texts and music calls on to the scene's widgets; Init looks up the audio
 * sources and belongs before the music calls.
 */
#include "Course/CourseView.h"

#include "platform/audio/AudioSourceComponent.h"
#include "platform/ui/Text.h"

void CourseView::Init() {
    FindAudioSources(gameObject());
}

void CourseView::UpdateCourseNameText(const std::string& value) {
    SetText(courseNameText, value);
}

void CourseView::UpdateCurrentText(const std::string& value) {
    SetText(currentText, value);
}

void CourseView::UpdateStatusText(const std::string& value) {
    SetText(statusText, value);
}

void CourseView::StartBGAudio() {
    if (auto music = backgroundAudioSource.lock()) {
        music->play();
    }
}

void CourseView::StopBGAudio() {
    if (auto music = backgroundAudioSource.lock()) {
        // Pauses the music rather than stopping it; a missing source is ignored.
        music->pause();
    }
}
