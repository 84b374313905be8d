#include "platform/canvas/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/TextPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace canvas {

namespace {

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

render::Color toColor(const engine::Color& c, float alphaScale = 1.0f) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alphaScale)};
}

// The engine's screen has its origin at the lower left with y growing upwards; frames have
// row 0 at the top. This is the one place where the two meet.
render::Transform2D screenToFrame(float screenHeight) {
    return {1, 0, 0, -1, 0, screenHeight};
}

// Frame transform of an object whose rect is drawn as {0, 0, width, height} with y down:
// local rect corner -> object's local space -> world (screen) -> frame.
render::Transform2D rectToFrame(const engine::GameObject& object, float screenHeight) {
    const engine::Rect r = object.transform().localRect();
    const engine::Affine m = object.transform().localToWorld();
    const render::Transform2D world{m.a, m.b, m.c, m.d, m.tx, m.ty};
    const render::Transform2D rectCorner{1, 0, 0, -1, r.x, r.yMax()};
    return screenToFrame(screenHeight) * world * rectCorner;
}

render::RectI clipToFrame(const engine::Rect& clip, float screenHeight) {
    const render::Transform2D m = screenToFrame(screenHeight);
    const render::Vec2 topLeft = m.apply({clip.x, clip.yMax()});
    const render::Vec2 bottomRight = m.apply({clip.xMax(), clip.y});
    const int x0 = static_cast<int>(std::lround(topLeft.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y));
    const int x1 = static_cast<int>(std::lround(bottomRight.x));
    const int y1 = static_cast<int>(std::lround(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

render::FillOrigin fillOriginOf(const ui::Image& image) {
    using O = render::FillOrigin;
    switch (image.fillMethod) {
        case ui::Image::FillMethod::Horizontal:
            return image.fillOrigin == 1 ? O::Right : O::Left;
        case ui::Image::FillMethod::Vertical:
            return image.fillOrigin == 1 ? O::Top : O::Bottom;
        case ui::Image::FillMethod::Radial360: {
            constexpr O kRadial[] = {O::Bottom, O::Right, O::Top, O::Left};
            return kRadial[std::clamp(image.fillOrigin, 0, 3)];
        }
    }
    return O::Left;
}

render::Fill fillOf(const ui::Image& image) {
    render::Fill fill;
    switch (image.fillMethod) {
        case ui::Image::FillMethod::Horizontal:
            fill.method = render::FillMethod::Horizontal;
            break;
        case ui::Image::FillMethod::Vertical:
            fill.method = render::FillMethod::Vertical;
            break;
        case ui::Image::FillMethod::Radial360:
            fill.method = render::FillMethod::Radial360;
            break;
    }
    fill.origin = fillOriginOf(image);
    fill.amount = image.fillAmount;
    fill.clockwise = image.fillClockwise;
    return fill;
}

// The largest rect of the sprite's shape centred in `rect`.
render::RectF preservedAspect(const render::Sprite& sprite, const render::RectF& rect) {
    const float aspect = sprite.rect.width / sprite.rect.height;
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

}  // namespace

CanvasRenderer::Opened CanvasRenderer::open(const render::FontPaths& paths) {
    std::unique_ptr<CanvasRenderer> r(new CanvasRenderer());
    r->standard_ = render::loadStandardFonts(r->fonts_, paths);
    if (!r->standard_.ok())
        return {nullptr, r->standard_.error};
    return {std::move(r), {}};
}

void CanvasRenderer::draw(engine::Engine& engine, render::Frame& frame, render::Color background) {
    frame.clear(background);
    render::Painter painter(frame);
    const auto screenHeight = static_cast<float>(frame.height());
    ui::Canvas::walkObjects(engine, [&](engine::GameObject& object, const engine::Rect& clip) {
        drawObject(painter, object, clip, screenHeight);
    });
    layouts_.endFrame();
}

void CanvasRenderer::drawObject(render::Painter& painter, engine::GameObject& object,
                                const engine::Rect& clip, float screenHeight) {
    bool placed = false;
    render::RectF rect;
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->enabled())
            continue;
        const auto* image = dynamic_cast<const ui::Image*>(component.get());
        const auto* text = image ? nullptr : dynamic_cast<const ui::Text*>(component.get());
        const auto* particles =
            image || text ? nullptr : dynamic_cast<const engine::ParticleSystem*>(component.get());
        if (!image && !text && !particles)
            continue;
        painter.setClip(clipToFrame(clip, screenHeight));
        if (particles) {
            drawParticles(painter, *particles, screenHeight);
            continue;
        }
        if (!placed) {
            const engine::Vec2 size = object.transform().rectSize();
            rect = {0, 0, size.x, size.y};
            placed = true;
        }
        painter.setTransform(rectToFrame(object, screenHeight));
        if (image)
            drawImage(painter, *image, rect);
        else
            drawText(painter, *text, rect);
    }
}

void CanvasRenderer::drawImage(render::Painter& painter, const ui::Image& image,
                               const render::RectF& rect) {
    const render::Color tint = toColor(image.color);
    if (tint.a == 0 || rect.empty())
        return;
    const render::Sprite* sprite =
        image.sprite && !image.sprite->empty() ? image.sprite.get() : nullptr;
    switch (image.type) {
        case ui::Image::Type::Filled:
            painter.drawFilledSprite(sprite ? *sprite : white_, rect, tint, fillOf(image));
            return;
        case ui::Image::Type::Sliced:
            if (sprite) {
                painter.drawSlicedSprite(*sprite, rect, tint);
                return;
            }
            break;
        case ui::Image::Type::Simple:
            if (sprite) {
                painter.drawSprite(
                    *sprite, image.preserveAspect ? preservedAspect(*sprite, rect) : rect, tint);
                return;
            }
            break;
    }
    if (image.cornerRadius > 0)
        painter.fillRoundedRect(rect, image.cornerRadius, tint);
    else
        painter.fillRect(rect, tint);
}

void CanvasRenderer::drawText(render::Painter& painter, const ui::Text& text,
                              const render::RectF& rect) {
    if (text.text.empty() || text.color.a <= 0)
        return;
    const render::FontId font =
        text.font == ui::Text::Font::Music ? standard_.music : standard_.text;
    render::drawText(painter, fonts_, layouts_.get(text, font, rect));
}

void CanvasRenderer::drawParticles(render::Painter& painter,
                                   const engine::ParticleSystem& particles, float screenHeight) {
    // Particles live in world (screen) space; their size is in the units of the canvas.
    const ui::Canvas* canvas = particles.gameObject().getComponentInParent<ui::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float radius = particles.settings.size * scale / 2;
    painter.setTransform(screenToFrame(screenHeight));
    for (const auto& p : particles.particles()) {
        const float life = p.lifetime > 0 ? std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        painter.fillCircle({p.position.x, p.position.y}, radius,
                           toColor(particles.settings.color, life));
    }
}

}  // namespace canvas
