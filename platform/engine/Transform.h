#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Position, scale, rotation and, for canvas objects, the rectangle of an object. The
// rectangle follows the anchor model of common UI toolkits: the anchored position is
// measured from the anchor reference point in the parent's rectangle, and stretched anchors
// (min != max) make the size follow the parent's.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // Finds a descendant by a relative path "A/B/C"; inactive objects are found too.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform& ancestor) const;

    // Local placement
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    float localRotation() const { return rotationZ_; }  // degrees about z
    void setLocalRotation(float degrees);

    // World placement
    Affine localToWorld() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec2 lossyScale() const;

    // Rectangle (canvas objects)
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    Vec2 anchoredPosition() const { return anchored_; }
    void setAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s);
    Vec2 rectSize() const;
    void setRectSize(Vec2 size);  // sets sizeDelta so the rectangle gets this size
    // The rectangle in local coordinates (lower-left corner relative to the pivot).
    Rect localRect() const;
    // Stretches the object over its whole parent.
    void fillParent();

  private:
    friend class GameObject;
    friend class Engine;
    Vec2 anchorReference() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 anchored_{};
    float z_ = 0;
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
