#pragma once

#include <string>

#include "platform/engine/Component.h"

// The judge on a note head at the judge line. The head's view gives it the names the head
// stands for, its staff and its number in the score.
class BaseNoteCollisionFlow : public engine::Component {
  public:
    // SharpPitchNames of the note and its chord notes, joined by '|'.
    std::string octaveStep;
    bool isTreble = true;
    int index = 0;
};
