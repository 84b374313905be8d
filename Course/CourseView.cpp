#include "Course/CourseView.h"

#include "foundation/Manager/BackgroundMusic.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/ui/Text.h"

namespace {

void SetText(const std::weak_ptr<ui::Text>& text, const std::string& value) {
    if (auto t = text.lock()) {
        t->setText(value);
    }
}

}  // namespace

void CourseView::Init() {
    if (auto* source = gameObject().getComponent<audio::AudioSourceComponent>()) {
        audioSource0 = source->handle<audio::AudioSourceComponent>();
    }
    if (auto* music = BackgroundMusic::SceneSource(engine())) {
        backgroundAudioSource = music->handle<audio::AudioSourceComponent>();
    }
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
        music->pause();
    }
}
