#pragma once

#include <string>

#include "score/DrawSymbol/XmlFacade.h"

namespace engine {
class Engine;
}

// Lays out the first measures of a read score as the practice modes' scrolling staff (unit 26,
// 200 pixels per quarter note) and draws it into a PNG file as wide as the measures, up to the
// right edge of the staff's clipping area.
class StaffPicture {
  public:
    static constexpr int kMinWidth = 960;
    static constexpr int kMaxWidth = 2400;
    static constexpr int kHeight = 760;
    static constexpr float kTopMargin = 80;

    // The Stave mode's unit and length; set before the score is read, since the reader places
    // the notes with them.
    static void UseStaveMetrics();
    // Lays the staff out in a fresh engine (on a canvas named "Canvas"); the picture's width,
    // or 0 with a reason.
    static int Build(engine::Engine& engine, const XmlFacade& score, int measureCount,
                     std::string* error);
    // false with a reason when the fonts are missing or the file cannot be written.
    static bool Write(const XmlFacade& score, int measureCount, const std::string& path,
                      std::string* error);
};
