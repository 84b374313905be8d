/*
 * Builds a picker's buttons by instantiating a template next to a marker object and shifting each
 * copy from the marker's position. Begin must succeed first, since it stores the marker and the
 * template that every copy needs; Add and AddUnavailable then share Copy, and End hides the marker
 * once the layout is done.
 */
#include "score/KeyBoxButtons.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// The template is kept even when the marker is not found, but Copy then returns null for each
// request.
bool KeyBoxButtons::Begin(engine::GameObject& keyBox, std::string keyTemplate) {
    marker_ = keyBox.find(kTemplatePath);
    template_ = std::move(keyTemplate);
    if (marker_)
        marker_->setActive(true);
    return static_cast<bool>(marker_);
}

engine::GameObject* KeyBoxButtons::Copy(const std::string& name, float dx, float dy,
                                        const std::string& text) {
    if (!marker_)
        return nullptr;
    engine::GameObject* button =
        marker_->engine().instantiate(template_, marker_->transform().parent());
    if (!button)
        return nullptr;
    button->setName(name);
    // Offsets count from the marker, not from the previous button: with the marker at x 100, a dx
    // of 60 gives x 160. The marker's z is kept.
    const engine::Vec3 at = marker_->transform().localPosition();
    button->transform().setLocalPosition({at.x + dx, at.y + dy, at.z});
    if (engine::GameObject* label = button->find("Text"))
        if (auto* t = label->getComponent<ui::Text>())
            t->setText(text);
    return button;
}

engine::GameObject* KeyBoxButtons::Add(const std::string& name, float dx, float dy,
                                       const std::string& text, std::function<void()> onClick) {
    engine::GameObject* button = Copy(name, dx, dy, text);
    // A copy that has no button component is still returned, just without a click action; onClick
    // is dropped when no copy could be made.
    if (auto* click = button ? button->getComponentInChildren<ui::Button>(true) : nullptr)
        click->onClick.addListener(std::move(onClick));
    return button;
}

engine::GameObject* KeyBoxButtons::AddUnavailable(const std::string& name, float dx, float dy,
                                                  std::shared_ptr<const render::Sprite> picture) {
    engine::GameObject* button = Copy(name, dx, dy, kUnavailable);
    if (!button)
        return nullptr;
    if (engine::GameObject* face = button->find("ClickButton"))
        if (auto* image = face->getComponent<ui::Image>())
            image->sprite = std::move(picture);
    // Destroying the button component leaves the picture and the label in place, so the entry
    // stays visible but has nothing to click.
    if (auto* click = button->getComponentInChildren<ui::Button>(true))
        button->engine().destroy(*click);
    return button;
}

void KeyBoxButtons::End() {
    if (marker_)
        marker_->setActive(false);
}
