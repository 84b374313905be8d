#include "shell/AvatarImage.h"

#include "foundation/Util/LoadImageManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

void AvatarImage::Load(engine::Component& owner, engine::Ref<engine::GameObject> image,
                       const std::string& url) {
    if (url.empty()) {
        return;
    }
    owner.startRoutine(LoadImageManager::Instance().LoadImage(
        url, [image = std::move(image)](const render::Texture& texture) {
            auto o = image.lock();
            auto* target = o ? o->getComponent<ui::Image>() : nullptr;
            if (target) {
                target->sprite =
                    std::make_shared<const render::Sprite>(render::Sprite::whole(texture));
            }
        }));
}
