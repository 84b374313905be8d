#pragma once

#include <string>

#include "score/DrawSymbol/XmlFacade.h"

// Lays out the first measures of a read score as the practice modes' scrolling staff (unit 26,
// 200 pixels per quarter note) and draws it into a PNG file.
class StaffPicture {
  public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 760;
    static constexpr float kTopMargin = 80;

    // The Stave mode's unit and length; set before the score is read, since the reader places
    // the notes with them.
    static void UseStaveMetrics();
    // false with a reason when the fonts are missing or the file cannot be written.
    static bool Write(const XmlFacade& score, int measureCount, const std::string& path,
                      std::string* error);
};
