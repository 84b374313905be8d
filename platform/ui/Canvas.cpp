/*
 * Scales root canvases to the screen and walks the object trees beneath all canvases in drawing
 * order. The walk sorts the canvases, then descends each tree with a clip rectangle that masks
 * narrow on the way down; the graphics walk is a filter on top of the object walk. Since world
 * coordinates under a canvas are screen pixels, mask rectangles need no further conversion.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"

namespace ui {

void Canvas::fitToScreen() {
    const engine::Vec2 screen = engine().screenSize();
    // Zero or negative sizes have no usable logarithm or quotient, so the last scale and placement
    // are kept.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return;
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // Averaging the logarithms gives the geometric mean of the two ratios. A 540 x 1920 screen on
    // a 1080 x 1920 reference gives -1 and 0, so the scale is 2^-0.5, about 0.707. Half the width
    // with twice the height would cancel out to 1.
    scale_ = std::exp2((lw + lh) * 0.5f);
    auto& t = transform();
    if (t.parent())
        return;  // nested canvases follow their parent
    t.setPivot({0.5f, 0.5f});
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Dividing by the scale that is applied next makes the canvas cover the screen exactly: 540 /
    // 0.707 is about 764 units wide, drawn as 540 pixels.
    t.setSizeDelta({screen.x / scale_, screen.y / scale_});
    t.setLocalScale({scale_, scale_, 1});
    t.setLocalPosition({screen.x / 2, screen.y / 2, 0});
    t.setLocalRotation(0);
}

engine::Rect Canvas::screenRect(const engine::GameObject& object) {
    const auto& t = object.transform();
    const engine::Rect r = t.localRect();
    const engine::Affine m = t.localToWorld();
    // All four corners are needed because under rotation any of them can be the outermost; the
    // result is the upright box around them.
    const engine::Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}),
                               m.apply({r.x, r.yMax()}), m.apply({r.xMax(), r.yMax()})};
    engine::Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {
engine::Rect intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet get a size of zero instead of a negative one: 0..10 and 20..30
    // give x0 = 20, x1 = 10 and a width of 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings alone.
// An inactive object hides everything below it.
void visitTree(engine::GameObject& o, engine::Rect clip,
               const std::function<void(engine::GameObject&, const engine::Rect&)>& visit) {
    if (!o.activeSelf())
        return;
    // Narrowing before the visit means the masked object itself is clipped too.
    if (o.getComponent<RectMask2D>())
        clip = intersect(clip, Canvas::screenRect(o));
    visit(o, clip);
    const auto children = o.transform().children();
    for (auto* child : children) {
        // a nested canvas is drawn in its own turn
        if (child->gameObject().getComponent<Canvas>())
            continue;
        visitTree(child->gameObject(), clip, visit);
    }
}
}  // namespace

void Canvas::walk(engine::Engine& engine,
                  const std::function<void(Graphic&, const engine::Rect&)>& visit) {
    walkObjects(engine, [&visit](engine::GameObject& o, const engine::Rect& clip) {
        // A disabled graphic is skipped on its own; its children are still visited, because the
        // descent depends on the objects being active.
        for (auto* g : o.getComponents<Graphic>())
            if (g->enabled())
                visit(*g, clip);
    });
}

void Canvas::walkObjects(
    engine::Engine& engine,
    const std::function<void(engine::GameObject&, const engine::Rect&)>& visit) {
    auto canvases = engine.findObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        // Creation order breaks ties, so canvases of equal sorting order keep a fixed sequence and
        // the later one is drawn on top.
        return a->creationOrder() < b->creationOrder();
    });
    const engine::Vec2 screen = engine.screenSize();
    for (Canvas* c : canvases) {
        if (!c->enabled())
            continue;
        visitTree(c->gameObject(), {0, 0, screen.x, screen.y}, visit);
    }
}

}  // namespace ui
