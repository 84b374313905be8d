#pragma once

#include <optional>
#include <string>
#include <string_view>

// Moves a written pitch ("E4": letter and octave digit) up by a number of white keys along the
// 52 white keys "A0" to "C8". None when the pitch is not one of them or the shift leaves the
// keyboard, so a score that cannot be moved into a key is refused instead of read past the end.
std::optional<std::string> ShiftWhiteKeys(std::string_view pitch, int whiteKeys);
