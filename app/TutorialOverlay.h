#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TutorialInfoController;

namespace app {

// The tutorial overlay of a scene: the dimmed screen with its two cut-out masks, the bouncing
// finger and the guide's dialog, hidden until a chain is shown. The controller sits on the
// canvas; the scene names its own targets "Tutorial01", "Tutorial02", ...
TutorialInfoController& MakeTutorialOverlay(engine::Transform& canvas);

// One chain of the overlay as a mode controller calls it ("show it once, if not yet seen");
// nothing once the overlay is gone.
std::function<void()> TutorialChain(TutorialInfoController& tutorials,
                                    void (TutorialInfoController::*chain)());

// Names `target` for a tutorial step: an empty object named `name` with the target's place and
// size beside it, so that the target keeps its own name and path.
void MarkTutorialTarget(engine::GameObject& target, const std::string& name);

}  // namespace app
