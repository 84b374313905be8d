#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Component;
}

// Puts a web image (an avatar) on an image object once it has loaded. The load runs as a
// routine of `owner`, so it ends with the owner; an object gone by then gets nothing.
class AvatarImage {
  public:
    static void Load(engine::Component& owner, engine::Ref<engine::GameObject> image,
                     const std::string& url);
};
