/*
 * Assembles the home scene: popup templates are registered first, then a portrait canvas is filled
 * with the user panel, sign-in, mode cards, ranking buttons and notice strip. The canvas object
 * carries the view, an opener and the scene controller. The build functions make widgets, store
 * the handles the view needs and bind clicks to the controller or to components placed beside the
 * widgets. The toast and the exit question are built hidden and wait in the scene, whereas other
 * popups are named by template key. BuildTutorial finds objects by name, so it must follow the
 * functions that make them.
 */
#include "app/scenes/HomeScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/TutorialOverlay.h"
#include "app/Widgets.h"
#include "app/scenes/HomePopups.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SceneOpener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/HomeModeButton.h"
#include "shell/HomeSceneController.h"
#include "shell/HomeView.h"
#include "shell/LoingWx.h"
#include "shell/MessageToastController.h"
#include "shell/MountAPKInstall.h"
#include "shell/PrivacyStatement.h"
#include "shell/Tutorial/TutorialInfoController.h"

namespace app {

namespace {

// Keys under which buildHome has the templates registered. The message key is also given to the
// home popups and to the sign-in opener, so both must keep using this constant.
constexpr const char* kUpdatePopup = "Popups/UpdatePopup";
constexpr const char* kMessagePopup = "Popups/HomeMessagePopup";
constexpr float kButtonWidth = 340;

// The first member does two jobs: it is the scene the card opens and, with "Button" added, the
// name of the card's object.
struct Mode {
    const char* scene;
    const char* title;
    const char* caption;
};
// The order is the order on screen, left to right and then down. BuildModes loops over exactly six
// entries, so a change in their number has to be made there too.
constexpr Mode kModes[] = {
    {"Single", "单音", "一个一个认音符"}, {"Stave", "五线谱", "看谱弹奏练习"},
    {"Song", "乐曲", "弹奏完整的曲子"},   {"Course", "课程", "跟着课程学识谱"},
    {"Chord", "和弦", "认识三和弦"},      {"Rhythm", "节奏", "跟着节拍打节奏"},
};

// Binds through the target's handle, so a click after the target is gone does nothing.
template <class T>
void BindTo(ui::Button& button, T& target, void (T::*handler)()) {
    // T is deduced from the target and from the handler, and the two must agree, so the handler
    // has to be declared in the target's own class. The template keyword is needed because the
    // target's type depends on T.
    ui::bindClick(button, target.template handle<T>(), handler);
}

// The card of a popup, with its buttons at the bottom.
engine::Transform& PopupCard(engine::GameObject& root, const std::string& title,
                             engine::Vec2 size) {
    // Widgets have to go on the "Panel" child of the window and not on the window itself, so the
    // child's name is relied on here.
    return *makePopup(root.transform(), "Window", title, {0, 0}, size).transform().find("Panel");
}

// Gives the centre of the row, measured from the card's centre, so that buttons of the theme's
// height end one margin above the bottom edge. For a card 760 high that is -380 + margin + half
// the button height. The buttons put on it in this scene are given a height of 128.
float ButtonRowY(engine::Vec2 size) {
    const auto& sh = kTheme.shapes;
    return -size.y / 2 + sh.margin + sh.buttonHeight / 2;
}

// The installer component sits on the popup's root and drives the widgets through the handles
// stored here: the release text, the bar, the percentage and both buttons. A widget left out of
// that list would be out of its reach.
void RegisterUpdatePopup(engine::Engine& engine) {
    engine.registerTemplate(kUpdatePopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sz = kTheme.sizes;
        const engine::Vec2 size{900, 760};
        auto [root, card, popup] = makePopupFrame(e, "UpdatePopup", "发现新版本", size);
        auto& install = root.addComponent<MountAPKInstall>();
        auto& text = makeText(card, "UpdateContent", "", {0, 60}, {size.x - 2 * 64, 320}, sz.body,
                              ui::TextAnchor::UpperLeft);
        install.updateContent = text.gameObject().handle();
        auto& slider = makeProgressBar(card, "UpdateSlider", {0, -150}, {700, 32});
        // The bar runs from 0 to 100, so its value is a percentage like the one in the label
        // below: 45 fills 45 % of it.
        slider.minValue = 0;
        slider.maxValue = 100;
        install.updateSlider = slider.handle<ui::Slider>();
        install.progressText = makeText(card, "ProgressText", "0%", {0, -215}, {400, 70}, sz.body,
                                        ui::TextAnchor::MiddleCenter, kTheme.palette.primary)
                                   .gameObject()
                                   .handle();
        const float y = ButtonRowY(size);
        const float dx = (kButtonWidth + kTheme.shapes.spacing) / 2;
        auto& skip = makeButton(card, "NotUpdateButton", "暂不更新", {-dx, y}, {kButtonWidth, 128},
                                ButtonStyle::Secondary);
        auto& update = makeButton(card, "UpdateButton", "立即更新", {dx, y}, {kButtonWidth, 128});
        // Skipping also closes the popup.
        BindTo(skip, install, &MountAPKInstall::notUpdateClick);
        // A second listener on the same button, so a click on it runs both handlers.
        BindTo(skip, popup, &Popup::noCloseCallBack);
        BindTo(update, install, &MountAPKInstall::installApkClick);
        install.notUpdateButton = skip.gameObject().handle();
        install.updateButton = update.gameObject().handle();
        root.setActive(false);
        return root;
    });
}

// The message button pulses while "Is New Message" is set.
void AddMessageAnimator(engine::GameObject& button) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller
        ->addState("Idle", engine::AnimationClip{1, true,
                                                 [](engine::GameObject& o, float t) {
                                                     // The flag is read inside the clip each time it is
                                                     // sampled, so a single state covers both pulsing and
                                                     // rest and no transition is needed. Without an
                                                     // animator or with the flag off the scale is 1,
                                                     // which also undoes a pulse that was cut short.
                                                     auto* a = o.getComponent<engine::Animator>();
                                                     const bool on =
                                                         a && a->getBool("Is New Message");
                                                     // As t goes from 0 to 1 the sine makes one full
                                                     // wave, so the loop joins without a jump. The scale
                                                     // is 1.06 at t = 0.25 and 0.94 at t = 0.75.
                                                     const float s =
                                                         on ? 1 + 0.06f * std::sin(t * 6.2832f) : 1;
                                                     o.transform().setLocalScale({s, s, 1});
                                                 }})
        .setDefault("Idle");
    button.addComponent<engine::Animator>().setController(controller);
}

