/*
 * Loads a picture from an address and sets it as an image's sprite once it has arrived.
 */
#include "shell/AvatarImage.h"

#include <memory>

#include "foundation/Util/LoadImageManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

void AvatarImage::Load(engine::Component& owner, const std::string& url,
                       const engine::Ref<engine::GameObject>& image) {
    // An empty address leaves the image with the sprite it already has.
    if (url.empty()) {
        return;
    }
    owner.startRoutine(
        LoadImageManager::Instance().LoadImage(url, [image](const render::Texture& texture) {
            // The object is looked up on arrival, not when the load starts, since it may have been
            // destroyed meanwhile.
            auto object = image.lock();
            auto* picture = object ? object->getComponent<ui::Image>() : nullptr;
            if (picture) {
                picture->sprite =
                    std::make_shared<const render::Sprite>(render::Sprite::whole(texture));
            }
        }));
}
