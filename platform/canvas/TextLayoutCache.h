#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

namespace canvas {

// Laid-out texts kept from frame to frame: most texts do not change, and laying one out (best
// fit above all) costs more than drawing it. An entry is reused only when everything that goes
// into the layout is the same, so a text component's address being reused is harmless.
class TextLayoutCache {
  public:
    explicit TextLayoutCache(render::FontLibrary& fonts) : layout_(fonts) {}

    // The text laid out in the rect (local units, y down).
    const render::LaidOutText& get(const ui::Text& text, render::FontId font,
                                   const render::RectF& rect);
    // Drops the entries not asked for since the last call.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    // Everything of a text component that changes its layout.
    struct Inputs {
        std::string text;
        render::FontId font = render::kNoFont;
        engine::Color color;
        ui::Text::Style style = ui::Text::Style::Normal;
        int fontSize = 0;
        ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
        bool richText = false;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        float lineSpacing = 0.0f;
        ui::Text::Overflow horizontalOverflow = ui::Text::Overflow::Wrap;
        ui::Text::Overflow verticalOverflow = ui::Text::Overflow::Wrap;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Entry {
        Inputs inputs;
        render::LaidOutText laidOut;
        std::uint64_t frame = 0;
    };

    static bool sameInputs(const Inputs& inputs, const ui::Text& text, render::FontId font,
                           const render::RectF& rect);
    static Inputs inputsOf(const ui::Text& text, render::FontId font, const render::RectF& rect);
    render::LaidOutText layOut(const Inputs& inputs);

    render::TextLayout layout_;
    std::unordered_map<const ui::Text*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace canvas
