#pragma once

#include "foundation/Bean/LocalDateTime.h"

#include <string>

// Values as the server reads them in a form.
class WireText {
  public:
    static std::string Int(int value);
    // The shortest text that reads back, up to 7 significant digits ("45", "83.33").
    static std::string Float(float value);
    // "yyyy/MM/dd HH:mm:ss", local time.
    static std::string Date(const LocalDateTime& value);
};
