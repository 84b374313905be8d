/*
 * Builds the themed widgets in layers. makeChild creates a placed object, makePanel and makeText
 * add an image or a text to one, and buttons, popups and progress bars are put together from
 * those. A scene starts with makeCanvas, whose transform is the parent the other builders need.
 */
#include "app/Widgets.h"

#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace app {

engine::GameObject& makeChild(engine::Transform& parent, const std::string& name,
                              engine::Vec2 centre, engine::Vec2 size) {
    auto& o = parent.gameObject().engine().create(name, &parent);
    o.transform().setAnchoredPosition(centre);
    o.transform().setSizeDelta(size);
    return o;
}

engine::GameObject& makeCanvas(engine::Engine& engine, device::Screen::Orientation orientation) {
    // The screen service may be absent; the canvas still takes its reference resolution from the
    // orientation argument.
    if (auto* screen = platform::Services::current().screen)
        screen->setOrientation(orientation);
    auto& o = engine.create("Canvas");
    auto& canvas = o.addComponent<ui::Canvas>();
    // Set before fitToScreen, so that the fit works from the right resolution.
    canvas.referenceResolution =
        device::Screen::isLandscape(orientation) ? ui::Canvas::kLandscape : ui::Canvas::kPortrait;
    canvas.fitToScreen();
    return o;
}

ui::Image& makeBackground(engine::Transform& parent) {
    auto& o = parent.gameObject().engine().create("Background", &parent);
    o.transform().fillParent();
    auto& image = o.addComponent<ui::Image>();
    image.color = kTheme.palette.background;
    // The background covers its whole parent and must not take touches.
    image.raycastTarget = false;
    return image;
}

ui::Image& makePanel(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                     engine::Vec2 size, engine::Color color, float cornerRadius) {
    // raycastTarget keeps its default here, so callers that use a panel as decoration turn it off
    // themselves.
    auto& image = makeChild(parent, name, centre, size).addComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

ui::Text& makeText(engine::Transform& parent, const std::string& name, const std::string& text,
                   engine::Vec2 centre, engine::Vec2 size, int fontSize, ui::TextAnchor alignment,
                   engine::Color color) {
    auto& t = makeChild(parent, name, centre, size).addComponent<ui::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    // Lets a press on a label reach the button behind it.
    t.raycastTarget = false;
    return t;
}

ui::Button& makeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vec2 centre, engine::Vec2 size, ButtonStyle style) {
    const auto& p = kTheme.palette;
    const bool primary = style == ButtonStyle::Primary;
    auto& image = makePanel(parent, name, centre, size, primary ? p.primary : p.secondary,
                            kTheme.shapes.cornerRadius);
    auto& button = image.gameObject().addComponent<ui::Button>();
    auto& text = makeText(image.transform(), "Text", label, {0, 0}, size, kTheme.sizes.button,
                          ui::TextAnchor::MiddleCenter, primary ? p.onPrimary : p.onSecondary);
    // Overrides the centre and size passed above, so the label keeps to the button if that is
    // resized later.
    text.transform().fillParent();
    return button;
}

engine::GameObject& makePopup(engine::Transform& parent, const std::string& name,
                              const std::string& title, engine::Vec2 centre, engine::Vec2 size) {
    const auto& s = kTheme.shapes;
    auto& root = makeChild(parent, name, centre, size);
    // The shadow is 4 units wider on each side and 8 lower: under a 600 high card it spans y -312
    // to 296 against -300 to 300, so 12 units show below and none above.
    makePanel(root.transform(), "Shadow", {0, -s.shadowOffset}, {size.x + 8, size.y + 8},
              kTheme.palette.shadow, s.panelRadius + 4)
        .raycastTarget = false;
    auto& card =
        makePanel(root.transform(), "Panel", {0, 0}, size, kTheme.palette.surface, s.panelRadius);
    // For a height of 600 the title's centre is at 300 - 48 - 40 = 212, which puts its top edge
    // one margin below the card's.
    makeText(card.transform(), "Title", title, {0, size.y / 2 - s.margin - 40},
             {size.x - 2 * s.margin, 80}, kTheme.sizes.heading);
    // Returns the root, not the card, so moving or hiding the popup takes the shadow along.
    return root;
}

ui::Slider& makeProgressBar(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                            engine::Vec2 size) {
    const auto& p = kTheme.palette;
    // Half the height as radius gives the bar round ends.
    auto& track = makePanel(parent, name, centre, size, p.secondary, size.y / 2);
    track.raycastTarget = false;
    auto& fill = makePanel(track.transform(), "Fill", {0, 0}, size, p.primary, size.y / 2);
    fill.raycastTarget = false;
    auto& slider = track.gameObject().addComponent<ui::Slider>();
    slider.interactable = false;
    // A plain pointer, valid as long as the fill, which is a child of the slider's own object.
    slider.fillRect = &fill.transform();
    return slider;
}

}  // namespace app
