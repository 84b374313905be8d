#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

// A named object of a scene: a transform, a tag, a layer, an active flag and components.
// Objects are made by Engine::create (or a template) and die at the end of the frame in
// which they are destroyed.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Engine& engine, std::string name, uint64_t order);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint64_t creationOrder() const { return order_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool destroyPending() const { return destroyPending_; }

    // The path from the root, "Canvas/Panel/Button".
    std::string path() const;
    // A descendant by relative path (inactive ones too); nullptr when absent.
    GameObject* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first component of type T (a base type finds its subclasses), or nullptr.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // This object or the first descendant (depth first) carrying a T.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (auto* t = getComponent<T>())
            return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (auto* child : transform_.children())
            child->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Handle for code that may outlive this object (null once it is destroyed).
    Ref<GameObject> handle() { return weak_from_this(); }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void attach(std::shared_ptr<Component> c);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint64_t order_;
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool keepOnLoad_ = false;
    bool prototype_ = false;  // a template's prototype: never in the scene, never found
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
