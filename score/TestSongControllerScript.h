#pragma once

#include "score/BaseTestControllerScript.h"

// The Song scene's hook: it tunes nothing, only isPass counts.
class TestSongControllerScript : public BaseTestControllerScript {};
