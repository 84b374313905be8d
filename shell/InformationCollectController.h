#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Toggle;
}

// The first run's questionnaire: three questions of four answers each. Its confirm sends the
// three answers once every question has one, and asks for the missing ones otherwise.
class InformationCollectController : public engine::Component {
  public:
    static constexpr const char* kTitle = "提示";
    static constexpr const char* kAnswerEach = "请按实际情况选择每项。";
    static constexpr int kQuestions = 3;
    static constexpr int kAnswers = 4;
    // The answer id of question 1's first toggle; the ids run on through the questions.
    static constexpr int kFirstAnswerId = 21;

    // toggle1 ... toggle12: question 1's answers first.
    std::array<engine::Ref<ui::Toggle>, kQuestions * kAnswers> toggles;
    // A message popup template (with a MountConfirmPopup).
    std::string messagePopup;

    void confirmPopup();
    // The answer id of a question (0-based): its highest-numbered toggle that is on, or 0.
    int Answer(int question) const;

  private:
    void askForEveryAnswer();
};
