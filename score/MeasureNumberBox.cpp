/*
 * Writes the number once, at start, so later changes to index do not show.
 */
#include "score/MeasureNumberBox.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void MeasureNumberBox::start() {
    if (auto* label = gameObject().getComponentInChildren<ui::Text>(true)) {
        label->setText(std::to_string(index));
    }
}
