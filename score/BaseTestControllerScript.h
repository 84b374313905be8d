#pragma once

#include <memory>

#include "foundation/Util/StaticInstance.h"

namespace engine {
class GameObject;
}

// A developer hook on a scene's "Canvas" that tunes a running practice; with isPass every
// note at the judge line counts as answered. Only tests and developer scenes carry one.
class BaseTestControllerScript : public StaticInstance<BaseTestControllerScript> {
  public:
    // Shown when the hook starts; may be absent.
    std::weak_ptr<engine::GameObject> testView;
    bool isPass = false;

  protected:
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    void start() override;
    void update() override { OnUpdate(); }
};
