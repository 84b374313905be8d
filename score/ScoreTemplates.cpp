/*
 * Registers four factories under the template names and tells CommonParams which of them to use. A
 * factory builds its object when the engine calls it, not during Register. The factories capture
 * nothing and use the engine passed to them, so they hold no reference to the one given to
 * Register. SetShared hands over names only and creates no object.
 */
#include "score/ScoreTemplates.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"

namespace {

// The same dark grey for all four templates, about 0.14 in each channel and fully opaque. The
// divisor must be a float, as 36 / 255 in integers is 0.
constexpr engine::Color kInk{36 / 255.f, 36 / 255.f, 36 / 255.f, 1};

}  // namespace

void ScoreTemplates::Register(engine::Engine& engine) {
    engine.registerTemplate(kSymbol, [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& object = e.create("SymbolMatrice");
        // Large enough that best fit always reaches its largest size.
        object.transform().setSizeDelta({600, 600});
        auto& text = object.addComponent<ui::Text>();
        text.font = ui::Text::Font::Music;
        // With rich text off, a character that would open a tag is drawn as a glyph.
        text.richText = false;
        // Notation is only drawn, so glyphs stay out of pointer hit tests and do not cover what
        // lies beneath.
        text.raycastTarget = false;
        text.minSize = 1;
        text.horizontalOverflow = ui::Text::Overflow::Overflow;
        text.verticalOverflow = ui::Text::Overflow::Overflow;
        text.color = kInk;
        return object;
    });
    engine.registerTemplate(kLine, [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& object = e.create("LineMatrice");
        // Lines grow from their lower-left corner.
        object.transform().setPivot({0, 0});
        auto& image = object.addComponent<ui::Image>();
        image.color = kInk;
        image.raycastTarget = false;
        return object;
    });
    engine.registerTemplate(kTiedLine, [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& object = e.create("TiedLine");
        // The rectangle has no extent of its own; the visible shape comes from the polyline.
        object.transform().setSizeDelta({0, 0});
        object.addComponent<ui::Polyline>().color = kInk;
        return object;
    });
    engine.registerTemplate(kFinger, [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& object = e.create("FingerMatrice");
        // Labels stand on their position, from half a head left of the head: a digit then
        // sits over the head, and a centred name is centred on it.
        object.transform().setPivot({0, 0});
        object.transform().setSizeDelta({26, 50});
        auto& text = object.addComponent<ui::Text>();
        // Matches the pivot at the lower-left corner, so the text begins at the object's position.
        text.alignment = ui::TextAnchor::LowerLeft;
        text.raycastTarget = false;
        // A name wider than the 26 units of the box runs on past its edge instead of wrapping.
        text.horizontalOverflow = ui::Text::Overflow::Overflow;
        text.verticalOverflow = ui::Text::Overflow::Overflow;
        text.color = kInk;
        return object;
    });
}

void ScoreTemplates::SetShared(CommonParams& commonParams) {
    // kFinger is not passed on here, so CommonParams learns three of the four names.
    commonParams.SetMatriceSymbol(kSymbol);
    commonParams.SetMatriceLine(kLine);
    commonParams.TiedLine(kTiedLine);
}
