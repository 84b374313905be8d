#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "platform/canvas/TextLayoutCache.h"
#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Frame.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/render/StandardFonts.h"

namespace engine {
class Engine;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace ui {
class Image;
class Text;
class Polyline;
}  // namespace ui

namespace canvas {

// Draws every canvas of an engine into a frame, in the canvases' drawing order: images, texts
// and the particles of particle systems under a canvas, each through its object's world
// transform and inside the masks above it. The frame should be the engine's screen size.
// Main thread only; owns the fonts and their glyph cache, so keep one for the whole run.
class CanvasRenderer {
  public:
    // Fails when a font is missing, saying what to install.
    static Result<std::unique_ptr<CanvasRenderer>> open(const render::FontPaths& paths = {});

    // Clears the frame to `background`, then draws the canvases.
    void draw(engine::Engine& engine, render::Frame& frame,
              render::Color background = render::Color::black());

    // A digest of everything a draw of the engine's canvases into a width x height frame
    // would read: equal digests give equal pictures, so an unchanged frame need not be drawn
    // again.
    std::uint64_t signature(engine::Engine& engine, int width, int height,
                            render::Color background = render::Color::black());

    render::FontLibrary& fonts() { return fonts_; }
    const render::StandardFonts& standardFonts() const { return standard_; }

  private:
    CanvasRenderer() = default;

    void drawObject(render::Painter& painter, engine::GameObject& object, const engine::Rect& clip,
                    float screenHeight);
    void drawImage(render::Painter& painter, const ui::Image& image, const render::RectF& rect);
    void drawText(render::Painter& painter, const ui::Text& text, const render::RectF& rect);
    void drawPolyline(render::Painter& painter, const ui::Polyline& line, float screenHeight);
    void drawParticles(render::Painter& painter, const engine::ParticleSystem& particles,
                       float screenHeight);

    render::FontLibrary fonts_;
    render::StandardFonts standard_;
    TextLayoutCache layouts_{fonts_};
    // The sprites the last signature saw, kept alive so that their addresses stay theirs.
    std::vector<std::shared_ptr<const render::Sprite>> signatureSprites_;
    // Filled images without a sprite fill with this.
    render::Sprite white_ = render::Sprite::whole(render::Texture::solid(render::Color::white()));
};

}  // namespace canvas
