#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A 2D trigger volume. Every component on the object hears onTriggerEnter/Stay/Exit when
// another collider of a layer that meets this one overlaps it.
class Collider2D : public Component {
  public:
    virtual Rect worldBounds() const = 0;
    Vec2 closestPoint(Vec2 p) const;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    Rect lastBounds_{};
    double lastMoved_ = -1e9;
    bool registered_ = false;
};

// An axis-aligned box centred on the object's position plus an offset; size and offset are
// in local units and follow the object's world scale.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    Rect worldBounds() const override;
};

// Finds overlapping trigger pairs in each fixed step and reports enter, stay and exit.
class PhysicsWorld {
  public:
    static constexpr int kLayers = 32;
    PhysicsWorld();

    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    void resetLayerCollisions();
    // A pair is reported as staying only while one of its bodies moved within this many
    // seconds; still bodies fall asleep as in common 2D engines.
    void setSleepDelay(float seconds) { sleepDelay_ = seconds; }
    float sleepDelay() const { return sleepDelay_; }

    struct Event {
        enum Kind { Enter, Stay, Exit } kind;
        Collider2D* self;
        Collider2D* other;
    };
    // Called by the engine once per fixed step, after the fixed-step callbacks: finds what
    // began, went on and ended touching. deliver() then calls the objects' components.
    std::vector<Event> detect(double now);
    static void deliver(const std::vector<Event>& events);
    size_t contactCount() const { return contacts_.size(); }
    size_t colliderCount() const { return colliders_.size(); }

  private:
    friend class Collider2D;
    // Colliders leave the world (and their contacts end) when they are disabled, which
    // always happens before they are destroyed, so these pointers never dangle.
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        bool seen;
    };
    void add(Collider2D* c) { colliders_.push_back(c); }
    void remove(Collider2D* c);

    std::array<uint32_t, kLayers> matrix_{};
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> contacts_;
    float sleepDelay_ = 0.5f;
};

}  // namespace engine
