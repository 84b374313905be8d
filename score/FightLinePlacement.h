#pragma once

#include <string>

namespace engine {
class GameObject;
}

// Puts the judge line of a scrolling staff: the line template, named "FightLine", under the
// staff view at the first rest of the lead-in measure "Measure0", and the firework above it.
class FightLinePlacement {
  public:
    // The line, or none when the view, the reference rest or the template is missing.
    static engine::GameObject* Place(engine::GameObject& parentObject,
                                     engine::GameObject& measureParent,
                                     const std::string& fightLineMatrice,
                                     engine::GameObject* firework);
};
