#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Text;
}

// Shows or hides the message box above a score mode's staff, the parent of its count-down
// text, raised over its siblings: after waitTime seconds, or on the next frame when waitTime is
// not above 0, so that what the frame builds is in place first.
engine::Routine MessagePanelRoutine(engine::Ref<ui::Text> countDownNumberText, bool isShow,
                                    float waitTime);
