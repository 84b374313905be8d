/*
 * Shows the stored speed as the toggle that is on, and on a choice stores the new speed, then
 * stops the running exercise.
 */
#include "Rhythm/OptionBoxController.h"

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/RhythmController.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"

void OptionBoxController::start() {
    const int type = CacheUserParameter::Instance().getRhythmSpeedType();
    // Any value other than 1 or 3 selects the second toggle.
    const auto& toggle = type == 1 ? solFaOption1 : type == 3 ? solFaOption3 : solFaOption2;
    if (auto t = toggle.lock()) {
        t->setIsOn(true, false);
    }
}

void OptionBoxController::choose(int speedType, const char* analyticsLabel) {
    CacheUserParameter::Instance().setRhythmSpeedType(speedType);
    rhythmControllerStopAll();
    StatlyManager::Event("rhythm", analyticsLabel);
}

void OptionBoxController::rhythmControllerStopAll() {
    if (engine::GameObject* canvas = engine().find("Canvas")) {
        if (auto* controller = canvas->getComponent<RhythmController>()) {
            controller->stopAll();
        }
    }
    // Must follow stopAll, which ends by passing true for the click area.
    BothHandsContext::Instance().MoveRhythmClickArea(false);
}
