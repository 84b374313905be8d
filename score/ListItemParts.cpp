/*
 * Creates list items from a template and fills their parts, finding each part by its path in the
 * item. No state is kept between calls. A missing child or component is skipped silently, so an
 * item template may leave out parts.
 */
#include "score/ListItemParts.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ModeAndKey.h"
#include "score/SongDataRow.h"

engine::GameObject* ListItemParts::MakeItem(const std::string& itemTemplate,
                                            engine::GameObject* content, const std::string& name) {
    // The copy is made through the content's engine, so without a content object there is nothing
    // to create it with.
    engine::GameObject* copy =
        content ? content->engine().instantiate(itemTemplate, &content->transform()) : nullptr;
    if (copy == nullptr) {
        return nullptr;
    }
    copy->setName(name);
    copy->setActive(true);
    copy->transform().setLocalScale({1, 1, 1});
    // Only z is changed; x and y stay as the instantiated copy has them.
    const engine::Vec3 at = copy->transform().localPosition();
    copy->transform().setLocalPosition({at.x, at.y, 1});
    return copy;
}

void ListItemParts::SetText(engine::GameObject& item, const std::string& path,
                            const std::string& text) {
    engine::GameObject* child = item.find(path);
    if (auto* label = child ? child->getComponent<ui::Text>() : nullptr) {
        label->setText(text);
    }
}

std::string ListItemParts::KeyText(const std::string& modeAndKey) {
    return ModeAndKey::ParseOrDefault(modeAndKey).key + "调";
}

void ListItemParts::LightStars(engine::GameObject& item, int difficulty,
                               const std::shared_ptr<const render::Sprite>& lit) {
    // Stars past the difficulty keep the template's sprite, as nothing is switched off here. Zero
    // or a negative difficulty lights none, and kMaxStars caps larger values.
    for (int a = 1; a <= std::min(difficulty, SongDataRow::kMaxStars); ++a) {
        engine::GameObject* star = item.find("Star Box/Star" + std::to_string(a));
        if (auto* image = star ? star->getComponent<ui::Image>() : nullptr) {
            image->sprite = lit;
        }
    }
}

ui::Button* ListItemParts::SelectButton(engine::GameObject& item) {
    // Null when the child or its button component is absent, so callers must check before adding a
    // listener.
    engine::GameObject* select = item.find("Select Button");
    return select ? select->getComponent<ui::Button>() : nullptr;
}