// Of the widgets made here the avatar and the name belong to the panel, while the message and
// profile buttons hang from the canvas itself. BuildTutorial relies on that when it looks up
// "Profile Button" there.
void BuildUserPanel(engine::Transform& canvas, HomeView& view, HomeSceneController& home) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& panel =
        makePanel(canvas, "UserPanel", {0, 640}, {984, 260}, p.surface, kTheme.shapes.panelRadius);
    panel.raycastTarget = false;
    auto& t = panel.transform();
    auto& avatar = makePanel(t, "Avatar", {-380, 0}, {150, 150}, p.secondary, 75);
    avatar.raycastTarget = false;
    view.avatar = avatar.gameObject().handle();
    auto& name = makeText(t, "Name Text", "未登录", {-70, 30}, {430, 80}, sz.heading,
                          ui::TextAnchor::MiddleLeft);
    // A nickname is shown as typed, tags and all.
    name.richText = false;
    view.nameText = name.gameObject().handle();

    auto& message = makeButton(canvas, "Message Button", "消息", {420, 860}, {150, 100},
                               ButtonStyle::Secondary);
    message.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    // The button has two effects: it tells the scene controller about the click, and OpensPopup
    // ties it to the chat.
    BindTo(message, home, &HomeSceneController::MessageButtionClick);
    OpensPopup(message, homepopups::kChat);
    auto& profile = makeButton(canvas, "Profile Button", "我的", {-420, 860}, {150, 100},
                               ButtonStyle::Secondary);
    profile.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    OpensPopup(profile, homepopups::kProfile);
    AddMessageAnimator(message.gameObject());
    // The animator has to be added before this line, because its handle is taken from the button
    // here.
    view.messageButtonAnimator =
        message.gameObject().getComponent<engine::Animator>()->handle<engine::Animator>();
    // As a child of the button the badge pulses with it, and with raycasts off a tap on it still
    // reaches the button.
    auto& badge = makePanel(message.transform(), "Badge", {66, 40}, {54, 54}, p.danger, 27);
    badge.raycastTarget = false;
    view.messageButtonCountText =
        makeText(badge.transform(), "Count Text", "", {0, 0}, {54, 54}, sz.caption - 6,
                 ui::TextAnchor::MiddleCenter, p.onPrimary)
            .gameObject()
            .handle();
    // What is hidden is the badge, the parent of the text whose handle the view holds. Showing the
    // count therefore takes more than setting that text.
    badge.gameObject().setActive(false);
}

