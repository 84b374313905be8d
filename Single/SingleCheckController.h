#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}
class CommonParams;
class SingleModel;

// The judge of the Single scene: at every fixed step it compares the key pressed on the
// on-screen keyboard (any octave) or the newest note heard (exact octave) with the bubbles,
// pops the first that matches, names its note in the label and moves the star bar. A key that
// matches no bubble is a wrong answer; a wrong note heard is ignored.
class SingleCheckController : public engine::Component {
  public:
    // Label modes: 0 letters, 1 sol-fa names, 2 numbers, 3 no label.
    static constexpr std::array<const char*, 4> kLabelEvents{"选择音名", "选择唱名", "选择简谱",
                                                             "选择无"};

    SingleModel* singleModel;
    CommonParams* _commonParams;
    std::vector<std::map<std::string, std::string>> solFaNameList;
    int optionBoxIndex = 0;

    SingleCheckController();

    // Pops a bubble: effect, label, sound, the right answer's event, the star bar.
    void CheckValue(engine::GameObject& setpGo);
    // The label toggles: saves the mode and relabels the keyboard.
    void changeBox(int mode);
    // The label a bubble's first name gets in the current mode.
    std::string LabelOf(const std::string& bubbleName) const;

  protected:
    void start() override;
    void fixedUpdate() override;

  private:
    bool checkHeard(engine::GameObject& paragraph);
    void checkPressed(engine::GameObject& paragraph);
    void moveStarBar();
    void clearQueueOnTimer();
};
