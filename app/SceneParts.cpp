/*
 * Builds the pieces that scenes share: star badges, the components of a practice canvas, animated
 * popups, sliders, toggles, tabs and the settings card. The builders create child objects under a
 * given parent, attach the components and hand back a reference, so the scene tree and not the
 * caller owns the result. Larger parts are put together from smaller ones, as a tab from a toggle
 * and a switch row from a slider. Listeners that reach for another object hold it weakly and do
 * nothing once it is gone.
 */
#include "app/SceneParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/MusicManager.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SoundManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

const engine::Color kStarGrey = engine::Color::rgb(0xC9C9C9);
const engine::Color kStarYellow = engine::Color::rgb(0xF5B82E);

// A five-pointed star in one colour on transparent.
std::shared_ptr<const render::Sprite> MakeStarSprite(engine::Color color) {
    // The outline has ten points, 36 degrees apart, with radii going 0.48, 0.2, 0.48 and so on in
    // a unit square. The first angle is a quarter turn and y is subtracted, so the first tip lies
    // at 0.5, 0.04. The centre sits at 0.52 because the lower tips reach less far, to about 0.91.
    constexpr int n = 96;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        points.push_back({0.5f + r * std::cos(a), 0.52f - r * std::sin(a)});
    }
    // The alpha of the given colour is ignored: star pixels are opaque, the others stay at zero.
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(color.r * 255),
                                  static_cast<std::uint8_t>(color.g * 255),
                                  static_cast<std::uint8_t>(color.b * 255), 255};
    std::vector<std::uint8_t> pixels(n * n * 4, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) / n;
            const float py = (static_cast<float>(y) + 0.5f) / n;
            bool inside = false;
            // Counts the edges crossed on one side of the pixel's centre; an odd number means
            // inside. The first test passes only when the edge's ends lie on different sides of
            // py, so the division after it never meets a zero height.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto& a = points[i];
                const auto& b = points[j];
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            if (inside) {
                // Four bytes a pixel, row by row: x 10 in row 2 starts at byte (2 * 96 + 10) * 4 =
                // 808.
                std::copy(rgba, rgba + 4, pixels.begin() + (y * n + x) * 4);
            }
        }
    }
    return std::make_shared<const render::Sprite>(
        render::Sprite::whole(render::Texture::fromStraightRgba(n, n, pixels)));
}

}  // namespace

// Drawn at the first call and then shared by later callers, as in YellowStar, so badges do not
// each rasterise their own star.
std::shared_ptr<const render::Sprite> GreyStar() {
    static const auto sprite = MakeStarSprite(kStarGrey);
    return sprite;
}

std::shared_ptr<const render::Sprite> YellowStar() {
    static const auto sprite = MakeStarSprite(kStarYellow);
    return sprite;
}

// The badge starts grey and changes colour through its animator, under the names toYellow and
// toGrey. It takes no raycasts, so a tap on the star is not caught by it.
engine::GameObject& MakeStarBadge(engine::Transform& parent, const std::string& name,
                                  engine::Vec2 centre, float size) {
    auto& image = makePanel(parent, name, centre, {size, size}, engine::Color{1, 1, 1, 1}, 0);
    image.sprite = GreyStar();
    image.raycastTarget = false;
    auto controller = std::make_shared<engine::AnimatorController>();
    // A clip of zero length that sets the sprite and ignores the time. It captures the shared
    // pointer by value, which keeps the sprite alive as long as the clip.
    const auto show = [](std::shared_ptr<const render::Sprite> sprite) {
        return engine::AnimationClip{0, false, [sprite](engine::GameObject& o, float) {
                                         if (auto* img = o.getComponent<ui::Image>()) {
                                             img->sprite = sprite;
                                         }
                                     }};
    };
    controller->addState("Grey", show(GreyStar()))
        .addState("Yellow", show(YellowStar()))
        .addTransition("", "toYellow", "Yellow")
        .addTransition("", "toGrey", "Grey")
        .setDefault("Grey");
    image.gameObject().addComponent<engine::Animator>().setController(controller);
    return image.gameObject();
}

