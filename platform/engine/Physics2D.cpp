/*
 * Tracks which trigger colliders overlap and tells the components on both objects. Enabled
 * colliders register with the world; detect compares their bounds, updates the contact list and
 * returns events, and deliver then runs the handlers. Keeping the two apart means no handler runs
 * while detect is walking its lists. Disabling a collider ends its contacts at once through
 * remove.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Clamps to the world bounds, so a point already inside comes back unchanged.
Vec2 Collider2D::closestPoint(Vec2 p) const {
    const Rect b = worldBounds();
    return {std::clamp(p.x, b.x, b.xMax()), std::clamp(p.y, b.y, b.yMax())};
}

void Collider2D::onEnable() {
    // The flag keeps a collider in the world's list at most once, however often it is enabled.
    if (registered_)
        return;
    registered_ = true;
    lastBounds_ = worldBounds();
    // Counts as a move, so a collider that has just been enabled is awake and its contacts can
    // report Stay.
    lastMoved_ = engine().time().fixedTime;
    engine().physics().add(this);
}

void Collider2D::onDisable() {
    if (!registered_)
        return;
    registered_ = false;
    engine().physics().remove(this);
}

// The bounds enclose all four transformed corners, since rotation or a negative scale can make any
// of them the extreme one. A 2 by 2 box turned by 45 degrees gets bounds about 2.83 wide and high.
Rect BoxCollider2D::worldBounds() const {
    const Affine m = transform().localToWorld();
    const Vec2 h{size.x * 0.5f, size.y * 0.5f};
    const Vec2 corners[4] = {{offset.x - h.x, offset.y - h.y},
                             {offset.x + h.x, offset.y - h.y},
                             {offset.x - h.x, offset.y + h.y},
                             {offset.x + h.x, offset.y + h.y}};
    Vec2 lo = m.apply(corners[0]), hi = lo;
    for (const Vec2& c : corners) {
        const Vec2 w = m.apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

PhysicsWorld::PhysicsWorld() {
    resetLayerCollisions();
}

void PhysicsWorld::resetLayerCollisions() {
    // Every bit set: each layer meets every layer, itself included.
    matrix_.fill(0xffffffffu);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers)
        return;
    // Each row is a bit mask of the layers it meets. Both rows are written so that the answer does
    // not depend on argument order.
    const auto set = [collide](uint32_t& row, int bit) {
        row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(matrix_[static_cast<size_t>(a)], b);
    set(matrix_[static_cast<size_t>(b)], a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers)
        return false;
    return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::remove(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // Events are gathered first and delivered once the contacts are gone, because a handler may
    // disable another collider and re-enter remove, changing contacts_.
    std::vector<Event> events;
    std::erase_if(contacts_, [&](const Contact& k) {
        if (k.a != c && k.b != c)
            return false;
        Collider2D* other = k.a == c ? k.b : k.a;
        events.push_back({Event::Exit, other, c});
        events.push_back({Event::Exit, c, other});
        return true;
    });
    deliver(events);
}

std::vector<PhysicsWorld::Event> PhysicsWorld::detect(double now) {
    struct Box {
        Collider2D* c;
        Rect r;
    };
    std::vector<Box> boxes;
    boxes.reserve(colliders_.size());
    for (Collider2D* c : colliders_) {
        const Rect r = c->worldBounds();
        // Any change of bounds counts as movement, including one caused by scale, rotation or a
        // new size.
        if (r.x != c->lastBounds_.x || r.y != c->lastBounds_.y || r.w != c->lastBounds_.w ||
            r.h != c->lastBounds_.h) {
            c->lastBounds_ = r;
            c->lastMoved_ = now;
        }
        boxes.push_back({c, r});
    }
    // Sweep along x: only boxes whose x ranges meet are compared.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.r.x < b.r.x; });

    for (auto& k : contacts_)
        k.seen = false;
    auto findContact = [this](Collider2D* a, Collider2D* b) -> Contact* {
        // Contacts are stored with the earlier-made collider as a, so a pair is found whichever
        // way round the sweep meets it.
        if (a->creationOrder() > b->creationOrder())
            std::swap(a, b);
        for (auto& k : contacts_)
            if (k.a == a && k.b == b)
                return &k;
        return nullptr;
    };

    std::vector<Event> events;
    const auto push = [&events](Event::Kind kind, Collider2D* a, Collider2D* b) {
        events.push_back({kind, a, b});
        events.push_back({kind, b, a});
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Boxes are sorted by left edge, so the first one starting at or beyond this right edge
        // ends the search. For a box from 0 to 2, one starting at 1 is compared and one starting
        // at 2 stops the loop.
        for (size_t j = i + 1; j < boxes.size() && boxes[j].r.x < boxes[i].r.xMax(); ++j) {
            Collider2D* a = boxes[i].c;
            Collider2D* b = boxes[j].c;
            if (&a->gameObject() == &b->gameObject())
                continue;
            if (!layersCollide(a->gameObject().layer(), b->gameObject().layer()))
                continue;
            if (!boxes[i].r.overlaps(boxes[j].r))
                continue;
            if (Contact* k = findContact(a, b)) {
                k->seen = true;
                const double moved = std::max(a->lastMoved_, b->lastMoved_);
                // One moving collider keeps the pair awake. With a delay of 0.5 and a last move at
                // 10.0, Stay is reported up to 10.5; the small margin absorbs rounding. A sleeping
                // pair remains a contact, so it raises no new Enter on waking.
                if (now - moved <= sleepDelay_ + 1e-6)
                    push(Event::Stay, a, b);
            } else {
                if (a->creationOrder() > b->creationOrder())
                    std::swap(a, b);
                contacts_.push_back({a, b, true});
                push(Event::Enter, a, b);
            }
        }
    }
    // Contacts not seen in this sweep have separated or their layers no longer meet. Their Exit
    // events must be made before the contacts are erased.
    for (auto& k : contacts_)
        if (!k.seen)
            push(Event::Exit, k.a, k.b);
    std::erase_if(contacts_, [](const Contact& k) { return !k.seen; });
    // Receivers hear their events in the order the receiving colliders were made.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return x.self->creationOrder() < y.self->creationOrder();
    });
    return events;
}

void PhysicsWorld::deliver(const std::vector<Event>& events) {
    for (const Event& e : events) {
        // An earlier handler in this batch may have destroyed the receiver.
        if (e.self->destroyed())
            continue;
        // A copy, so handlers can add components without upsetting the loop, and the shared
        // pointers keep each component in memory until it ends. Components destroyed meanwhile are
        // skipped below.
        const auto comps = e.self->gameObject().components();
        for (auto& c : comps) {
            if (c->destroyed())
                continue;
            switch (e.kind) {
                case Event::Enter:
                    c->onTriggerEnter(*e.other);
                    break;
                case Event::Stay:
                    c->onTriggerStay(*e.other);
                    break;
                case Event::Exit:
                    c->onTriggerExit(*e.other);
                    break;
            }
        }
    }
}

}  // namespace engine
