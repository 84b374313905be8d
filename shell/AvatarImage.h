#pragma once

#include <string>

#include "platform/engine/Component.h"

// Puts the avatar of an address on an image object, as a sprite of the whole picture. The
// load runs as a routine of `owner`, so it ends with it, and reaches the image through its
// handle: a picture that arrives after either is gone is dropped.
class AvatarImage {
  public:
    static void Load(engine::Component& owner, const std::string& url,
                     const engine::Ref<engine::GameObject>& image);
};
