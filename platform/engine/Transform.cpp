/*
 * Keeps the object tree and derives placement from it on demand: no world value is cached, so
 * world queries walk up the parents each time. The stored position is an offset, and the local
 * position is that offset plus a reference point computed from the parent's rectangle. Relinking
 * therefore reads world values first, changes the links, and only then writes the offset back.
 * Objects without a parent take their order from the engine's root list.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this)
        return;
    if (parent && parent->isChildOf(*this))
        return;  // would make a cycle
    // Both are read through the old parent, so they must be taken before the links change.
    const Vec3 world = position();
    const Vec2 worldScale = lossyScale();
    auto& engine = owner_.engine();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        engine.removeRoot(*this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (!owner_.prototype_) {
        engine.roots_.push_back(this);
    }
    if (worldPositionStays) {
        // Dividing by the new parent's world scale keeps the size: world scale 2 under a parent at
        // 4 becomes local 0.5. Where the parent's scale is 0, the axis keeps its local scale.
        const Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        localScale_.x = ps.x != 0 ? worldScale.x / ps.x : localScale_.x;
        localScale_.y = ps.y != 0 ? worldScale.y / ps.y : localScale_.y;
        setPosition(world);
    }
}

// An empty path yields this object itself. Each level takes the first live child with the name and
// never goes back to a namesake, so "A/B" fails if only the second A holds B.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : at->children_)
            if (c->owner_.name() == part && !c->owner_.destroyed()) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : owner_.engine().roots_;
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? 0 : static_cast<int>(it - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : owner_.engine().roots_;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end())
        return;
    sib.erase(it);
    // Clamped after the erase, when the list is one shorter: among three siblings index 3 becomes
    // 2, the end. setAsLastSibling relies on this, as it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() {
    auto& sib = parent_ ? parent_->children_ : owner_.engine().roots_;
    setSiblingIndex(static_cast<int>(sib.size()));
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

// Measured from the parent's pivot. With a parent 200 wide and pivot 0.5, anchors at 0 give -100,
// its left edge, and anchors at 1 give 100. Between stretched anchors the object's own pivot picks
// the point.
Vec2 Transform::anchorReference() const {
    if (!parent_)
        return {};
    const Vec2 ps = parent_->rectSize();
    const Vec2 pp = parent_->pivot_;
    const float ax = lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    const float ay = lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {-pp.x * ps.x + ax * ps.x, -pp.y * ps.y + ay * ps.y};
}

Vec3 Transform::localPosition() const {
    const Vec2 ref = anchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, z_};
}

void Transform::setLocalPosition(Vec3 p) {
    const Vec2 ref = anchorReference();
    // Only the offset is stored, so later changes to the anchors, the pivot or the parent's size
    // move the object.
    anchored_ = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
}

void Transform::setLocalRotation(float degrees) {
    rotationZ_ = degrees;
}

Affine Transform::localToWorld() const {
    const Vec3 lp = localPosition();
    const Affine local = Affine::trs({lp.x, lp.y}, rotationZ_, {localScale_.x, localScale_.y});
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Affine m = localToWorld();
    // The matrix covers x and y only, so depth is summed separately along the parents, unaffected
    // by scale or rotation.
    float z = z_;
    for (const Transform* t = parent_; t; t = t->parent_)
        z += t->z_;
    return {m.tx, m.ty, z};
}

void Transform::setPosition(Vec3 world) {
    Vec2 local{world.x, world.y};
    float z = world.z;
    if (parent_) {
        local = parent_->localToWorld().inverse().apply(local);
        for (const Transform* t = parent_; t; t = t->parent_)
            z -= t->z_;
    }
    setLocalPosition({local.x, local.y, z});
}

Vec2 Transform::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Transform* t = parent_; t; t = t->parent_) {
        s.x *= t->localScale_.x;
        s.y *= t->localScale_.y;
    }
    return s;
}

void Transform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

void Transform::setPivot(Vec2 p) {
    pivot_ = p;
}

void Transform::setAnchoredPosition(Vec2 p) {
    anchored_ = p;
}

void Transform::setSizeDelta(Vec2 s) {
    sizeDelta_ = s;
}

Vec2 Transform::rectSize() const {
    Vec2 span{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
    if (span.x == 0 && span.y == 0)
        return sizeDelta_;
    const Vec2 ps = parent_ ? parent_->rectSize() : Vec2{};
    // Anchors 0 to 1 under a parent 300 wide with a delta of -20 give 280. An axis with equal
    // anchors gets just its delta.
    return {ps.x * span.x + sizeDelta_.x, ps.y * span.y + sizeDelta_.y};
}

void Transform::setRectSize(Vec2 size) {
    const Vec2 current = rectSize();
    sizeDelta_ = {sizeDelta_.x + size.x - current.x, sizeDelta_.y + size.y - current.y};
}

Rect Transform::localRect() const {
    const Vec2 s = rectSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void Transform::fillParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
}

}  // namespace engine
