#pragma once

#include <string>

namespace device {

// The text on the clipboard. A plain held value: the window may mirror it to the desktop.
class Clipboard {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

  private:
    std::string text_;
};

}  // namespace device
