#pragma once

namespace engine {
class Transform;
}
class TutorialInfoController;

namespace app {

// The tutorial overlay of a scene: the dimmed screen with its two cut-out masks, the bouncing
// finger and the guide's dialog, hidden until a chain is shown. The controller sits on the
// canvas; the scene names its own targets "Tutorial01", "Tutorial02", ...
TutorialInfoController& MakeTutorialOverlay(engine::Transform& canvas);

}  // namespace app
