#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class TweenManager;
class Tween;
}  // namespace engine

// The glyph animation of the whole-score judges: an answered note's glyphs flash green and
// swell, and fade back to ink over 2 s once the note has left the judge line. A new hit kills
// the fades still running from an earlier pass, so a note brought back by a loop flashes anew.
class SongGlyphEffect {
  public:
    using Glyphs = std::vector<std::weak_ptr<engine::GameObject>>;

    static constexpr engine::Color kHitColor{0, 254 / 255.f, 53 / 255.f, 200 / 255.f};
    static constexpr engine::Color kInkColor{36 / 255.f, 36 / 255.f, 36 / 255.f, 1};
    static constexpr float kGlyphScale = 0.45f;
    static constexpr float kFadeBack = 2;

    // `hiteffect`: swell to 1 in 0.2 s while the colour turns to the hit colour in 0.01 s,
    // then shrink back to the glyph scale in 0.2 s.
    void Hit(engine::TweenManager& tweens, const Glyphs& glyphs);
    // The colour goes back to ink over 2 s.
    void FadeBack(engine::TweenManager& tweens, const Glyphs& glyphs);

  private:
    // `tweenList`: the fades started when the note left the line.
    std::vector<std::weak_ptr<engine::Tween>> tweenList;
};
