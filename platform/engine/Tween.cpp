/*
 * Runs timed animations: the manager's step feeds frame time to advance, which adds it up and
 * hands the total to seek, and seek turns it into eased progress for apply. Since progress comes
 * from total time and not from increments, a sequence can drive its tweens through the same seek
 * with its own clock. The manager skips tweens placed in a sequence and then drops them, so the
 * sequence alone moves them. Killed and completed are final states.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float kBack = 1.70158f;
    constexpr float kPi = 3.14159265358979f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack:
            // Back curves leave the range 0 to 1: at 0.5 this gives about -0.088, so setters must
            // accept values beyond the two ends.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            const float s = kBack * 1.525f;
            if (t < 0.5f)
                return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // Four parabolas joined end to end. Each shift of t puts the low point of its arc at
            // 0, so the second arc falls from 1 to 0.75 and rises again.
            if (t < 1 / d)
                return n * t * t;
            if (t < 2 / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

bool Tween::targetGone() const {
    if (!hasTarget_)
        return false;
    auto t = target_.lock();
    return !t || t->destroyed();
}

float Tween::totalLength() const {
    // Endless loops count as one play, and a loop count of 0 as 1. Delay 0.5, duration 2 and 3
    // loops give 6.5.
    const int loops = loops_ < 0 ? 1 : std::max(1, loops_);
    return delay_ + duration_ * static_cast<float>(loops);
}

void Tween::seek(float localTime) {
    // localTime counts from the start of the delay
    if (localTime < delay_)
        return;
    // begin waits until the delay is over, so a start value read there is the one at that moment,
    // not at creation.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    const float t = localTime - delay_;
    elapsed_ = t;
    if (duration_ <= 0) {
        apply(1);
        return;
    }
    const int loops = loops_ < 0 ? 0x7fffffff : std::max(1, loops_);
    // With duration 2, 3 loops and yoyo, t = 2.5 is loop 1 at 0.25, turned to 0.75. t = 6 would
    // open loop 3, so it is held at the end of loop 2 with progress 1.
    float loopIndex = std::floor(t / duration_);
    float inLoop = t - loopIndex * duration_;
    if (loopIndex >= static_cast<float>(loops)) {
        loopIndex = static_cast<float>(loops - 1);
        inLoop = duration_;
    }
    float p = inLoop / duration_;
    if (yoyo_ && static_cast<long>(loopIndex) % 2 == 1)
        p = 1 - p;
    apply(evaluateEase(ease_, p));
}

bool Tween::advance(float dt) {
    if (killed_ || completed_)
        return false;
    if (targetGone()) {
        killed_ = true;
        return false;
    }
    waited_ += dt;
    seek(waited_);
    if (loops_ >= 0 && waited_ >= totalLength()) {
        finish();
        return true;
    }
    return false;
}

void Tween::finish() {
    if (completed_ || killed_)
        return;
    seek(totalLength());
    completed_ = true;
    if (onComplete_) {
        // completed_ is already set, so a kill from inside the callback does nothing.
        auto fn = std::move(onComplete_);
        fn();
    }
}

void Tween::kill(bool complete) {
    if (killed_ || completed_)
        return;
    if (complete && !targetGone()) {
        finish();
        return;
    }
    killed_ = true;
}

// ---------------------------------------------------------------- sequence

void Sequence::place(float at, std::shared_ptr<Tween> t) {
    if (!t)
        return;
    t->inSequence_ = true;
    // The length is read once here, so set delay and loops before adding the tween; later changes
    // don't widen the timeline.
    duration_ = std::max(duration_, at + t->totalLength());
    items_.push_back({at, std::move(t), nullptr});
}

Sequence& Sequence::append(std::shared_ptr<Tween> t) {
    // join reuses this start. After an append of 2 seconds and a join of 3, both begin at 0 and
    // the next append begins at 3.
    lastStart_ = duration_;
    place(duration_, std::move(t));
    return *this;
}

Sequence& Sequence::join(std::shared_ptr<Tween> t) {
    place(lastStart_, std::move(t));
    return *this;
}

Sequence& Sequence::insert(float at, std::shared_ptr<Tween> t) {
    place(at, std::move(t));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    items_.push_back({duration_, nullptr, std::move(fn)});
    return *this;
}

void Sequence::apply(float progress) {
    const float now = progress * duration_;
    for (auto& item : items_) {
        if (item.tween) {
            if (now >= item.at && !item.tween->killed_ && !item.tween->targetGone()) {
                // The cap holds a finished tween at its end. It is still sought in later steps,
                // while completed_ limits its completion to one call.
                const float local = std::min(now - item.at, item.tween->totalLength());
                item.tween->seek(local);
                if (local >= item.tween->totalLength() && !item.tween->completed_) {
                    item.tween->completed_ = true;
                    if (item.tween->onComplete_) {
                        auto fn = std::move(item.tween->onComplete_);
                        fn();
                    }
                }
            }
        } else if (!item.fired && now >= item.at) {
            // Never reset, so the callback runs once even if the sequence loops.
            item.fired = true;
            if (item.callback)
                item.callback();
        }
    }
}

// ---------------------------------------------------------------- manager

std::weak_ptr<GameObject> TweenManager::weakOf(GameObject* g) {
    return g ? g->handle() : Ref<GameObject>{};
}

ValueTween<Vec3>& TweenManager::moveLocal(Transform& t, Vec3 end, float duration) {
    // The lambdas keep a bare pointer. Passing the object as target stops the tween before they
    // run once the object is destroyed.
    Transform* tp = &t;
    return to<Vec3>(
        &t.gameObject(), [tp] { return tp->localPosition(); },
        [tp](Vec3 v) { tp->setLocalPosition(v); }, end, duration);
}

ValueTween<Vec3>& TweenManager::move(Transform& t, Vec3 worldEnd, float duration) {
    Transform* tp = &t;
    return to<Vec3>(
        &t.gameObject(), [tp] { return tp->position(); }, [tp](Vec3 v) { tp->setPosition(v); },
        worldEnd, duration);
}

ValueTween<Vec3>& TweenManager::scale(Transform& t, Vec3 end, float duration) {
    Transform* tp = &t;
    return to<Vec3>(
        &t.gameObject(), [tp] { return tp->localScale(); }, [tp](Vec3 v) { tp->setLocalScale(v); },
        end, duration);
}

ValueTween<float>& TweenManager::value(float from, float to_, float duration,
                                       std::function<void(float)> set, GameObject* target) {
    auto& t = to<float>(
        target, [from] { return from; }, std::move(set), to_, duration);
    t.from(from);
    return t;
}

Sequence& TweenManager::sequence(GameObject* target) {
    auto s = std::make_shared<Sequence>(weakOf(target), target != nullptr);
    // The reference is to the heap object, so it survives growth of the vector, but not removal by
    // step unless the caller keeps a handle from share.
    auto& ref = *s;
    tweens_.push_back(std::move(s));
    return ref;
}

void TweenManager::killAll(const GameObject& target, bool complete) {
    // A copy is walked because completion callbacks may add tweens. Killed ones stay listed until
    // the next step removes them.
    const auto all = tweens_;
    for (auto& t : all)
        if (t->hasTarget_ && t->target_.lock().get() == &target)
            t->kill(complete);
}

void TweenManager::killAll() {
    for (auto& t : tweens_)
        t->killed_ = true;
    tweens_.clear();
}

void TweenManager::step(float dt, float unscaledDt) {
    // Completion callbacks may start new tweens: walk by index over those present now.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // Holding a shared pointer keeps the tween valid when a callback makes the vector
        // reallocate. Tweens added during the walk first advance in the next step.
        auto t = tweens_[i];
        if (t->inSequence_)
            continue;
        t->advance(t->unscaled_ ? unscaledDt : dt);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        return t->inSequence_ || !t->alive();  // a sequence owns its tweens
    });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](auto& t) { return t->alive() && !t->inSequence_; }));
}

}  // namespace engine
