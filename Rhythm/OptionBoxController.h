#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Toggle;
}

// The speed options of the Rhythm mode: three toggles for 30, 60 and 90 beats per minute.
// A change takes effect at the next start or audition and stops whatever runs.
class OptionBoxController : public engine::Component {
  public:
    engine::Ref<ui::Toggle> solFaOption1;
    engine::Ref<ui::Toggle> solFaOption2;
    engine::Ref<ui::Toggle> solFaOption3;

    void changeBox1() { choose(1, "选择速度30"); }
    void changeBox2() { choose(2, "选择速度60"); }
    void changeBox3() { choose(3, "选择速度90"); }

  protected:
    void start() override;

  private:
    void choose(int speedType, const char* analyticsLabel);
    void rhythmControllerStopAll();
};
