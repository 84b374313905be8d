#pragma once

// What a deleted account leaves behind on the device, removed: the member's identity and
// token, their per-user settings and levels, and their unsent results. The device's machine
// code and what belongs to other members stay.
class MemberDataEraser {
  public:
    static void EraseCurrentMember();
};
