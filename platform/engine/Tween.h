#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Transform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce
};
float evaluateEase(Ease ease, float t);

// A value animated over time. Tweens tied to an object die silently with it: no further
// steps and no completion call.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // loops < 0 repeats for ever; yoyo plays every second loop backwards.
    Tween& setLoops(int loops, bool yoyo = false) {
        loops_ = loops;
        yoyo_ = yoyo;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& setUnscaled(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }

    // Stops the tween; with complete, it first jumps to its end value and calls its
    // completion.
    void kill(bool complete = false);
    bool alive() const { return !killed_ && !completed_; }
    bool completed() const { return completed_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    // Length of one play including its delay, loops included when finite.
    float totalLength() const;

  protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<GameObject> target, bool hasTarget, float duration)
        : target_(std::move(target)), hasTarget_(hasTarget), duration_(duration) {}
    virtual void begin() {}
    virtual void apply(float progress) = 0;  // progress in 0..1, eased
    bool targetGone() const;
    // Advances by dt; returns true when the tween finished in this step.
    bool advance(float dt);
    void seek(float localTime);  // used by sequences; localTime from the tween's start
    void finish();

    std::weak_ptr<GameObject> target_;
    bool hasTarget_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;  // time since the end of the delay
    float waited_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    bool yoyo_ = false;
    bool unscaled_ = false;
    bool begun_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
    std::function<void()> onComplete_;
};

template <class V>
class ValueTween : public Tween {
  public:
    ValueTween(std::weak_ptr<GameObject> target, bool hasTarget, std::function<V()> get,
               std::function<void(V)> set, V end, float duration)
        : Tween(std::move(target), hasTarget, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end) {}
    // Starts from this value instead of the one found when the tween begins.
    ValueTween& from(V start) {
        start_ = start;
        fixedStart_ = true;
        return *this;
    }

  protected:
    void begin() override {
        if (!fixedStart_)
            start_ = get_();
    }
    void apply(float p) override { set_(lerp(start_, end_, p)); }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{}, end_;
    bool fixedStart_ = false;
};

// Tweens and callbacks laid out on one timeline.
class Sequence : public Tween {
  public:
    Sequence(std::weak_ptr<GameObject> target, bool hasTarget)
        : Tween(std::move(target), hasTarget, 0) {
        ease_ = Ease::Linear;
    }
    Sequence& append(std::shared_ptr<Tween> t);
    Sequence& join(std::shared_ptr<Tween> t);  // starts with the last appended tween
    Sequence& insert(float at, std::shared_ptr<Tween> t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);

  protected:
    void apply(float progress) override;

  private:
    struct Item {
        float at;
        std::shared_ptr<Tween> tween;  // or
        std::function<void()> callback;
        bool fired = false;
    };
    void place(float at, std::shared_ptr<Tween> t);
    std::vector<Item> items_;
    float lastStart_ = 0;
};

// Owns the running tweens and steps them once per frame.
class TweenManager {
  public:
    template <class V>
    ValueTween<V>& to(GameObject* target, std::function<V()> get, std::function<void(V)> set, V end,
                      float duration) {
        auto t = std::make_shared<ValueTween<V>>(weakOf(target), target != nullptr, std::move(get),
                                                 std::move(set), end, duration);
        auto& ref = *t;
        tweens_.push_back(std::move(t));
        return ref;
    }
    ValueTween<Vec3>& moveLocal(Transform& t, Vec3 end, float duration);
    ValueTween<Vec3>& move(Transform& t, Vec3 worldEnd, float duration);
    ValueTween<Vec3>& scale(Transform& t, Vec3 end, float duration);
    ValueTween<Vec3>& scale(Transform& t, float end, float duration) {
        return scale(t, Vec3{end, end, end}, duration);
    }
    ValueTween<float>& value(float from, float to, float duration, std::function<void(float)> set,
                             GameObject* target = nullptr);
    Sequence& sequence(GameObject* target = nullptr);

    // The shared handle of a tween made here, for callers that keep it.
    std::shared_ptr<Tween> share(Tween& t) { return t.shared_from_this(); }

    void killAll(const GameObject& target, bool complete = false);
    void killAll();
    void step(float dt, float unscaledDt);
    size_t activeCount() const;

  private:
    static std::weak_ptr<GameObject> weakOf(GameObject* g);
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
