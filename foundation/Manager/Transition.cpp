/*
 * Fades a colour overlay in, loads a scene and fades out again in one coroutine. LoadLevel creates
 * the component, starts RunFade and moves the component's object under the canvas, which is kept
 * across the load so that the routine can go on in the new scene. Canvas and overlay are held
 * weakly and locked again at each use.
 */
#include "foundation/Manager/Transition.h"

#include "foundation/Manager/ColorSprite.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void Transition::LoadLevel(engine::Engine& engine, const std::string& level, float duration,
                           engine::Color color) {
    engine::GameObject& object = engine.create("Transition");
    auto& transition = object.addComponent<Transition>();
    transition.StartFade(level, duration, color);
    if (auto canvas = transition.m_canvas.lock()) {
        object.transform().setParent(&canvas->transform(), false);
        object.transform().setAsLastSibling();
    }
}

void Transition::awake() {
    EnsureCanvas();
}

void Transition::EnsureCanvas() {
    if (!m_canvas.expired())
        return;
    engine::GameObject& canvas = engine().create("TransitionCanvas");
    auto& c = canvas.addComponent<ui::Canvas>();
    c.sortingOrder = 1000;  // over every scene canvas
    engine().keepOnLoad(canvas);
    m_canvas = canvas.handle();
}

void Transition::StartFade(const std::string& level, float duration, engine::Color color) {
    // Made here too: inside a scene build the creation handler runs only when the build ends.
    EnsureCanvas();
    startRoutine(RunFade(level, duration, color));
}

void Transition::setOverlayAlpha(float alpha) {
    if (auto overlay = m_overlay.lock())
        if (auto* image = overlay->getComponent<ui::Image>())
            image->setAlpha(alpha);
}

// The arguments are taken by value: the coroutine outlives the call that started it, so a
// reference could dangle after the first wait.
engine::Routine Transition::RunFade(std::string level, float duration, engine::Color color) {
    auto canvas = m_canvas.lock();
    if (!canvas)
        co_return;
    engine::GameObject& overlay = engine().create("Overlay");
    auto& image = overlay.addComponent<ui::Image>();
    image.sprite = MakeColorSprite(color);
    image.color = {1, 1, 1, 0};
    overlay.transform().setLocalScale({1, 1, 1});
    overlay.transform().setRectSize(canvas->transform().rectSize());
    overlay.transform().setParent(&canvas->transform(), false);
    overlay.transform().setAsFirstSibling();
    m_overlay = overlay.handle();
    // Without this the suspended coroutine would hold a strong reference to the canvas for the
    // whole fade.
    canvas.reset();

    float time = 0;
    float alpha = 0;
    while (time < duration) {
        const float dt = engine().deltaTime();
        time += dt;
        // The steps add up to 0.5 over the duration: with 2 seconds and frames of 0.1 seconds,
        // each adds 0.025. A zero duration skips the loop, so nothing is divided by zero.
        alpha += dt * 0.5f / duration;
        setOverlayAlpha(alpha);
        co_await engine::EndOfFrame{};
    }
    // Removes the last frame's overshoot. The wait after it gives one suspension before the load
    // even at zero duration, so LoadLevel has finished the parenting by then.
    setOverlayAlpha(0.5f);
    co_await engine::EndOfFrame{};

    engine().loadScene(level);
    time = 0;
    float step = 0;
    while (time < duration) {
        const float dt = engine().deltaTime();
        time += dt;
        step += dt * 0.5f / duration;
        setOverlayAlpha(0.5f - step);
        co_await engine::EndOfFrame{};
    }
    setOverlayAlpha(0);
    co_await engine::EndOfFrame{};
    if (auto done = m_canvas.lock())
        engine().destroy(*done);
}
