/*
 * Runs the object world frame by frame: it owns the objects, calls component callbacks and drives
 * timers, routines, fixed steps, tweens and scene loads. Registration puts a component into
 * components_ and pendingStarts_, and awakeAndEnable, flushStarts and the frame loops carry it on
 * from there. Destruction has two stages: runDestroys and destroyNow run the callbacks and set the
 * destroyed flags, then freeDestroyed releases the memory, so raw pointers walked during a frame
 * stay valid until its end. The frame loops walk lists that callbacks can grow by index, up to a
 * size taken beforehand, or from a copy.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    g_current = this;
}

Engine::~Engine() {
    // Objects go the way they would at a scene change: disable and destroy callbacks first,
    // then the routines that may still point at them, then the memory.
    std::vector<Transform*> roots = roots_;
    // destroyNow takes each root out of roots_, so the loop needs the copy.
    for (auto* r : roots)
        destroyNow(r->gameObject());
    for (auto& e : routines_)
        e->stopped = true;
    purgeRoutines();
    timers_.clear();
    tweens_.killAll();
    objects_.clear();
    prototypeObjects_.clear();
    // A newer engine may have taken over g_current; clearing it then would hide that engine from
    // current().
    if (g_current == this)
        g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

// Returns false on every call so that a caller can record the error and leave in one statement.
bool Engine::fail(std::string message) {
    lastError_ = std::move(message);
    std::fprintf(stderr, "engine: %s\n", lastError_.c_str());
    return false;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::create(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), nextOrder_++);
    GameObject& ref = *object;
    // Prototype objects go into a list of their own and never become roots, so scene lookups and
    // the root loop of a scene load do not meet them.
    if (buildingPrototype_) {
        ref.prototype_ = true;
        prototypeObjects_.push_back(std::move(object));
    } else {
        objects_.push_back(std::move(object));
    }
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
    } else if (!ref.prototype_) {
        roots_.push_back(&ref.transform_);
    }
    return ref;
}

// Queues start for every new component, but runs awake at once only when the object is active and
// no batch is open. The component of an inactive object gets its awake later, from activate.
void Engine::registerComponent(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    pendingStarts_.push_back(c.weak_from_this());
    if (c.owner_->activeInHierarchy()) {
        if (batch_ > 0)
            batched_.push_back(c.weak_from_this());
        else
            awakeAndEnable(c);
    }
}

// awake runs once per component, even for a disabled one; onEnable runs on each change to enabled
// and active. Calling this again for a component that is already enabled does nothing.
void Engine::awakeAndEnable(Component& c) {
    if (c.destroyed_)
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // All conditions are tested after awake, because awake itself may disable or destroy the
    // component or deactivate its object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        // Set before the callback, so a nested call from inside onEnable cannot run it twice.
        c.enableCalled_ = true;
        c.onEnable();
    }
}

// Pairs each onEnable with exactly one onDisable: without a preceding onEnable nothing is owed and
// nothing runs.
void Engine::disableComponent(Component& c) {
    if (!c.enableCalled_)
        return;
    c.enableCalled_ = false;
    c.onDisable();
}

// Lists parents before their children. With activeOnly, an inactive object cuts off its whole
// branch, since nothing below it is active in the hierarchy either.
void Engine::collectSubtree(GameObject& o, std::vector<GameObject*>& out, bool activeOnly) {
    if (activeOnly && !o.active_)
        return;
    out.push_back(&o);
    for (auto* child : o.transform_.children_)
        collectSubtree(child->gameObject(), out, activeOnly);
}

void Engine::activate(GameObject& o) {
    std::vector<GameObject*> subtree;
    collectSubtree(o, subtree, true);
    for (auto* object : subtree) {
        // Callbacks may add components to this object, which would invalidate iterators into the
        // live list. The copied pointers also keep the components alive through the loop.
        const auto comps = object->components_;
        for (auto& c : comps) {
            if (batch_ > 0)
                batched_.push_back(c);
            else
                awakeAndEnable(*c);
        }
    }
}

// Unlike disabling a single component, this also stops the routines for good; activating the
// object again does not resume them. Named timers are left alone and still fire, as runTimers
// looks only at whether the owner is destroyed.
void Engine::deactivate(GameObject& o) {
    std::vector<GameObject*> subtree;
    collectSubtree(o, subtree, true);
    for (auto* object : subtree) {
        const auto comps = object->components_;
        for (auto& c : comps) {
            disableComponent(*c);
            stopRoutines(*c, nullptr);
        }
    }
}

// Only the outermost batch releases the waiting components. When a scene builder instantiates a
// template, batch_ goes 1, 2, 1, so the copy's awake calls wait until the whole scene is built and
// can find objects created after it.
void Engine::endBatch() {
    if (--batch_ > 0)
        return;
    auto batch = std::move(batched_);
    batched_.clear();
    for (auto& w : batch)
        if (auto c = w.lock())
            awakeAndEnable(*c);
}

// Calls start once on each component that is awake, active and enabled, and parks the others for a
// later flush. A start callback may create components, so passes repeat until one starts nothing;
// stopping there keeps parked components from looping forever.
void Engine::flushStarts() {
    bool progress = true;
    while (progress && !pendingStarts_.empty()) {
        progress = false;
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::vector<std::weak_ptr<Component>> later;
        for (auto& w : pending) {
            auto c = w.lock();
            if (!c || c->destroyed_ || c->started_)
                continue;
            if (!c->awoken_ || !c->isActiveAndEnabled()) {
                later.push_back(w);
                continue;
            }
            // Marked before the call, so a flush nested inside start skips this component.
            c->started_ = true;
            progress = true;
            c->start();
        }
        // pendingStarts_ now holds what was registered during this pass; it goes behind the parked
        // entries to keep the order of registration.
        later.insert(later.end(), pendingStarts_.begin(), pendingStarts_.end());
        pendingStarts_ = std::move(later);
    }
}

void Engine::destroy(GameObject& object) {
    if (object.destroyed_ || object.destroyPending_)
        return;
    // The flag keeps an object from being queued twice. Components have no such flag; for them
    // runDestroys skips an entry that is already destroyed.
    object.destroyPending_ = true;
    toDestroy_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyed_)
        return;
    componentsToDestroy_.push_back(&component);
}

// Marks the root of the hierarchy, because a scene load tests the flag on roots only. Keeping a
// child therefore keeps everything under the same root.
void Engine::keepOnLoad(GameObject& object) {
    Transform* root = &object.transform_;
    while (root->parent_)
        root = root->parent_;
    root->gameObject().keepOnLoad_ = true;
}

void Engine::removeRoot(Transform& t) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end());
}

// Runs the destroy callbacks of a whole subtree at once, but frees nothing. Every component in the
// subtree gets onDisable before the first onDestroy, so no onDestroy runs while a sibling is still
// enabled from before.
void Engine::destroyNow(GameObject& o) {
    if (o.destroyed_)
        return;
    std::vector<GameObject*> subtree;
    collectSubtree(o, subtree, false);
    for (auto* object : subtree) {
        const auto comps = object->components_;
        for (auto& c : comps)
            disableComponent(*c);
    }
    for (auto* object : subtree) {
        const auto comps = object->components_;
        for (auto& c : comps) {
            if (c->destroyed_)
                continue;
            c->destroyed_ = true;
            // A component that never ran awake, such as one on an object that was never active,
            // gets no onDestroy.
            if (c->awoken_)
                c->onDestroy();
        }
        object->destroyed_ = true;
    }
    // Only the top of the subtree is unlinked; the objects below stay attached to their destroyed
    // parents and are freed with them.
    if (o.transform_.parent_) {
        auto& sib = o.transform_.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o.transform_), sib.end());
        o.transform_.parent_ = nullptr;
    } else {
        removeRoot(o.transform_);
    }
    anyDestroyed_ = true;
}

void Engine::runDestroys() {
    // Callbacks may queue further destroys, so both queues are moved out and drained again until
    // they stay empty. An object whose parent went first is still in memory here, and destroyNow
    // returns early for it.
    while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
        auto comps = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto* c : comps) {
            if (c->destroyed_)
                continue;
            disableComponent(*c);
            c->destroyed_ = true;
            if (c->awoken_)
                c->onDestroy();
            anyDestroyed_ = true;
        }
        auto objects = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto* o : objects)
            destroyNow(*o);
    }
}

// Destroys the frames of stopped routines and of those whose owner is gone. A routine that stops
// itself is still running, so its entry is only marked and goes in a later purge.
void Engine::purgeRoutines() {
    if (routinePass_ > 0)
        return;  // entries are being walked by index
    // Dropping a routine frame runs the destructors of its locals, which may still name
    // their component: do it while the component is alive.
    for (auto& e : routines_) {
        if (e->running)
            continue;
        auto owner = e->owner.lock();
        if (!owner || owner->destroyed_)
            e->stopped = true;
    }
    auto dead = std::remove_if(routines_.begin(), routines_.end(), [](auto& e) {
        if (!e->stopped || e->running)
            return false;
        e->top.destroy();
        return true;
    });
    routines_.erase(dead, routines_.end());
}

// Must run after runDestroys has emptied its queues, which hold raw pointers. The lists that refer
// to components are cleaned first and objects_ last, since dropping an object can release its
// components.
void Engine::freeDestroyed() {
    if (!anyDestroyed_)
        return;
    anyDestroyed_ = false;
    purgeRoutines();
    std::erase_if(timers_, [](const Timer& t) {
        auto o = t.owner.lock();
        return !o || o->destroyed_;
    });
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    for (auto& o : objects_)
        if (!o->destroyed_)
            std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
    std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// A plain name is compared with every visible object in creation order. A path is split at the
// first slash: "Canvas/Panel" looks for a root "Canvas" and asks it for "Panel". When that root
// has no active match, the next root of the same name is tried.
GameObject* Engine::find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->name_ == nameOrPath && visible(*o, false))
                return o.get();
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (auto* r : roots_) {
        GameObject& root = r->gameObject();
        if (root.name_ != rootName || !visible(root, false))
            continue;
        if (GameObject* found = root.find(nameOrPath.substr(slash + 1)))
            if (found->activeInHierarchy())
                return found;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag_ == tag && visible(*o, false))
            return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag_ == tag && visible(*o, false))
            out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- templates

void Engine::registerTemplate(const std::string& name, TemplateBuilder builder) {
    if (Template* t = findTemplate(name)) {
        t->builder = std::move(builder);
        // A prototype built by the old builder no longer fits. prototypeObjects_ keeps its own
        // share until the next scene load, so pointers handed out earlier stay valid until then.
        t->prototype.reset();
        return;
    }
    templates_.push_back({name, std::move(builder), nullptr});
}

Engine::Template* Engine::findTemplate(std::string_view name) {
    for (auto& t : templates_)
        if (t.name == name)
            return &t;
    return nullptr;
}

bool Engine::hasTemplate(std::string_view name) const {
    return std::any_of(templates_.begin(), templates_.end(),
                       [&](const Template& t) { return t.name == name; });
}

GameObject& Engine::buildFromTemplate(Template& t, bool asPrototype) {
    // Saved and restored rather than cleared, because a builder may itself build another template.
    const bool was = buildingPrototype_;
    buildingPrototype_ = asPrototype;
    GameObject& root = t.builder(*this);
    buildingPrototype_ = was;
    return root;
}

GameObject* Engine::prototype(std::string_view name) {
    Template* t = findTemplate(name);
    if (!t) {
        fail("no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (!t->prototype) {
        GameObject& root = buildFromTemplate(*t, true);
        // The builder returns a plain reference, so the owning pointer is looked up in the list
        // where create put it.
        auto it = std::find_if(prototypeObjects_.begin(), prototypeObjects_.end(),
                               [&](auto& p) { return p.get() == &root; });
        t->prototype = *it;
    }
    return t->prototype.get();
}

namespace {
void flatten(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* c : o.transform().children())
        flatten(c->gameObject(), out);
}
}  // namespace

// Builds a fresh copy, then carries over settings from the prototype if one was built in this
// scene. The batch holds back awake and onEnable until the settings, name and parent are in place.
GameObject* Engine::instantiate(std::string_view name, Transform* parent) {
    Template* t = findTemplate(name);
    if (!t) {
        fail("no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    beginBatch();
    GameObject& root = buildFromTemplate(*t, false);
    if (t->prototype) {
        std::vector<GameObject*> from, to;
        // Both trees come from the same builder and are listed parent first, so equal positions
        // should match. The shorter length and the type check skip whatever differs, for example
        // when a builder creates a varying number of children.
        flatten(*t->prototype, from);
        flatten(root, to);
        for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
            const auto& src = from[i]->components_;
            const auto& dst = to[i]->components_;
            for (size_t j = 0; j < std::min(src.size(), dst.size()); ++j)
                if (typeid(*src[j]) == typeid(*dst[j]))
                    dst[j]->copySettingsFrom(*src[j]);
        }
    }
    root.setName(root.name() + "(Clone)");
    if (parent)
        root.transform().setParent(parent, false);
    endBatch();
    return &root;
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            // Replaced in place, so the scene keeps its index.
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& s : scenes_)
        out.push_back(s.first);
    return out;
}

bool Engine::hasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

int Engine::activeSceneIndex() const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == activeScene_)
            return static_cast<int>(i);
    return -1;
}

bool Engine::loadScene(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == name)
            return loadScene(static_cast<int>(i));
    return fail("no scene named \"" + std::string(name) + "\"");
}

bool Engine::loadScene(int index) {
    if (index < 0 || static_cast<size_t>(index) >= scenes_.size())
        return fail("no scene with index " + std::to_string(index));
    // Inside a frame, callbacks up the stack still use the present objects, so the load waits for
    // the end of runFrame. A second request in the same frame replaces the first. True means
    // accepted, not yet loaded.
    if (inFrame_)
        pendingScene_ = index;
    else
        doLoadScene(static_cast<size_t>(index));
    return true;
}

void Engine::onSceneUnload(std::function<void(uint64_t)> fn) {
    unloadListeners_.push_back(std::move(fn));
}

// Swaps scenes in a fixed order: listeners see the old generation and the objects still intact,
// then the old roots go, then the new scene is built under the next generation.
void Engine::doLoadScene(size_t index) {
    for (auto& fn : unloadListeners_)
        fn(generation_);
    std::vector<Transform*> roots = roots_;
    for (auto* r : roots)
        if (!r->gameObject().keepOnLoad_)
            destroyNow(r->gameObject());
    // Destroy callbacks may have queued more work, and earlier requests may still be waiting; the
    // queues must be empty before memory is freed.
    runDestroys();
    freeDestroyed();
    for (auto& t : templates_)
        t.prototype.reset();
    prototypeObjects_.clear();
    physics_.resetLayerCollisions();
    ++generation_;
    activeScene_ = scenes_[index].first;
    beginBatch();
    auto builder = scenes_[index].second;  // the builder may register scenes
    builder(*this);
    endBatch();
}

// ---------------------------------------------------------------- timers

void Engine::addTimer(Component& owner, const std::string& name, float delay, float period,
                      std::function<void()> fn) {
    // Due times count in scaled time, so a time scale of 0.5 doubles the real wait. A negative
    // delay counts as zero.
    timers_.push_back({owner.weak_from_this(), &owner, name, time_.time + std::max(0.f, delay),
                       period, std::move(fn)});
}

void Engine::cancelTimers(const Component& owner, const std::string* name) {
    // Only marks the entries, because runTimers may be walking the list; hasTimer ignores marked
    // ones at once.
    for (auto& t : timers_)
        if (t.raw == &owner && (!name || t.name == *name))
            t.cancelled = true;
}

bool Engine::hasTimer(const Component& owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.raw == &owner && t.name == name && !t.cancelled;
    });
}

// Fires each due timer at most once per frame. Timers added by a callback lie beyond n and wait
// for the next frame.
void Engine::runTimers() {
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (timers_[i].cancelled)
            continue;
        auto owner = timers_[i].owner.lock();
        if (!owner || owner->destroyed_) {
            timers_[i].cancelled = true;
            continue;
        }
        if (timers_[i].due > time_.time)
            continue;
        std::function<void()> fn = timers_[i].fn;  // fn may add timers
        // Rescheduled before the call. A repeating timer advances from its due time, not from now:
        // due at 1.0 with period 0.5 and run at 1.02, it is next due at 1.5. A single timer is
        // already cancelled when fn runs, so fn can set the same name again.
        if (timers_[i].period > 0)
            timers_[i].due += timers_[i].period;
        else
            timers_[i].cancelled = true;
        fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

// ---------------------------------------------------------------- routines

Routine::Handle Engine::innermost(Routine::Handle top) {
    while (top.promise().child)
        top = top.promise().child;
    return top;
}

// Records when the wait began, for ready to compare with. A wait of 2 seconds begun at time 5 gets
// deadline 7, in scaled time.
void Engine::stampWait(RoutineEntry& e, bool endOfFrame) {
    if (e.top.done())
        return;
    auto& p = innermost(e.top).promise();
    p.since = time_.frameCount;
    p.sinceEndOfFrame = endOfFrame;
    if (p.wait == Routine::Wait::Seconds)
        p.deadline = time_.time + p.seconds;
}

void Engine::startRoutine(Component& owner, Routine routine, const std::string& name) {
    // From here the engine owns the coroutine frame and must destroy it on every path.
    Routine::Handle h = routine.release();
    if (!h)
        return;
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        h.destroy();  // as common engines do: an inactive object cannot run routines
        return;
    }
    routines_.push_back(
        std::make_unique<RoutineEntry>(RoutineEntry{owner.weak_from_this(), &owner, name, h}));
    // Entries are held by pointer, so this reference survives if the routine starts others and the
    // list grows.
    resumeEntry(*routines_.back());
}

void Engine::resumeEntry(RoutineEntry& e) {
    e.running = true;
    innermost(e.top).resume();
    e.running = false;
    if (e.top.done())
        e.stopped = true;
    else
        stampWait(e, false);
}

bool Engine::ready(const RoutineEntry& e, bool endOfFrame) const {
    const auto& p = innermost(e.top).promise();
    // Waits that need a later frame cannot finish in the frame they began, so even a wait of 0
    // seconds lasts until the next one.
    const bool laterFrame = time_.frameCount > p.since;
    switch (p.wait) {
        case Routine::Wait::EndOfFrame:
            // A wait begun in the normal pass of frame 10 ends in the closing pass of frame 10;
            // one begun in that closing pass ends in frame 11.
            return endOfFrame && (laterFrame || !p.sinceEndOfFrame);
        case Routine::Wait::NextFrame:
            return !endOfFrame && laterFrame;
        case Routine::Wait::Seconds:
            return !endOfFrame && laterFrame && time_.time >= p.deadline;
        case Routine::Wait::Until:
            return !endOfFrame && laterFrame && (!p.until || p.until());
        case Routine::Wait::None:
            return !endOfFrame;
    }
    return false;
}

void Engine::runRoutines(bool endOfFrame) {
    // Makes purgeRoutines leave the list alone while it is walked by index; the purge below
    // catches up.
    ++routinePass_;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped || e->running)
            continue;
        auto owner = e->owner.lock();
        if (!owner || owner->destroyed_) {
            e->stopped = true;
            continue;
        }
        if (!ready(*e, endOfFrame))
            continue;
        e->running = true;
        innermost(e->top).resume();
        e->running = false;
        if (e->top.done())
            e->stopped = true;
        else
            stampWait(*e, endOfFrame);
    }
    --routinePass_;
    purgeRoutines();
}

void Engine::stopRoutines(const Component& owner, const std::string* name) {
    for (auto& e : routines_)
        if (e->raw == &owner && (!name || e->name == *name))
            e->stopped = true;
    purgeRoutines();
}

size_t Engine::routineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->stopped; }));
}

// ---------------------------------------------------------------- frame

// A hook may add hooks (a web reply that starts per-frame work): those run from the next frame,
// and each hook runs from a copy, so a growing list never moves the one running.
void Engine::runHooks(std::vector<std::function<void()>>& hooks) {
    for (size_t i = 0, n = hooks.size(); i < n; ++i) {
        const std::function<void()> hook = hooks[i];
        hook();
    }
}

void Engine::addHook(Hook when, std::function<void()> fn) {
    (when == Hook::Input ? inputHooks_ : updateHooks_).push_back(std::move(fn));
}

void Engine::registerAnimator(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void Engine::unregisterAnimator(Animator* a) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end());
}

// Steps fixed time up to frame time and leaves the rest for later frames. From zero, with a step
// of 0.02 and a frame of 0.05, two steps run and 0.01 remains. The small tolerance keeps rounding
// from delaying a step that is exactly due.
void Engine::runFixedSteps() {
    const double step = time_.fixedDeltaTime;
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        const float frameDelta = time_.deltaTime;
        // Fixed callbacks that read deltaTime get the step length; the frame's value is put back
        // afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        flushStarts();
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c->started_ && c->isActiveAndEnabled())
                c->fixedUpdate();
        }
        auto events = physics_.detect(time_.fixedTime);
        // Lets components created by the fixed callbacks start before trigger callbacks are
        // delivered.
        flushStarts();
        PhysicsWorld::deliver(events);
        time_.deltaTime = frameDelta;
        time_.inFixedStep = false;
    }
}

void Engine::runFrame(float dt) {
    inFrame_ = true;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    input_.beginFrame();
    flushStarts();
    runHooks(inputHooks_);
    runFixedSteps();
    flushStarts();
    runHooks(updateHooks_);

    // Entries leave components_ only in freeDestroyed, so indexes hold while callbacks append.
    // Components created during update are not updated in this frame.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled())
            c->update();
    }
    runTimers();
    runRoutines(false);
    flushStarts();
    // Read again, so components created since then and started by the flush above already take
    // part in lateUpdate.
    n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled())
            c->lateUpdate();
    }
    tweens_.step(time_.deltaTime, dt);
    const auto animators = animators_;
    // A tick may unregister other animators, so each one from the copy is looked up again before
    // use.
    for (auto* a : animators)
        if (std::find(animators_.begin(), animators_.end(), a) != animators_.end())
            a->tick(time_.deltaTime);
    runRoutines(true);
    runDestroys();
    freeDestroyed();
    inFrame_ = false;
    if (pendingScene_ >= 0) {
        const auto index = static_cast<size_t>(pendingScene_);
        pendingScene_ = -1;
        doLoadScene(index);
    }
}

void Engine::advance(float seconds) {
    // Measured in scaled time: at a time scale of 0.5 and 60 frames per second, one second takes
    // about 120 frames. The small margin keeps accumulated rounding from adding a frame.
    const double end = time_.time + seconds - 1e-6;
    while (time_.time < end && !quitRequested_)
        step();
}

// ---------------------------------------------------------------- application events

void Engine::forEachLiveComponent(const std::function<void(Component&)>& fn) {
    // Works on a copy, so components created by a callback do not receive the event.
    const auto comps = components_;
    for (auto* c : comps)
        if (!c->destroyed_ && c->isActiveAndEnabled())
            fn(*c);
}

void Engine::sendFocus(bool focused) {
    forEachLiveComponent([&](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::sendPause(bool paused) {
    forEachLiveComponent([&](Component& c) { c.onApplicationPause(paused); });
}

void Engine::quit() {
    if (quitRequested_)
        return;
    // Set first, so a quit callback that calls quit again returns at once.
    quitRequested_ = true;
    forEachLiveComponent([](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