// The sign-in buttons stand at the right of the user panel; the home start hides the Apple
// one and moves the WeChat one to the middle of their row.
void BuildLogin(engine::Engine& e, engine::Transform& canvas, HomeView& view) {
    const auto& p = kTheme.palette;
    auto& login = e.create("Login Button", &canvas);
    // The group is centred at 300, so its buttons start at x = 100 and 500. Once the WeChat button
    // is moved to the middle it covers 150 to 450, inside the user panel's right edge at 492.
    login.transform().setAnchoredPosition({300, 640});
    login.transform().setSizeDelta({340, 128});
    auto& widget = login.addComponent<LoingWx>();
    login.addComponent<PopupOpener>().popupMatrice = kMessagePopup;
    auto& wx = makeButton(login.transform(), "Wx Login Button", "微信登录", {-200, 0}, {300, 110});
    // Both sign-in buttons call the same component on the group, whose own opener names the
    // message popup.
    BindTo(wx, widget, &LoingWx::wxUserInfoClick);
    // Under the name, on the button (at its place in the middle of the row), so that it goes
    // with the button once someone is signed in.
    makeText(wx.transform(), "HintText", "登录后练习记录会同步到账号", {-370, -40}, {430, 56},
             kTheme.sizes.caption, ui::TextAnchor::MiddleLeft, p.mutedText);
    auto& apple = makeButton(login.transform(), "Apple Login Button", "Apple 登录", {200, 0},
                             {300, 110}, ButtonStyle::Secondary);
    BindTo(apple, widget, &LoingWx::appleUserInfoClick);

    auto& line = e.create("User Agreement", &canvas);
    line.transform().setAnchoredPosition({0, 470});
    line.transform().setSizeDelta({984, 70});
    // The view holds the whole line, so the toggle and its text can be shown or hidden in one
    // step.
    view.userAgreementText = line.handle();
    // A square box: a primary frame around a white inside, with a primary mark when on.
    auto& box = makePanel(line.transform(), "Agree Toggle", {-410, 0}, {52, 52}, p.primary, 10);
    // The inside is 42 in a box of 52, which leaves a frame 5 wide, and the mark of 28 leaves 7 of
    // white around it. Both ignore raycasts so that taps land on the box, which carries the
    // Toggle.
    makePanel(box.transform(), "Inside", {0, 0}, {42, 42}, p.surface, 7).raycastTarget = false;
    auto& check = makePanel(box.transform(), "Checkmark", {0, 0}, {28, 28}, p.primary, 5);
    check.raycastTarget = false;
    auto& toggle = box.gameObject().addComponent<ui::Toggle>();
    // The toggle shows its state through this object alone; frame and inside stay as they are.
    toggle.graphic = &check.gameObject();
    view.agreeToggle = toggle.handle<ui::Toggle>();
    makeText(line.transform(), "AgreementText", "我已阅读并同意《用户协议》和《隐私政策》", {40, 0},
             {840, 64}, kTheme.sizes.caption, ui::TextAnchor::MiddleLeft, p.mutedText);
}

