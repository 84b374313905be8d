/*
 * Takes the horizontal position of the judge line from a symbol already on the staff, so the
 * lead-in measure must be built under measureParent before Place is called. The caller gets the
 * new line back, or null with nothing moved.
 */
#include "score/FightLinePlacement.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

engine::GameObject* FightLinePlacement::Place(engine::GameObject& parentObject,
                                              engine::GameObject& measureParent,
                                              const std::string& fightLineMatrice,
                                              engine::GameObject* firework) {
    // The first rest of the lead-in measure marks where notes are judged.
    engine::GameObject* reference = measureParent.find("Measure0/HighNote01/SymbolMatrice(Clone)");
    if (!reference) {
        return nullptr;
    }
    const engine::Vec3 world = reference->transform().position();
    // The rest hangs under another parent, so its world position is converted into parentObject's
    // space; only x is used.
    const engine::Vec2 local =
        parentObject.transform().localToWorld().inverse().apply({world.x, world.y});
    engine::GameObject* line =
        parentObject.engine().instantiate(fightLineMatrice, &parentObject.transform());
    if (!line) {
        return nullptr;
    }
    line->setName("FightLine");
    line->transform().setLocalScale({1, 1, 1});
    line->transform().setLocalPosition({local.x, -100, parentObject.transform().position().z});
    if (firework) {
        // This x is in parentObject's space, so the firework lines up with the line only if its
        // own parent shares that space.
        firework->transform().setLocalPosition({local.x, 320, 0});
    }
    return line;
}
