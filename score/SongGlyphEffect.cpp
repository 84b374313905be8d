/*
 * Builds the colour and scale tweens for a note's glyphs. FadeBack keeps weak handles to the fades
 * it starts, and the next Hit kills those still alive before its own tweens begin, so an old fade
 * to ink cannot overwrite the new green.
 */
#include "score/SongGlyphEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kSwell = 0.2f;
constexpr float kFlash = 0.01f;

// The getter and setter hold only a weak handle to the text: if it is gone while the tween runs,
// the getter yields a default colour and the setter does nothing.
engine::ValueTween<engine::Color>& ColorTo(engine::TweenManager& tweens, engine::GameObject& glyph,
                                           ui::Text& text, engine::Color end, float seconds) {
    std::weak_ptr<ui::Text> weak = text.handle<ui::Text>();
    return tweens.to<engine::Color>(
        &glyph,
        [weak] {
            auto t = weak.lock();
            return t ? t->color : engine::Color{};
        },
        [weak](engine::Color c) {
            if (auto t = weak.lock()) {
                t->color = c;
            }
        },
        end, seconds);
}

}  // namespace

void SongGlyphEffect::Hit(engine::TweenManager& tweens, const Glyphs& glyphs) {
    for (auto& weak : tweenList) {
        if (auto tween = weak.lock()) {
            tween->kill();
        }
    }
    tweenList.clear();
    for (const auto& weak : glyphs) {
        auto glyph = weak.lock();
        if (!glyph) {
            continue;
        }
        // Each glyph gets its own sequence: the colour is joined to the first swell and the shrink
        // is appended after it, so the whole effect takes 0.4 s. A glyph without a text still
        // swells.
        auto& swell = tweens.sequence(glyph.get());
        swell.append(tweens.share(tweens.scale(glyph->transform(), {1, 1, 1}, kSwell)));
        if (auto* text = glyph->getComponent<ui::Text>()) {
            swell.join(tweens.share(ColorTo(tweens, *glyph, *text, kHitColor, kFlash)));
        }
        swell.append(
            tweens.share(tweens.scale(glyph->transform(), {kGlyphScale, kGlyphScale, 1}, kSwell)));
    }
}

void SongGlyphEffect::FadeBack(engine::TweenManager& tweens, const Glyphs& glyphs) {
    for (const auto& weak : glyphs) {
        auto glyph = weak.lock();
        auto* text = glyph ? glyph->getComponent<ui::Text>() : nullptr;
        if (text) {
            tweenList.push_back(tweens.share(ColorTo(tweens, *glyph, *text, kInkColor, kFadeBack)));
        }
    }
}
