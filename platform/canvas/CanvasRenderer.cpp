/*
 * Paints the objects of an engine's canvases into a frame, and can also digest the same inputs so
 * that a caller may skip an unchanged picture. Drawing and digesting take the same path:
 * ui::Canvas::walkObjects yields objects with their clips, and forEachDrawable hands their
 * components to a visitor with one overload per kind. The two visitors must stay in step, since a
 * value read while drawing but left out of the digest could change unnoticed. Images and texts are
 * drawn in their object's own rect with y down, particles and lines in screen space.
 */
#include "platform/canvas/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/TextPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"

namespace canvas {

namespace {

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

render::Color toColor(const engine::Color& c, float alphaScale = 1.0f) {
    // The scale goes in before clamping and rounding: alpha 1 at a scale of 0.25 gives 64.
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alphaScale)};
}

// The engine's screen has its origin at the lower left with y growing upwards; frames have
// row 0 at the top. This is the one place where the two meet.
render::Transform2D screenToFrame(float screenHeight) {
    // With a screen height of 1080, y = 0 lands on 1080 and y = 1080 on 0.
    return {1, 0, 0, -1, 0, screenHeight};
}

// Frame transform of an object whose rect is drawn as {0, 0, width, height} with y down:
// local rect corner -> object's local space -> world (screen) -> frame.
render::Transform2D rectToFrame(const engine::GameObject& object, float screenHeight) {
    const engine::Rect r = object.transform().localRect();
    const engine::Affine m = object.transform().localToWorld();
    const render::Transform2D world{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Puts the origin at the rect's upper left corner and turns y downwards. For a local rect from
    // (-50, -20) to (50, 20), the drawn corner (0, 0) maps to (-50, 20) and (100, 40) maps to (50,
    // -20).
    const render::Transform2D rectCorner{1, 0, 0, -1, r.x, r.yMax()};
    // Applied from right to left. The two y flips cancel out, so an object that is not mirrored
    // itself comes out upright.
    return screenToFrame(screenHeight) * world * rectCorner;
}

// The flip swaps the vertical edges, so the clip's yMax becomes the top row: at height 100, a clip
// from y = 10 to 30 covers rows 70 to 90. The edges are rounded, not the size, so two clips that
// share an edge still meet without a gap or an overlap.
render::RectI clipToFrame(const engine::Rect& clip, float screenHeight) {
    const render::Transform2D m = screenToFrame(screenHeight);
    const render::Vec2 topLeft = m.apply({clip.x, clip.yMax()});
    const render::Vec2 bottomRight = m.apply({clip.xMax(), clip.y});
    const int x0 = static_cast<int>(std::lround(topLeft.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y));
    const int x1 = static_cast<int>(std::lround(bottomRight.x));
    const int y1 = static_cast<int>(std::lround(bottomRight.y));
    // An inverted clip gets a size of zero instead of a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The meaning of the image's fillOrigin number depends on its fill method: 1 is the right for
// horizontal, the top for vertical and the right for radial fills.
render::FillOrigin fillOriginOf(const ui::Image& image) {
    using O = render::FillOrigin;
    switch (image.fillMethod) {
        case ui::Image::FillMethod::Horizontal:
            return image.fillOrigin == 1 ? O::Right : O::Left;
        case ui::Image::FillMethod::Vertical:
            return image.fillOrigin == 1 ? O::Top : O::Bottom;
        case ui::Image::FillMethod::Radial360: {
            constexpr O kRadial[] = {O::Bottom, O::Right, O::Top, O::Left};
            // The clamp keeps the index inside the table, so a number above 3 counts as Left.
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
    // drawImage comes here only with a non-empty sprite and a non-empty rect, which these
    // divisions rely on.
    const float aspect = sprite.rect.width / sprite.rect.height;
    // The rect is too wide for the sprite, so the height stays and the sides shrink: a square
    // sprite in a 200 x 100 rect becomes 100 x 100, moved right by 50. Otherwise the width stays
    // and the height shrinks.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

// FNV-1a over what a frame is drawn from, field by field (never a struct's padding).
class Fingerprint {
  public:
    template <class T>
    void add(const T& value) {
        // Structs are turned away at compile time, as their padding bytes could differ between
        // equal values. Pointers are refused too, so an address has to be converted to an integer
        // first. Floats go in by their bits: 0.0 and -0.0 differ, which costs at most a needless
        // redraw.
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        bytes(&value, sizeof value);
    }
    void add(const std::string& text) {
        // The length goes first, so that strings added in a row cannot run together: "ab", "c" and
        // "a", "bc" give different input.
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const engine::Color& c) {
        for (const float v : {c.r, c.g, c.b, c.a}) {
            add(v);
        }
    }
    void add(const engine::Vec2& v) {
        add(v.x);
        add(v.y);
    }
    void add(const render::Transform2D& m) {
        for (const float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            add(v);
        }
    }
    void add(const render::RectI& r) {
        for (const int v : {r.x, r.y, r.width, r.height}) {
            add(v);
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    void bytes(const void* data, std::size_t size) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= b[i];
            hash_ *= 1099511628211ull;
        }
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Calls visit with each enabled image, text, particle system and line of the object, in the
// order of its components.
template <class Visit>
void forEachDrawable(engine::GameObject& object, Visit&& visit) {
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->enabled()) {
            continue;
        }
        // The chain gives a component at most one visit, and kinds not named here are passed over.
        // A new drawable kind needs a branch here and an overload in both visitors.
        if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
            visit(*image);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
            visit(*text);
        } else if (const auto* particles =
                       dynamic_cast<const engine::ParticleSystem*>(component.get())) {
            visit(*particles);
        } else if (const auto* line = dynamic_cast<const ui::Polyline*>(component.get())) {
            visit(*line);
        }
    }
}

float canvasScaleOf(const engine::ParticleSystem& particles) {
    const ui::Canvas* canvas = particles.gameObject().getComponentInParent<ui::Canvas>();
    // Particles without a canvas above them are drawn unscaled.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace

Result<std::unique_ptr<CanvasRenderer>> CanvasRenderer::open(const render::FontPaths& paths) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<CanvasRenderer> r(new CanvasRenderer());
    r->standard_ = render::loadStandardFonts(r->fonts_, paths);
    if (!r->standard_.ok()) {
        // Returning here destroys the renderer along with whatever fonts it had loaded, so no
        // caller gets one without its standard fonts.
        return Failure{r->standard_.error};
    }
    return r;
}

void CanvasRenderer::draw(engine::Engine& engine, render::Frame& frame, render::Color background) {
    frame.clear(background);
    render::Painter painter(frame);
    // The flip takes the frame's height for the screen's, so a frame of another height would shift
    // the whole picture up or down.
    const auto screenHeight = static_cast<float>(frame.height());
    ui::Canvas::walkObjects(engine, [&](engine::GameObject& object, const engine::Rect& clip) {
        drawObject(painter, object, clip, screenHeight);
    });
    // Has to come after the last object: it drops the layouts of texts that were not drawn in this
    // pass.
    layouts_.endFrame();
}

void CanvasRenderer::drawObject(render::Painter& painter, engine::GameObject& object,
                                const engine::Rect& clip, float screenHeight) {
    const render::RectI frameClip = clipToFrame(clip, screenHeight);
    const engine::Vec2 size = object.transform().rectSize();
    const render::RectF rect{0, 0, size.x, size.y};
    // Being local to a member function, the visitor may call the private draw functions. It holds
    // references to this call's arguments and must not outlive it.
    struct Draw {
        CanvasRenderer& r;
        render::Painter& painter;
        engine::GameObject& object;
        render::RectI clip;
        render::RectF rect;
        float screenHeight;
        void operator()(const ui::Image& image) {
            // The painter is shared by all objects, so each overload sets the clip and a transform
            // anew instead of relying on what the component before it left behind. Particles and
            // lines get theirs inside their draw functions.
            painter.setClip(clip);
            painter.setTransform(rectToFrame(object, screenHeight));
            r.drawImage(painter, image, rect);
        }
        void operator()(const ui::Text& text) {
            painter.setClip(clip);
            painter.setTransform(rectToFrame(object, screenHeight));
            r.drawText(painter, text, rect);
        }
        void operator()(const engine::ParticleSystem& particles) {
            painter.setClip(clip);
            r.drawParticles(painter, particles, screenHeight);
        }
        void operator()(const ui::Polyline& line) {
            painter.setClip(clip);
            r.drawPolyline(painter, line, screenHeight);
        }
    };
    forEachDrawable(object, Draw{*this, painter, object, frameClip, rect, screenHeight});
}

std::uint64_t CanvasRenderer::signature(engine::Engine& engine, int width, int height,
                                        render::Color background) {
    Fingerprint f;
    f.add(width);
    f.add(height);
    for (const std::uint8_t v : {background.r, background.g, background.b, background.a}) {
        f.add(v);
    }
    std::vector<std::shared_ptr<const render::Sprite>> sprites;
    const auto screenHeight = static_cast<float>(height);
    // Everything the draw calls of drawObject and the draw functions below read.
    struct Add {
        Fingerprint& f;
        std::vector<std::shared_ptr<const render::Sprite>>& sprites;
        engine::GameObject& object;
        float screenHeight;
        // The size goes in beside the transform, because a rect can grow while its corner and
        // scale stay the same.
        void placed() {
            f.add(rectToFrame(object, screenHeight));
            f.add(object.transform().rectSize());
        }
        void operator()(const ui::Image& image) {
            // Each kind starts with its own number, so an image and a text cannot be mistaken for
            // each other when their fields happen to match.
            f.add(1);
            placed();
            f.add(image.color);
            // Held until the next signature, so that no other sprite can take its address.
            sprites.push_back(image.sprite);
            // Only the address is digested, not the pixels.
            f.add(reinterpret_cast<std::uintptr_t>(image.sprite.get()));
            f.add(image.type);
            f.add(image.fillMethod);
            f.add(image.fillOrigin);
            f.add(image.fillClockwise);
            f.add(image.fillAmount);
            f.add(image.preserveAspect);
            f.add(image.cornerRadius);
        }
        void operator()(const ui::Text& text) {
            f.add(2);
            placed();
            f.add(text.text);
            f.add(text.font);
            f.add(text.color);
            f.add(text.style);
            f.add(text.fontSize);
            f.add(text.alignment);
            f.add(text.richText);
            f.add(text.bestFit);
            f.add(text.minSize);
            f.add(text.maxSize);
            f.add(text.lineSpacing);
            f.add(text.horizontalOverflow);
            f.add(text.verticalOverflow);
        }
        void operator()(const engine::ParticleSystem& particles) {
            f.add(3);
            f.add(canvasScaleOf(particles));
            f.add(particles.settings.size);
            f.add(particles.settings.color);
            // The count separates the particles from whatever is added after them.
            f.add(particles.particles().size());
            for (const auto& p : particles.particles()) {
                f.add(p.position);
                f.add(p.age);
                f.add(p.lifetime);
            }
        }
        void operator()(const ui::Polyline& line) {
            f.add(4);
            const engine::Affine m = line.transform().localToWorld();
            f.add(render::Transform2D{m.a, m.b, m.c, m.d, m.tx, m.ty});
            // drawPolyline takes its line width from this scale.
            f.add(line.transform().lossyScale().y);
            f.add(line.width);
            f.add(line.color);
            f.add(line.points.size());
            for (const auto& p : line.points) {
                f.add(p);
            }
        }
    };
    ui::Canvas::walkObjects(engine, [&](engine::GameObject& object, const engine::Rect& clip) {
        // Added in the rounded form the painter receives, so a clip that moves by less than a
        // pixel and rounds to the same edges leaves the digest alone.
        f.add(clipToFrame(clip, screenHeight));
        forEachDrawable(object, Add{f, sprites, object, screenHeight});
    });
    // The former sprites are let go only now, after the present ones were collected. A sprite
    // created since the last signature therefore cannot have received the address of one seen then
    // and pass for it.
    signatureSprites_.swap(sprites);
    return f.value();
}

void CanvasRenderer::drawImage(render::Painter& painter, const ui::Image& image,
                               const render::RectF& rect) {
    const render::Color tint = toColor(image.color);
    // The alpha is already rounded to a byte here, so a tint too faint to reach 1 of 255 is
    // skipped as well.
    if (tint.a == 0 || rect.empty())
        return;
    // An empty sprite counts as none, so it never reaches the sprite calls or preservedAspect.
    const render::Sprite* sprite =
        image.sprite && !image.sprite->empty() ? image.sprite.get() : nullptr;
    switch (image.type) {
        case ui::Image::Type::Filled:
            // A filled image always goes through the sprite path, because the plain rects below
            // know nothing of fill amounts; white_ takes on the tint unchanged.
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
    // Sliced and simple images without a sprite end up here as a plain area of the tint. The
    // corner radius counts only in this case.
    if (image.cornerRadius > 0)
        painter.fillRoundedRect(rect, image.cornerRadius, tint);
    else
        painter.fillRect(rect, tint);
}

void CanvasRenderer::drawText(render::Painter& painter, const ui::Text& text,
                              const render::RectF& rect) {
    // A text skipped here does not ask for its layout, so a cached one is dropped at the end of
    // the frame and made again when the text returns.
    if (text.text.empty() || text.color.a <= 0)
        return;
    const render::FontId font =
        text.font == ui::Text::Font::Music ? standard_.music : standard_.text;
    // The layout starts at (0, 0), and the transform set in drawObject moves it into place.
    render::drawText(painter, fonts_, layouts_.get(text, font, rect));
}

void CanvasRenderer::drawParticles(render::Painter& painter,
                                   const engine::ParticleSystem& particles, float screenHeight) {
    // Particles live in world (screen) space; their size is in the units of the canvas.
    const float radius = particles.settings.size * canvasScaleOf(particles) / 2;
    painter.setTransform(screenToFrame(screenHeight));
    for (const auto& p : particles.particles()) {
        // Particles fade evenly over their life: at age 1 of 4 the alpha is scaled by 0.75. A
        // lifetime of zero gives 0, which avoids the division and leaves the particle invisible.
        const float life = p.lifetime > 0 ? std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        painter.fillCircle({p.position.x, p.position.y}, radius,
                           toColor(particles.settings.color, life));
    }
}

void CanvasRenderer::drawPolyline(render::Painter& painter, const ui::Polyline& line,
                                  float screenHeight) {
    // Points are local to the object; mapped to screen space here so the width stays in
    // canvas units scaled like everything else on the canvas.
    const engine::Affine m = line.transform().localToWorld();
    std::vector<render::Vec2> points;
    points.reserve(line.points.size());
    for (const auto& p : line.points) {
        const engine::Vec2 w = m.apply(p);
        points.push_back({w.x, w.y});
    }
    // The width follows the vertical scale alone. A mirrored object has a negative one, hence the
    // absolute value below.
    const float scale = line.transform().lossyScale().y;
    painter.setTransform(screenToFrame(screenHeight));
    painter.drawPolyline(points, line.width * std::abs(scale), toColor(line.color));
}

}  // namespace canvas
