#pragma once

#include <any>

#include "foundation/Manager/EventType.h"

// One raised event: its type and its payload (empty when the sender gives none).
struct EventData {
    EventType type;
    std::any data;
};