// The pitch component is added switched off, so the scene has to enable it when listening should
// begin. clip may be null, and then the sound source gets no clip here; the same happens when the
// services have no clip library.
PracticeCanvas addPracticeCanvas(engine::GameObject& canvas, const char* resultPopup,
                                 const char* messagePopup, const char* clip) {
    auto& pitch = canvas.addComponent<GetMultiPitchComponent>();
    pitch.setEnabled(false);
    auto& opener = canvas.addComponent<PopupOpener>();
    opener.popupMatrice = resultPopup;
    opener.confirmMatrice = messagePopup;
    auto& sound = canvas.addComponent<audio::AudioSourceComponent>();
    sound.playOnAwake = false;
    if (clip != nullptr) {
        if (auto* clips = platform::Services::current().clips) {
            sound.setClip(clips->loadOrNull(clip));
        }
    }
    return {canvas, pitch, opener, sound};
}

// Adds the states Open and Close, which scale the popup between 0 and 1 in a quarter of a second,
// with Open as the default. The curve is fast at first: at 0.125 s k is 0.5 and eased is 0.75, so
// an opening popup stands at 0.75 and a closing one at 0.25. The min holds the end value when t
// runs past kTime.
void AddPopupAnimator(engine::GameObject& popup) {
    constexpr float kTime = 0.25f;
    const auto scale = [](float from, float to) {
        return engine::AnimationClip{kTime, false, [from, to](engine::GameObject& o, float t) {
                                         const float k = std::min(t / kTime, 1.f);
                                         const float eased = 1 - (1 - k) * (1 - k);
                                         const float v = from + (to - from) * eased;
                                         o.transform().setLocalScale({v, v, 1});
                                     }};
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Open", scale(0, 1)).addState("Close", scale(1, 0)).setDefault("Open");
    popup.addComponent<engine::Animator>().setController(controller);
}

// Adds to the listeners already on the button and returns it, so the call can wrap the making of a
// button.
ui::Button& Bind(ui::Button& button, std::function<void()> fn) {
    button.onClick.addListener(std::move(fn));
    return button;
}

// The Slider component sits on the track, and the fill, handle and ring refuse raycasts so that
// presses reach the track. The corner radii are half the heights, which gives the bar round ends
// and makes the handle and ring circles.
ui::Slider& MakeSlider(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                       float width, float minValue, float maxValue) {
    const auto& p = kTheme.palette;
    auto& track = makePanel(parent, name, centre, {width, 24}, p.secondary, 12);
    auto& fill = makePanel(track.transform(), "Fill", {0, 0}, {width, 24}, p.primary, 12);
    fill.raycastTarget = false;
    auto& area = makeChild(track.transform(), "Handle Slide Area", {0, 0}, {width, 24});
    area.transform().fillParent();
    auto& handle = makePanel(area.transform(), "Handle", {0, 0}, {56, 56}, p.surface, 28);
    handle.raycastTarget = false;
    auto& ring = makePanel(handle.transform(), "Ring", {0, 0}, {44, 44}, p.primary, 22);
    ring.raycastTarget = false;
    auto& slider = track.gameObject().addComponent<ui::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    // Whole steps turn a slider from 0 to 1 into a two-way switch, which MakeSwitchRows relies on.
    slider.wholeNumbers = true;
    slider.fillRect = &fill.transform();
    slider.handleRect = &handle.transform();
    return slider;
}

// The checkmark is as large as the option itself, so a chosen option shows as filled with the
// primary colour and not with a small tick. The toggle keeps a pointer to the group, which must
// therefore outlive it.
ui::Toggle& MakeToggle(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vec2 centre, engine::Vec2 size, ui::ToggleGroup& group) {
    const auto& p = kTheme.palette;
    auto& option = makePanel(parent, name, centre, size, p.secondary, kTheme.shapes.cornerRadius);
    auto& check = makePanel(option.transform(), "Checkmark", {0, 0}, size, p.primary,
                            kTheme.shapes.cornerRadius);
    check.raycastTarget = false;
    makeText(option.transform(), "Label", label, {0, 0}, size, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, p.text);
    auto& toggle = option.gameObject().addComponent<ui::Toggle>();
    toggle.graphic = &check.gameObject();
    toggle.group = &group;
    return toggle;
}

ui::Toggle& MakeTab(engine::Transform& card, const std::string& name, const std::string& label,
                    engine::Vec2 centre, ui::ToggleGroup& group, engine::GameObject& box) {
    auto& toggle = MakeToggle(card, name, label, centre, {220, 80}, group);
    // The box is held by a handle that is locked for each change, so a toggle that outlives its
    // box changes nothing.
    engine::Ref<engine::GameObject> shown = box.handle();
    toggle.onValueChanged.addListener([shown](bool isOn) {
        if (auto b = shown.lock()) {
            b->setActive(isOn);
        }
    });
    // The box starts hidden whatever the toggle's state, and appears when the toggle next reports
    // that it is on.
    box.setActive(false);
    return toggle;
}

// The button opens a popup of its own through an opener on it.
void OpensPopup(ui::Button& button, const char* popup) {
    auto& opener = button.gameObject().addComponent<PopupOpener>();
    opener.popupMatrice = popup;
    // The listener does not own the opener, so a click after the opener is gone does nothing.
    std::weak_ptr<PopupOpener> weak = opener.handle<PopupOpener>();
    Bind(button, [weak] {
        if (auto o = weak.lock()) {
            o->OpenPopup();
        }
    });
}

// A settings card with its title, a cancel and a confirm button; the caller adds the rest.
engine::Transform& SettingsCard(engine::GameObject& root, const std::string& title,
                                engine::Vec2 size, std::function<void()> confirm) {
    const auto& sh = kTheme.shapes;
    // makePopup has to create a child named "Panel": the result of find is dereferenced without a
    // check, so the two names must change together.
    auto& card =
        *makePopup(root.transform(), "Window", title, {0, 0}, size).transform().find("Panel");
    auto& popup = root.addComponent<Popup>();
    AddPopupAnimator(root);
    std::weak_ptr<Popup> weak = popup.handle<Popup>();
    // Positions count from the card's middle. With a height of 800, a margin of 40 and buttons 100
    // high, y is -400 + 40 + 50 = -310. Half of width plus spacing to either side leaves exactly
    // one spacing between the buttons.
    const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
    const float w = 300;
    Bind(makeButton(card, "CancelButton", "取消", {-(w + sh.spacing) / 2, y}, {w, sh.buttonHeight},
                    ButtonStyle::Secondary),
         [weak] {
             if (auto p = weak.lock()) {
                 p->Close();
             }
         });
    // Confirming runs only the caller's function; unlike the cancel button it does not close the
    // card, so that function must do so if wanted.
    Bind(makeButton(card, "ConfirmButton", "确定", {(w + sh.spacing) / 2, y}, {w, sh.buttonHeight}),
         std::move(confirm));
    return card;
}

// A row of the settings card: its caption on the left, its control on the right.
ui::Text& RowCaption(engine::Transform& card, const std::string& name, const std::string& text,
                     float y) {
    // A fixed box with left alignment lets captions of different lengths begin at the same x.
    return makeText(card, name, text, {-300, y}, {220, 60}, kTheme.sizes.caption,
                    ui::TextAnchor::MiddleLeft, kTheme.palette.mutedText);
}

// Places two rows 120 apart and returns the y for the row after them: from 200 they stand at 200
// and 80, and -40 comes back. The slider objects go out through music and sounds as weak handles,
// which callers must lock before use.
float MakeSwitchRows(engine::Transform& card, float y, std::weak_ptr<engine::GameObject>& music,
                     std::weak_ptr<engine::GameObject>& sounds) {
    const std::array<std::tuple<const char*, const char*, bool>, 2> switches{
        {{"Music", "背景音乐", true}, {"Sounds", "音效", false}}};
    for (const auto& [name, caption, isMusic] : switches) {
        RowCaption(card, std::string(name) + "Caption", caption, y);
        auto& slider = MakeSlider(card, std::string("Slider") + name, {-10, y}, 160, 0, 1);
        // The flag picks both the manager that is put on the slider and the handle that receives
        // it, so the two always belong together.
        if (isMusic) {
            slider.gameObject().addComponent<MusicManager>();
            music = slider.gameObject().handle();
        } else {
            slider.gameObject().addComponent<SoundManager>();
            sounds = slider.gameObject().handle();
        }
        y -= 120;
    }
    return y;
}

}  // namespace app
