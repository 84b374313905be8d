/*
 * Schedules a single delayed destroy of the object that carries it.
 */
#include "Single/TimedRemoval.h"

#include "platform/engine/Engine.h"

void TimedRemoval::start() {
    invoke("remove", seconds, [this] { engine().destroy(gameObject()); });
}
