/*
 * Copies a text's content, font and layout settings from a prototype on top of the base graphic
 * settings.
 */
#include "platform/ui/Text.h"

namespace ui {

void Text::copySettingsFrom(const engine::Component& prototype) {
    Graphic::copySettingsFrom(prototype);
    // The cast is unchecked, so the prototype must really be a Text.
    const auto& p = static_cast<const Text&>(prototype);
    text = p.text;
    font = p.font;
    style = p.style;
    fontSize = p.fontSize;
    alignment = p.alignment;
    richText = p.richText;
    bestFit = p.bestFit;
    minSize = p.minSize;
    maxSize = p.maxSize;
    lineSpacing = p.lineSpacing;
    horizontalOverflow = p.horizontalOverflow;
    verticalOverflow = p.verticalOverflow;
}

}  // namespace ui
