#pragma once

#include <string>

namespace engine {
class GameObject;
}

// What the drills with a study phase and an exam (Stave, Chord) change on their scene's
// widgets beat by beat: the progress bar, the phase stars and the hint labels on the staff.
// A widget that is gone is left alone.
class DrillWidgets {
  public:
    // Fills the bar's image to `fill`, held between 0 and 1.
    static void SetFill(engine::GameObject* bar, float fill);
    // Turns the star from grey to yellow.
    static void LightStar(engine::GameObject* star);
    // Shows or hides every object named `name` anywhere below `staff`.
    static void ShowLabels(engine::GameObject* staff, const std::string& name, bool shown);
};
