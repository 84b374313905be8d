#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Manager/DelegateEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class GameObject;
}
class CommonParamsChord;

// The chord-name buttons of the running level, on the panel this component sits on. A press
// names the chord at the judge line: the judge answers the chord when the name is its own,
// and a wrong name makes that chord count wrong however it is answered afterwards.
class SelectOptionController : public engine::Component {
  public:
    // Templates of a plain button and of the pink button of a root-position chord; each has a
    // child "Text" and may have an animator that takes the triggers "ButtonDown"/"ButtonUp".
    std::string optionObject = "Matrices/ChordOption";
    std::string optionObjectPink = "Matrices/ChordOptionPink";
    // Room between two buttons of the row.
    float spacing = 24;

    // Lays out one button per entry of the level's set, in table order, in place of any
    // buttons laid out before.
    void CreateOption();
    // The name of a button pressed.
    void OptionDown(const std::string& text);

    const std::vector<engine::Ref<engine::GameObject>>& Buttons() const { return buttons_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    class OptionButton;

    // One row centred on the panel.
    void layOutInRow();

    CommonParamsChord* commonParamsChord = nullptr;
    std::vector<engine::Ref<engine::GameObject>> buttons_;
    DelegateEvent::EventHandler createOptionHandler_;
};
