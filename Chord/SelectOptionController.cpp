/*
 * Turns the level's set of chord names into a centred row of buttons and passes presses on to the
 * judge through CommonParamsChord. The CreateOptionChord event rebuilds the row; each button
 * reports its text to OptionDown(), which leaves it in currentRightOption for the judge to compare
 * with its own chord.
 */
#include "Chord/SelectOptionController.h"

#include "Chord/CommonParamsChord.h"
#include "foundation/Manager/EventManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

// Reports the press of one button to the panel and shows it pressed while held.
class SelectOptionController::OptionButton : public engine::Component,
                                             public ui::PointerDownHandler,
                                             public ui::PointerUpHandler {
  public:
    std::string text;
    engine::Ref<SelectOptionController> panel;

    void onPointerDown(ui::PointerEventData&) override {
        if (auto owner = panel.lock()) {
            owner->OptionDown(text);
        }
        setFlag("ButtonDown", "ButtonUp");
    }
    void onPointerUp(ui::PointerEventData&) override { setFlag("ButtonUp", "ButtonDown"); }

  private:
    void setFlag(const std::string& on, const std::string& off) {
        if (auto* animator = gameObject().getComponent<engine::Animator>()) {
            // Clearing the opposite trigger first keeps a quick tap from leaving both pending.
            animator->resetTrigger(off);
            animator->setTrigger(on);
        }
    }
};

void SelectOptionController::start() {
    commonParamsChord = &CommonParamsChord::Instance();
    createOptionHandler_ =
        DelegateEvent::EventHandler([this](const EventData&) { CreateOption(); });
    EventManager::AddEventListener(EventType::CreateOptionChord, createOptionHandler_);
}

void SelectOptionController::onDestroy() {
    if (createOptionHandler_) {
        EventManager::RemoveEventListener(EventType::CreateOptionChord, createOptionHandler_);
    }
}

void SelectOptionController::CreateOption() {
    for (const auto& weak : buttons_) {
        if (auto old = weak.lock()) {
            // Out of the way at once; the engine removes it at the end of the frame.
            old->setName("");
            old->setActive(false);
            engine().destroy(*old);
        }
    }
    buttons_.clear();
    for (const std::string& entry : commonParamsChord->currentSelectOption) {
        // An entry is a name with an optional flag: "C|1" gives a pink button "C", while "C/E|0"
        // and plain "C/E" both give a plain button "C/E".
        const auto bar = entry.find('|');
        const std::string text = entry.substr(0, bar);
        const bool pink = bar != std::string::npos && entry.substr(bar + 1) == "1";
        engine::GameObject* button =
            engine().instantiate(pink ? optionObjectPink : optionObject, &transform());
        if (!button) {
            continue;
        }
        button->setActive(true);
        button->setName(text);
        button->transform().setLocalScale({1, 1, 1});
        if (engine::GameObject* label = button->find("Text")) {
            if (auto* t = label->getComponent<ui::Text>()) {
                t->setText(text);
            }
        }
        auto& handler = button->addComponent<OptionButton>();
        handler.text = text;
        handler.panel = handle<SelectOptionController>();
        buttons_.push_back(button->handle());
    }
    layOutInRow();
}

// Expects live buttons, as CreateOption() has just filled the list. Widths 100 and 140 with
// spacing 24 sum to 288; less the one surplus gap the row is 264 wide, so it starts at -132 and
// the centres land at -82 and 62.
void SelectOptionController::layOutInRow() {
    float width = 0;
    for (const auto& weak : buttons_) {
        width += weak.lock()->transform().sizeDelta().x + spacing;
    }
    float x = -(width - spacing) / 2;
    for (const auto& weak : buttons_) {
        engine::Transform& t = weak.lock()->transform();
        const float w = t.sizeDelta().x;
        t.setAnchoredPosition({x + w / 2, 0});
        x += w + spacing;
    }
}

void SelectOptionController::OptionDown(const std::string& text) {
    if (commonParamsChord->chordQueue.empty()) {
        return;
    }
    // The front name stays queued until the judge takes it off. A wrong press leaves ClickRight
    // false, so tapping the right name afterwards answers the chord without making it count right.
    if (commonParamsChord->chordQueue.front() != text) {
        commonParamsChord->ClickRight(false);
    }
    commonParamsChord->currentRightOption = text;
}
