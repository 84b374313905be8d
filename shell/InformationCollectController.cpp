/*
 * Checks, sends and closes the questionnaire. confirmPopup collects one answer id per question
 * through Answer, and nothing is sent until all of them are found; a missing one opens a message
 * popup instead. A stored mark keeps the answers from being sent twice.
 */
#include "shell/InformationCollectController.h"

#include "foundation/Bean/InformationCollect.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/Http/UserHttp.h"
#include "foundation/Manager/Popup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "shell/MountConfirmPopup.h"

int InformationCollectController::Answer(int question) const {
    for (int answer = kAnswers - 1; answer >= 0; --answer) {
        // The toggles lie in one flat array, four to a question: question 1 (0-based), answer 2 is
        // index 1 * 4 + 2 = 6 and id 21 + 6 = 27. A missing toggle counts as off.
        const auto toggle = toggles[static_cast<std::size_t>(question * kAnswers + answer)].lock();
        if (toggle && toggle->isOn()) {
            return kFirstAnswerId + question * kAnswers + answer;
        }
    }
    // Real ids run from 21 to 32, so 0 is free to mean no answer.
    return 0;
}

void InformationCollectController::confirmPopup() {
    CacheDataOther& other = CacheDataOther::Instance();
    // Answered already (a second press while the popup closes).
    if (other.getCacheInt(CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES) != 0) {
        return;
    }
    std::array<int, kQuestions> answers{};
    for (int q = 0; q < kQuestions; ++q) {
        answers[static_cast<std::size_t>(q)] = Answer(q);
        if (answers[static_cast<std::size_t>(q)] == 0) {
            askForEveryAnswer();
            return;
        }
    }
    for (int q = 0; q < kQuestions; ++q) {
        InformationCollect answer;
        // Question ids are sent from 1, while the loop counts from 0.
        answer.QuestionId(std::to_string(q + 1));
        answer.ChooseId(std::to_string(answers[static_cast<std::size_t>(q)]));
        UserHttp::Instance().addMessage(answer, {});
    }
    // InitApplication::openInformationCollect reads the same mark and then no longer offers the
    // questionnaire.
    other.setCacheInt(CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES, 1);
    if (auto* popup = gameObject().getComponent<Popup>()) {
        popup->Close();
    }
}

void InformationCollectController::askForEveryAnswer() {
    engine::GameObject* message = engine().instantiate(messagePopup);
    if (!message) {
        return;
    }
    message->setActive(true);
    message->transform().setLocalScale({0, 0, 0});
    message->transform().setParent(&transform(), false);
    if (auto* content = message->getComponent<MountConfirmPopup>()) {
        content->yesShow = true;
        content->noShow = false;
        content->titleText = kTitle;
        content->contentText = kAnswerEach;
    }
    if (auto* popup = message->getComponent<Popup>()) {
        popup->Open();
    }
}
