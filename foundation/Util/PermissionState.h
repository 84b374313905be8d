#pragma once

// The app's reading of a runtime permission.
enum class PermissionState {
    NotAllow = 0,             // refused, and the system will not ask again
    Allow = 1,                // granted
    WaitAsk = 2,              // refused for now; asking again is allowed
    UnnecessaryPlatform = 3,  // never produced
};
