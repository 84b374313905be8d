#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text on the canvas. Sizes are canvas units. With richText, <color> and <size> tags
// colour and size runs of it.
class Text : public Graphic {
  public:
    enum class Font { UI, Music };
    enum class Style { Normal, Bold };
    enum class Overflow { Wrap, Overflow };

    std::string text;
    Font font = Font::UI;
    Style style = Style::Normal;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1;
    Overflow horizontalOverflow = Overflow::Wrap;
    Overflow verticalOverflow = Overflow::Overflow;

    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }
    void setText(std::string t) { text = std::move(t); }
    void copySettingsFrom(const engine::Component& prototype) override;
};

}  // namespace ui
