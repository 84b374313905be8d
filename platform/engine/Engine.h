#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

namespace engine {

// The scene engine. One frame (runFrame) runs, in order:
//   input handlers; fixed steps (each: pending starts, fixed-step callbacks in creation
//   order, trigger detection, trigger callbacks in creation order); pending starts; frame
//   hooks; per-frame callbacks; due named timers; routines; late per-frame callbacks;
//   tweens and animators; end-of-frame routines; destroys; a pending scene load.
// Drawing is left to the caller, after runFrame returns.
class Engine {
  public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<GameObject&(Engine&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process, for plain objects that have no component to ask.
    static Engine* current();

    // ---- objects
    GameObject& create(std::string name, Transform* parent = nullptr);
    // Destroys at the end of the frame (the object and everything under it).
    void destroy(GameObject& object);
    void destroy(Component& component);
    void keepOnLoad(GameObject& object);
    // An active object by name, or by path from a root ("Canvas/Panel").
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (visible(*o, includeInactive))
                if (auto* c = o->getComponent<T>())
                    return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (visible(*o, includeInactive))
                for (auto* c : o->getComponents<T>())
                    out.push_back(c);
        return out;
    }
    // Root objects of the scene in sibling order (kept objects included).
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // ---- templates
    void registerTemplate(const std::string& name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    // A new copy named "<name>(Clone)", or nullptr (and lastError) when the name is unknown.
    GameObject* instantiate(std::string_view name, Transform* parent = nullptr);
    // The template's prototype: settings written on its components carry into the copies
    // made afterwards in this scene. nullptr when the name is unknown.
    GameObject* prototype(std::string_view name);

    // ---- scenes
    void registerScene(const std::string& name, SceneBuilder builder);
    std::vector<std::string> sceneNames() const;
    bool hasScene(std::string_view name) const;
    // Loads at the end of the current frame (at once outside a frame). False, with
    // lastError, when the scene is unknown.
    bool loadScene(std::string_view name);
    bool loadScene(int index);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    // Grows by one with every scene load; owners of scene-bound work compare it.
    uint64_t sceneGeneration() const { return generation_; }
    // Called just before a scene's objects are destroyed for the next one.
    void onSceneUnload(std::function<void(uint64_t generation)> fn);

    // ---- frames and time
    void runFrame(float dt);
    void step() { runFrame(1.f / targetFrameRate); }
    // Runs frames of 1 / targetFrameRate until at least `seconds` have passed.
    void advance(float seconds);
    float targetFrameRate = 60;
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s; }
    float deltaTime() const { return time_.deltaTime; }
    Input& input() { return input_; }
    PhysicsWorld& physics() { return physics_; }
    TweenManager& tweens() { return tweens_; }
    bool inFrame() const { return inFrame_; }

    // Work of other layers that runs once per frame: input dispatch (the UI's event
    // system) and per-frame services (web requests).
    enum class Hook { Input, BeforeUpdate };
    void addHook(Hook when, std::function<void()> fn);

    // Screen size in pixels, as the window or the headless driver sets it.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 s) { screen_ = s; }

    // ---- application events
    void sendFocus(bool focused);
    void sendPause(bool paused);
    // Runs every quit callback and asks the main loop to stop.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    const std::string& lastError() const { return lastError_; }

    // ---- used by components
    void addTimer(Component& owner, const std::string& name, float delay, float period,
                  std::function<void()> fn);
    void cancelTimers(const Component& owner, const std::string* name);
    bool hasTimer(const Component& owner, const std::string& name) const;
    void startRoutine(Component& owner, Routine routine, const std::string& name);
    void stopRoutines(const Component& owner, const std::string* name);
    void registerAnimator(Animator* a);
    void unregisterAnimator(Animator* a);
    size_t routineCount() const;

  private:
    static void runHooks(std::vector<std::function<void()>>& hooks);

    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Timer {
        std::weak_ptr<Component> owner;
        const Component* raw;
        std::string name;
        double due;
        float period;  // <= 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        std::weak_ptr<Component> owner;
        const Component* raw;
        std::string name;
        Routine::Handle top;
        bool stopped = false;
        bool running = false;
    };
    struct Template {
        std::string name;
        TemplateBuilder builder;
        std::shared_ptr<GameObject> prototype;  // built on first use, per scene
    };

    static bool visible(const GameObject& o, bool includeInactive) {
        return !o.destroyed_ && !o.prototype_ && (includeInactive || o.activeInHierarchy());
    }
    void registerComponent(Component& c);
    void activate(GameObject& o);    // awake/enable the subtree that became active
    void deactivate(GameObject& o);  // disable the subtree that became inactive
    void awakeAndEnable(Component& c);
    void disableComponent(Component& c);
    void flushStarts();
    void flushBatch();
    void beginBatch() { ++batch_; }
    void endBatch();
    void runFixedSteps();
    void runTimers();
    void runRoutines(bool endOfFrame);
    void resumeEntry(RoutineEntry& e);
    void stampWait(RoutineEntry& e, bool endOfFrame);
    bool ready(const RoutineEntry& e, bool endOfFrame) const;
    void purgeRoutines();
    static Routine::Handle innermost(Routine::Handle top);
    void runDestroys();
    void destroyNow(GameObject& o);
    void freeDestroyed();
    void doLoadScene(size_t index);
    void removeRoot(Transform& t);
    void forEachLiveComponent(const std::function<void(Component&)>& fn);
    void collectSubtree(GameObject& o, std::vector<GameObject*>& out, bool activeOnly);
    GameObject& buildFromTemplate(Template& t, bool asPrototype);
    Template* findTemplate(std::string_view name);
    bool fail(std::string message);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<GameObject>> prototypeObjects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<Component>> batched_;
    std::vector<GameObject*> toDestroy_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<Timer> timers_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<Animator*> animators_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::vector<Template> templates_;
    std::vector<std::function<void(uint64_t)>> unloadListeners_;
    std::vector<std::function<void()>> inputHooks_, updateHooks_;
    Time time_;
    Input input_;
    PhysicsWorld physics_;
    TweenManager tweens_;
    Vec2 screen_{1080, 1920};
    std::string activeScene_;
    std::string lastError_;
    long pendingScene_ = -1;
    uint64_t generation_ = 0;
    uint64_t nextOrder_ = 1;
    int batch_ = 0;
    int routinePass_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool buildingPrototype_ = false;
    bool anyDestroyed_ = false;
};

}  // namespace engine