// A padlock of two rounded shapes: the shackle (a ring cut by the card's colour) and the body.
engine::GameObject& MakeLock(engine::Transform& parent, engine::Vec2 centre) {
    const auto& p = kTheme.palette;
    // The transparent panel only groups the shapes, so one handle switches the whole padlock.
    // Raycasts are off on it and on its parts, which lets a tap on the lock reach the card.
    auto& lock = makePanel(parent, "Lock", centre, {60, 70}, {0, 0, 0, 0}, 0);
    lock.raycastTarget = false;
    auto& t = lock.transform();
    // The order matters: the hole must cover the shackle, and the body must cover the lower ends
    // of both. The hole leaves the ring 8 thick at the sides and 6 at the top, and it blends in
    // only on a card of the surface colour.
    makePanel(t, "Shackle", {0, 14}, {38, 44}, p.mutedText, 19).raycastTarget = false;
    makePanel(t, "ShackleHole", {0, 12}, {22, 36}, p.surface, 11).raycastTarget = false;
    makePanel(t, "Body", {0, -14}, {52, 38}, p.mutedText, 8).raycastTarget = false;
    return lock.gameObject();
}

void BuildModes(engine::Transform& canvas) {
    const auto& p = kTheme.palette;
    const engine::Vec2 size{470, 330};
    for (int i = 0; i < 6; ++i) {
        // Even indexes go left, odd ones right, and i / 2 is the row. For i = 3 the centre is
        // (253, 210 - 350 = -140). Cards of 470 by 330 then lie 36 apart across and 20 apart down.
        const Mode& mode = kModes[i];
        const engine::Vec2 centre{i % 2 == 0 ? -253.f : 253.f,
                                  210 - static_cast<float>(i / 2) * 350};
        auto& card = makePanel(canvas, std::string(mode.scene) + "Button", centre, size, p.surface,
                               kTheme.shapes.panelRadius);
        auto& button = card.gameObject().addComponent<ui::Button>();
        makePanel(card.transform(), "Accent", {-size.x / 2 + 44, 40}, {16, 90}, p.primary, 8)
            .raycastTarget = false;
        makeText(card.transform(), "Text", mode.title, {10, 40}, {size.x - 120, 90},
                 kTheme.sizes.heading, ui::TextAnchor::MiddleLeft, p.onSecondary);
        makeText(card.transform(), "Caption", mode.caption, {10, -50}, {size.x - 120, 60},
                 kTheme.sizes.caption, ui::TextAnchor::MiddleLeft, p.mutedText);
        // The opener holds the target scene, but the click is bound to the mode button component
        // on the same object. Opening a mode thus passes through the component that also holds the
        // lock icon.
        auto& opener = card.gameObject().addComponent<SceneOpener>();
        opener.scene = mode.scene;
        auto& entry = card.gameObject().addComponent<HomeModeButton>();
        entry.lockIcon = MakeLock(card.transform(), {size.x / 2 - 60, size.y / 2 - 60}).handle();
        BindTo(button, entry, &HomeModeButton::OnClick);
    }
}

void BuildRankingButtons(engine::Transform& canvas) {
    const engine::Vec2 size{470, 96};
    OpensPopup(
        makeButton(canvas, "RankingButton", "高手榜", {-253, -712}, size, ButtonStyle::Secondary),
        kRankingPopup);
    OpensPopup(
        makeButton(canvas, "HwRankingButton", "肝帝榜", {253, -712}, size, ButtonStyle::Secondary),
        kHwRankingPopup);
}

void BuildToast(engine::Transform& canvas, HomeView& view) {
    // A radius of half the height gives the toast fully round ends.
    auto& toast = makePanel(canvas, "MessageToast", {0, -760}, {420, 110},
                            engine::Color::rgb(0x1E2A3A, 0.85f), 55);
    toast.raycastTarget = false;
    auto& controller = toast.gameObject().addComponent<MessageToastController>();
    controller.toastText =
        makeText(toast.transform(), "ToastText", "", {0, 0}, {400, 100}, kTheme.sizes.body,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.onPrimary)
            .gameObject()
            .handle();
    // The view gets the controller and not the game object, though the object it sits on starts
    // inactive.
    view.messageToast = controller.handle<MessageToastController>();
    toast.gameObject().setActive(false);
}

