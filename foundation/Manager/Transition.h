#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

// One scene change: an overlay of a colour on a canvas of its own that survives the load. The
// overlay reaches half opacity over `duration` seconds, the scene loads, and the overlay fades
// out over the same time; then the canvas goes.
class Transition : public engine::Component {
  public:
    static void LoadLevel(engine::Engine& engine, const std::string& level, float duration,
                          engine::Color color);
    void StartFade(const std::string& level, float duration, engine::Color color);

    engine::GameObject* canvas() const { return m_canvas.lock().get(); }
    engine::GameObject* overlay() const { return m_overlay.lock().get(); }

  protected:
    void awake() override;

  private:
    void EnsureCanvas();
    engine::Routine RunFade(std::string level, float duration, engine::Color color);
    void setOverlayAlpha(float alpha);

    // Each transition has its own canvas, so two overlapping changes never remove each other's.
    std::weak_ptr<engine::GameObject> m_canvas;
    std::weak_ptr<engine::GameObject> m_overlay;
};
