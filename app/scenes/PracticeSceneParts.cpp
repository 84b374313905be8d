/*
 * Builds the shared pieces of the practice scenes in two ways. Some functions create objects at
 * once under a transform the caller passes, and give back a reference or handles or write the
 * handles into a controller. The register functions store factories with the engine under a name,
 * and objects come into being only when such a template is instantiated. Layout is in canvas units
 * with positions taken from the parent's centre, so many offsets are half sizes. The judge line's
 * template and the collision setup work as a pair through shared layer numbers, and the key
 * picker's pieces are tied together by one shared name.
 */
#include "app/scenes/PracticeSceneParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/ColorSprite.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SceneOpener.h"
#include "foundation/Util/PermissionsState.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/KBInit88.h"
#include "score/KeyboardLayout.h"
#include "score/LevelUpPopupStaveController.h"
#include "score/MeasureViewSong.h"
#include "score/UIKeyController.h"
#include "shell/PopupLayout.h"

namespace app {

namespace {

constexpr const char* kHomeScene = "Home";
// Only the collision table is set for this layer here. Note heads have to be put on layer 6 where
// they are made, or they will not follow the rule set in meetOnlyJudgeLine.
constexpr int kNoteLayer = 6;
// Used both for the line's object and for the collision table; the two must agree or notes pass
// the line without a contact.
constexpr int kLineLayer = 8;
// One name for three uses: the registered template, the objects it creates, and the marker that
// buildKeyPicker puts in the list.
constexpr const char* kKeyButton = "KeyClone";
// The face of the key picker's button that is not available yet.
const engine::Color kUnavailableKey = engine::Color::rgb(0xC9C9C9);

}  // namespace

PracticeCanvas makeStaffCanvas(engine::Engine& engine, const char* resultPopup,
                               const char* messagePopup, const char* clip) {
    auto& canvas = makeCanvas(engine, device::Screen::Orientation::LandscapeLeft);
    makeBackground(canvas.transform());
    return addPracticeCanvas(canvas, resultPopup, messagePopup, clip);
}

ui::Button& makeBackButton(engine::Transform& parent, engine::Vec2 centre) {
    auto& back = makeButton(parent, "BackButton", "‹", centre, {76, 76}, ButtonStyle::Secondary);
    // The opener sits on the button's own object, so a click and the back key go through the same
    // component and lead to the same scene, and both end when the button is destroyed.
    auto& opener = back.gameObject().addComponent<SceneOpener>();
    opener.scene = kHomeScene;
    opener.checkBackKey = true;
    ui::bindClick(back, opener.handle<SceneOpener>(), &SceneOpener::OpenScene);
    return back;
}

engine::Transform& makeTopBar(engine::Transform& canvas) {
    const engine::Vec2 size{ui::Canvas::kLandscape.x, kTopBarHeight};
    // The centre lies half a bar below the canvas's top edge, so the bar's upper edge meets it:
    // with a canvas 1080 high that is 540 - 55 = 485.
    auto& bar = makePanel(canvas, "TopBar", {0, ui::Canvas::kLandscape.y / 2 - size.y / 2}, size,
                          kTheme.palette.surface, 0);
    bar.raycastTarget = false;
    // A fixed offset from the bar's centre: it does not follow kLandscape.x, so a change of the
    // canvas width needs a new value here.
    makeBackButton(bar.transform(), {-895, 0});
    return bar.transform();
}

engine::GameObject& makeStaffView(engine::Transform& canvas, const std::string& name, float below) {
    auto& view = canvas.gameObject().engine().create(name, &canvas);
    // Stretched anchors make the size delta a difference from the canvas's size. Shrinking by the
    // bar and below, and moving down by half of that, takes the whole amount off the top and
    // leaves the bottom edge on the canvas's. With below = 90 and a canvas 1080 high, the view is
    // 880 high and runs from 340 down to -540.
    view.transform().setAnchors({0, 0}, {1, 1});
    view.transform().setSizeDelta({0, -kTopBarHeight - below});
    view.transform().setAnchoredPosition({0, -(kTopBarHeight + below) / 2});
    return view;
}

engine::GameObject& makeFirework(engine::Transform& staff) {
    auto& firework = staff.gameObject().engine().create("SparqFirework3", &staff);
    // Only the colour is set; the other particle settings keep their defaults, and starting the
    // burst is left to the caller.
    firework.addComponent<engine::ParticleSystem>().settings.color = kTheme.palette.accent;
    return firework;
}

RunProgress makeRunProgress(engine::Transform& bar, float x, float fillAmount) {
    const auto& p = kTheme.palette;
    auto& track = makePanel(bar, "ProgressTrack", {x, 0}, {380, 34}, p.secondary, 17);
    track.raycastTarget = false;
    // The fill is a child of the track with the same size and covers it fully at a fillAmount of
    // 1. Progress is shown by changing fillAmount, not the width, so the rounded panel keeps its
    // geometry.
    auto& fill = makePanel(track.transform(), "ProgressBar", {0, 0}, {380, 34}, p.accent, 17);
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = fillAmount;
    fill.raycastTarget = false;
    // The bar handle is that of the fill, not of the track, since the fill is what changes during
    // a run. The stars are children of the top bar instead, so they stand at x and at x + 190,
    // half the track's 380.
    return {fill.gameObject().handle(), MakeStarBadge(bar, "TrainStar", {x, 0}, 54).handle(),
            MakeStarBadge(bar, "ExamStar", {x + 190, 0}, 54).handle()};
}

MessagePanel makeMessagePanel(engine::Transform& canvas, engine::Vec2 centre, engine::Vec2 size,
                              PanelColumn title, PanelColumn countDown) {
    const auto& p = kTheme.palette;
    auto& panel =
        makePanel(canvas, "MessagePanel", centre, size, p.surface, kTheme.shapes.cornerRadius);
    panel.raycastTarget = false;
    // Both texts start empty and span the panel's full height; only their columns differ. The
    // column centres are measured from the panel's centre, not from the canvas's.
    return {makeText(panel.transform(), "TitleText", "", {title.x, 0}, {title.width, size.y},
                     kTheme.sizes.heading)
                .handle<ui::Text>(),
            makeText(panel.transform(), "CountDownNumberText", "", {countDown.x, 0},
                     {countDown.width, size.y}, kTheme.sizes.title, ui::TextAnchor::MiddleCenter,
                     p.accent)
                .handle<ui::Text>()};
}

MessageShower promptForMicrophone(const PracticeCanvas& parts) {
    // Captures a handle to the opener by value, not the parts themselves, so the function can be
    // stored and called after parts has gone out of scope. The handle is looked up on each call
    // because the opener may have been destroyed in between.
    const MessageShower show = [messages = parts.opener.handle<PopupOpener>()](
                                   const std::string& title, const std::string& text) {
        if (PopupOpener* live = messages.get()) {
            PopupLayout::OpenConfirmNotice(*live, title, text);
        }
    };
    parts.pitch.SetPrompts({[] {
                                // The permission is read each time the check is called, so a
                                // change made while the scene is open is seen by the next check. A
                                // platform that needs no permission counts as allowed.
                                const PermissionState state =
                                    PermissionsState::GetMicrophonePermissionState();
                                return state == PermissionState::Allow ||
                                       state == PermissionState::UnnecessaryPlatform;
                            },
                            show});
    return show;
}

void makeResultStars(engine::Transform& card, BaseLevelUpPopupController& popup, float y) {
    // The card must already have a child named Title: the result of find is used without a null
    // check.
    popup.headlineText = card.find("Title")->gameObject().handle();
    popup.starYellow = YellowStar();
    for (int i = 0; i < 3; ++i) {
        auto& star = makePanel(card, "Star" + std::to_string(i + 1),
                               {(static_cast<float>(i) - 1) * 150, y + (i == 1 ? 20.f : 0.f)},
                               {120, 120}, engine::Color{1, 1, 1, 1}, 0);
        // The stars start grey. The yellow sprite is handed to the popup above, which holds the
        // three star objects and can swap it in for those earned.
        star.sprite = GreyStar();
        star.raycastTarget = false;
        (i == 0 ? popup.star1 : i == 1 ? popup.star2 : popup.star3) = star.gameObject().handle();
    }
}

engine::Ref<engine::GameObject> makeResultNumber(engine::Transform& card,
                                                 const std::string& captionName,
                                                 const std::string& caption,
                                                 const std::string& name, const std::string& value,
                                                 float x) {
    makeText(card, captionName, caption, {x, -20}, {300, 60}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
    // Only the value's handle is given back, for the caller to fill in later; the caption keeps
    // the text passed here.
    return makeText(card, name, value, {x, -80}, {300, 80}, kTheme.sizes.heading)
        .gameObject()
        .handle();
}

void makeResultCloseButton(engine::Transform& card, BaseLevelUpPopupController& popup,
                           engine::Vec2 size) {
    const auto& sh = kTheme.shapes;
    // Puts the button's lower edge one margin above the card's foot, whatever the card's height:
    // half the card down, then up by the margin and half the button.
    const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
    auto& close = makeButton(card, "CloseButton", "关闭", {0, y}, {320, sh.buttonHeight});
    ui::bindClick(close, popup.handle<BaseLevelUpPopupController>(),
                  &BaseLevelUpPopupController::closeButtonClick);
}

engine::Transform& makeResultPopupFrame(engine::GameObject& root,
                                        LevelUpPopupStaveController& popup, engine::Vec2 size) {
    engine::Engine& e = root.engine();
    const auto& sh = kTheme.shapes;
    // The pieces go on the inner Panel, not on the window object makePopup returns. The title is
    // created empty, but it has to exist because makeResultStars takes it as the headline.
    auto& card = *makePopup(root.transform(), "Window", "", {0, 0}, size).transform().find("Panel");
    root.addComponent<Popup>();
    AddPopupAnimator(root);
    makeResultStars(card, popup, size.y / 2 - 250);
    const float w = 320;
    const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
    auto& notPass =
        makeText(card, "ExamNotPass", "未通过测试，再练习一下吧", {0, y + sh.buttonHeight / 2 + 24},
                 {700, 60}, kTheme.sizes.body, ui::TextAnchor::MiddleCenter, kTheme.palette.danger);
    // Hidden from the start and handed to the controller, so the line appears only if something
    // activates it for a failed exam.
    notPass.gameObject().setActive(false);
    popup.ExamNotPass = notPass.gameObject().handle();
    // Each button is moved out by half of its width plus half the spacing, which leaves exactly
    // one spacing between them and centres the pair on the card.
    auto& close = makeButton(card, "CloseButton", "关闭", {-(w + sh.spacing) / 2, y},
                             {w, sh.buttonHeight}, ButtonStyle::Secondary);
    auto& next =
        makeButton(card, "NextButton", "下一级", {(w + sh.spacing) / 2, y}, {w, sh.buttonHeight});
    popup.closeButton = close.gameObject().handle();
    popup.nextButton = next.gameObject().handle();
    popup.nextButtonText = next.gameObject().find("Text")->handle();
    // The clicks are bound through a handle to the derived controller, because nextButtonClick and
    // closeButtonClick are named on that class here.
    const auto controller = popup.handle<LevelUpPopupStaveController>();
    ui::bindClick(close, controller, &LevelUpPopupStaveController::closeButtonClick);
    ui::bindClick(next, controller, &LevelUpPopupStaveController::nextButtonClick);
    auto& sound = e.create("WinOrFailSound", &root.transform());
    // Without this the source could sound as soon as the popup is activated, before the result has
    // chosen a clip.
    sound.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    popup.winOrFailSound = sound.handle();
    // The order is fixed by position: the combo clip is at index 0 and the miss clip at index 1. A
    // clip that fails to load leaves a null entry, and without a clip library the list is not
    // touched, so a reader must allow for both.
    if (auto* clips = platform::Services::current().clips) {
        popup.audios = {clips->loadOrNull("Audio/combo-50"),
                        clips->loadOrNull("Audio/single-miss")};
    }
    // Done last, when the whole tree is built and wired. Whoever shows the popup has to activate
    // the root or its copy.
    root.setActive(false);
    return card;
}

void registerMeasureNumberBox(engine::Engine& engine, const MeasureNumberBoxCompletion& complete) {
    engine.registerTemplate(
        MeasureViewSong::kNumberBox, [complete](engine::Engine& e) -> engine::GameObject& {
            auto& box = e.create("MeasureNumberBox");
            box.transform().setSizeDelta(kMeasureNumberBoxSize);
            auto& face = box.addComponent<ui::Image>();
            face.cornerRadius = 10;
            auto& number = makeText(box.transform(), "Text", "", {0, 0}, kMeasureNumberBoxSize,
                                    kTheme.sizes.caption, ui::TextAnchor::MiddleCenter,
                                    kTheme.palette.onSecondary);
            number.raycastTarget = false;
            // Runs once for each box, after the face and the number exist, so the completion may
            // change either or add components to the box.
            complete(box, face, number);
            return box;
        });
}

void registerFightLine(engine::Engine& engine, const std::string& name) {
    engine.registerTemplate(name, [](engine::Engine& e) -> engine::GameObject& {
        auto& line = e.create("FightLine");
        line.setLayer(kLineLayer);
        // The pivot is at the bottom middle, so the line grows upward from where it is placed.
        line.transform().setPivot({0.5f, 0});
        line.transform().setSizeDelta({6, 560});
        auto& image = line.addComponent<ui::Image>();
        image.color = engine::Color::rgb(0xF0913A, 0.85f);
        image.raycastTarget = false;
        auto& box = line.addComponent<engine::BoxCollider2D>();
        box.size = {10, 560};
        // The collider is placed by its centre, so it is raised by half its height to cover the
        // same 0 to 560 as the image. It is 10 wide against the image's 6 and reaches 2 further on
        // either side.
        box.offset = {0, 280};
        return line;
    });
}

void meetOnlyJudgeLine(engine::Engine& engine) {
    // The table belongs to the engine's physics, not to a scene, so it is reset before the note
    // layer's row is written. The loop then sets that row for each layer: 8 is on and the rest are
    // off, including 6 itself, so notes do not meet each other.
    engine.physics().resetLayerCollisions();
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer) {
        engine.physics().setLayerCollision(kNoteLayer, layer, layer == kLineLayer);
    }
}

void registerKeys(engine::Engine& engine, KeyNames names) {
    for (const bool white : {true, false}) {
        // The loop variable and the name style are captured by value, because the factory runs
        // after this function has returned.
        engine.registerTemplate(
            white ? "WhiteKey" : "BlackKey",
            [white, names](engine::Engine& e) -> engine::GameObject& {
                auto& key = e.create(white ? "WhiteKey" : "BlackKey");
                // The pivot is the top left corner, so a key is placed by its left edge and hangs
                // down from the board's top.
                key.transform().setPivot({0, 1});
                key.transform().setSizeDelta(white ? engine::Vec2{40, 220} : engine::Vec2{26, 135});
                auto& image = key.addComponent<ui::Image>();
                image.color = white ? KBInit88::kPlainWhite : KBInit88::kPlainBlack;
                image.cornerRadius = 4;
                image.raycastTarget = false;
                // Only white keys get a StepShowText child, in either style, so code that looks it
                // up on a black key finds none. The text starts empty.
                if (white && names == KeyNames::Bold) {
                    makeText(key.transform(), "StepShowText", "", {0, -88}, {42, 36}, 28,
                             ui::TextAnchor::MiddleCenter, kTheme.palette.ink)
                        .style = ui::Text::Style::Bold;
                } else if (white) {
                    makeText(key.transform(), "StepShowText", "", {0, -92}, {40, 24}, 16,
                             ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
                }
                return key;
            });
    }
}

engine::GameObject& makeHintKeyboard(engine::Transform& canvas, float width) {
    auto& slide =
        makePanel(canvas, "KeyboardSlide", {0, -2000}, {width, 270}, kTheme.palette.ink, 0);
    slide.raycastTarget = false;
    return makeBoard88(slide.transform(), width, 100);
}

engine::GameObject& makeBoard88(engine::Transform& slide, float width, float top) {
    auto& board = slide.gameObject().engine().create("KeyBoard88", &slide);
    board.transform().setPivot({0, 1});
    board.transform().setSizeDelta({KeyboardLayout::boardWidth88, 220});
    // The board keeps its natural width and is scaled to fit, so the key positions need no change.
    // The scale is the same both ways, so the height of 220 shrinks or grows with the width. For a
    // slide 1920 wide the board spans 1880, from -940 to 940.
    const float scale = (width - 40) / KeyboardLayout::boardWidth88;
    board.transform().setLocalScale({scale, scale, 1});
    board.transform().setAnchoredPosition({-(width - 40) / 2, top});
    board.addComponent<KBInit88>();
    return board;
}

void registerKeyButton(engine::Engine& engine) {
    engine.registerTemplate(kKeyButton, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{230, 90};
        auto& root = e.create(kKeyButton);
        root.transform().setSizeDelta(size);
        auto& face = makePanel(root.transform(), "ClickButton", {0, 0}, size,
                               kTheme.palette.secondary, kTheme.shapes.cornerRadius);
        // The button is on the face, a child of the template's root, so a click handler has to be
        // bound on ClickButton. The label is a sibling that ignores presses, which then reach the
        // face.
        face.gameObject().addComponent<ui::Button>();
        makeText(root.transform(), "Text", "", {0, 0}, size, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.onSecondary)
            .raycastTarget = false;
        return root;
    });
}

void buildKeyPicker(ui::Button& opener, UIKeyController& controller) {
    const auto& sh = kTheme.shapes;
    engine::GameObject& picker = controller.gameObject();
    // With no size of its own the picker is just a point, and the box's offset is measured from
    // it.
    picker.transform().setSizeDelta({0, 0});
    auto& box = makePanel(picker.transform(), "KeyBox", {-400, 250}, {1100, 330},
                          kTheme.palette.surface, sh.panelRadius);
    auto& list = box.gameObject().engine().create("KeyList", &box.transform());
    list.transform().setSizeDelta({0, 0});
    // Marks where the first button goes: the buttons stand 250 apart, in rows 110 apart.
    auto& marker = box.gameObject().engine().create(kKeyButton, &list.transform());
    // Four columns fit from here, at -375, -125, 125 and 375: with buttons 230 wide they reach 490
    // of the box's half width of 550. Three rows fit at 105, -5 and -115, whose lower edge of -160
    // is just inside -165. More keys need a larger box.
    marker.transform().setLocalPosition({-375, 105, 0});
    controller.keyBox = box.gameObject().handle();
    controller.keyButtonTemplate = kKeyButton;
    controller.devSourceImage = MakeColorSprite(kUnavailableKey);
    // Only the box is hidden. The picker object with the controller is left as it is, so the
    // opener's click can still reach ShowKeyBox.
    box.gameObject().setActive(false);
    ui::bindClick(opener, controller.handle<UIKeyController>(), &UIKeyController::ShowKeyBox);
}

void makeHitEffect(engine::Engine& e) {
    // Created without a parent and with no handle returned, so the shared name is what identifies
    // the effect to other code and must stay the constant.
    auto& effect = e.create(BaseNoteCollisionFlow::kHitEffect);
    effect.addComponent<engine::ParticleSystem>().settings.color = kTheme.palette.primary;
    effect.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    e.create("Sparq", &effect.transform()).addComponent<engine::ParticleSystem>();
}

}  // namespace app
