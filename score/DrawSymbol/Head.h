#pragma once

#include <string>
#include <utility>

// Clef and key signature of one staff.
class Head {
  public:
    Head(std::string fifths, std::string sign, std::string line)
        : _fifths(std::move(fifths)), _sign(std::move(sign)), _line(std::move(line)) {}

    // Key signature as a signed number of fifths, "-7" to "7".
    const std::string& GetFifths() const { return _fifths; }
    void SetFifths(std::string fifths) { _fifths = std::move(fifths); }
    // Clef sign ("G", "F", ...) and the staff line it sits on.
    const std::string& GetSign() const { return _sign; }
    const std::string& GetLine() const { return _line; }

  private:
    std::string _fifths;
    std::string _sign;
    std::string _line;
};
