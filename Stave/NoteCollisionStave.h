#pragma once

#include "score/BaseNoteCollisionFlow.h"

// The Stave mode's note judge: the base judge as it is. The Stave heads carry the base judge.
class NoteCollisionStave : public BaseNoteCollisionFlow {};