void BuildExitQuestion(engine::Engine& e, engine::Transform& canvas, HomeView& view,
                       HomeSceneController& home) {
    // This question is part of the canvas and not a template: it is made once, kept hidden and
    // shown again through the view's handle. The dim image fills the canvas behind the card.
    auto& question = e.create("ExitConfirmPopup", &canvas);
    question.transform().fillParent();
    auto& dim = question.addComponent<ui::Image>();
    dim.color = engine::Color::rgb(0x0A0A0A, 0.6f);
    const engine::Vec2 size{860, 480};
    auto& card = PopupCard(question, "提示", size);
    makeText(card, "ContentText", "确定要退出吗？", {0, 30}, {700, 120}, kTheme.sizes.body);
    const float y = ButtonRowY(size);
    const float dx = (kButtonWidth + kTheme.shapes.spacing) / 2;
    BindTo(
        makeButton(card, "NoButton", "取消", {-dx, y}, {kButtonWidth, 128}, ButtonStyle::Secondary),
        home, &HomeSceneController::CancelExit);
    BindTo(makeButton(card, "YesButton", "退出", {dx, y}, {kButtonWidth, 128}), home,
           &HomeSceneController::EnterExit);
    view.exitConfirmPopup = question.handle();
    question.setActive(false);
}

// The guide through the home scene, on a button beside the modes' caption: the name, the
// sign-in row and the profile.
void BuildTutorial(engine::Transform& canvas) {
    // Both lookups need the objects BuildLogin and BuildUserPanel have put directly on the canvas,
    // under exactly these names. Renaming one there breaks the guide here.
    MarkTutorialTarget(canvas.find("User Agreement")->gameObject(), "White Background");
    MarkTutorialTarget(canvas.find("Profile Button")->gameObject(), "Info Button");
    auto& guide = makeButton(canvas, "TutorialButton", "新手引导", {370, 418}, {220, 72},
                             ButtonStyle::Secondary);
    guide.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = kTheme.sizes.caption;
    // The overlay is made while this call's arguments are evaluated, and the button starts the
    // tutorial on the controller it returns.
    BindTo(guide, MakeTutorialOverlay(canvas), &TutorialInfoController::TestTutorial);
}

}  // namespace

// Templates are registered before the canvas exists, so the keys handed out below already have
// builders behind them.
void buildHome(engine::Engine& engine) {
    registerMessagePopup(engine, kMessagePopup);
    RegisterUpdatePopup(engine);
    homepopups::Register(engine, kMessagePopup);
    registerRankingPopups(engine);
    const auto& p = kTheme.palette;
    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::Portrait);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    auto& view = canvasObject.addComponent<HomeView>();
    auto& opener = canvasObject.addComponent<PopupOpener>();
    // The canvas opener pairs the update popup with the questionnaire as its confirm template;
    // messages use other openers.
    opener.popupMatrice = kUpdatePopup;
    opener.confirmMatrice = homepopups::kQuestionnaire;
    // At this point the view's handles are still unset, as the build functions below fill them.
    // Code that runs while the controller is being added cannot count on them yet.
    auto& home = canvasObject.addComponent<HomeSceneController>();

    makeText(canvas, "TitleText", "识谱练习", {0, 860}, {900, 110}, kTheme.sizes.title);
    BuildUserPanel(canvas, view, home);
    BuildLogin(engine, canvas, view);
    makeText(canvas, "ModesCaption", "练习模式", {-250, 400}, {470, 70}, kTheme.sizes.body,
             ui::TextAnchor::MiddleLeft, p.mutedText);
    BuildModes(canvas);
    view.versionScenob = makeText(canvas, "VersionText", "", {0, -900}, {600, 60},
                                  kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText)
                             .gameObject()
                             .handle();
    // Beside the version: the share and sign-in service's privacy policy, in the browser.
    auto& privacy = makeButton(canvas, "PrivacyButton", "分享登录隐私政策", {345, -900}, {330, 64},
                               ButtonStyle::Secondary);
    privacy.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = kTheme.sizes.caption;
    // The component is added to the button's own object, so the handler lives exactly as long as
    // the button does.
    BindTo(privacy, privacy.gameObject().addComponent<PrivacyStatement>(),
           &PrivacyStatement::sharoHrefClick);
    BuildRankingButtons(canvas);
    homepopups::BuildNoticeStrip(canvas);
    BuildToast(canvas, view);
    BuildTutorial(canvas);
    // Built last, so it comes after the other children of the canvas, the toast and the tutorial
    // overlay among them, and can lie over them.
    BuildExitQuestion(engine, canvas, view, home);
}

}  // namespace app
