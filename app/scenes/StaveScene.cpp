#include "app/scenes/StaveScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Pitch/GetMultiPitchComponent.h"
#include "Stave/StaveController.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SceneOpener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/KBInit88.h"
#include "score/KeyboardLayout.h"
#include "score/LevelUpPopupStaveController.h"
#include "score/ScoreTemplates.h"

namespace app {

namespace {

constexpr const char* kResultPopup = "Popups/LevelUpPopupStave";
constexpr const char* kLastLevelPopup = "Popups/StaveLastLevel";
constexpr const char* kFightLine = "Matrices/FightLine";
constexpr const char* kHomeScene = "Home";
constexpr int kNoteLayer = 6;
constexpr int kLineLayer = 8;
constexpr float kWidth = 1920;
constexpr float kHeight = 1080;
constexpr float kTopBarHeight = 110;

void RegisterFightLine(engine::Engine& engine) {
    engine.registerTemplate(kFightLine, [](engine::Engine& e) -> engine::GameObject& {
        auto& line = e.create("FightLine");
        line.setLayer(kLineLayer);
        line.transform().setPivot({0.5f, 0});
        line.transform().setSizeDelta({6, 560});
        auto& image = line.addComponent<ui::Image>();
        image.color = engine::Color::rgb(0xF0913A, 0.85f);
        image.raycastTarget = false;
        auto& box = line.addComponent<engine::BoxCollider2D>();
        box.size = {10, 560};
        box.offset = {0, 280};
        return line;
    });
}

void RegisterResultPopup(engine::Engine& engine) {
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{900, 700};
        auto& root = e.create("LevelUpPopupStave");
        auto& card =
            *makePopup(root.transform(), "Window", "", {0, 0}, size).transform().find("Panel");
        root.addComponent<Popup>();
        AddPopupAnimator(root);
        auto& popup = root.addComponent<LevelUpPopupStaveController>();
        popup.headlineText = card.find("Title")->gameObject().handle();
        popup.starYellow = YellowStar();
        for (int i = 0; i < 3; ++i) {
            auto& star = makePanel(card, "Star" + std::to_string(i + 1),
                                   {(static_cast<float>(i) - 1) * 150, i == 1 ? 120.f : 100.f},
                                   {120, 120}, engine::Color{1, 1, 1, 1}, 0);
            star.sprite = GreyStar();
            star.raycastTarget = false;
            (i == 0   ? popup.star1
             : i == 1 ? popup.star2
                      : popup.star3) = star.gameObject().handle();
        }
        makeText(card, "AccuracyCaption", "测试正确率", {-200, -20}, {300, 60},
                 kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
        popup.SuccessText =
            makeText(card, "SuccessText", "0%", {-200, -80}, {300, 80}, kTheme.sizes.heading)
                .gameObject()
                .handle();
        makeText(card, "TimeCaption", "练习时间（秒）", {200, -20}, {300, 60}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
        popup.StudyTimeText =
            makeText(card, "StudyTimeText", "0", {200, -80}, {300, 80}, kTheme.sizes.heading)
                .gameObject()
                .handle();
        auto& notPass =
            makeText(card, "ExamNotPass", "未通过测试，再练习一下吧", {0, -150}, {700, 60},
                     kTheme.sizes.body, ui::TextAnchor::MiddleCenter, kTheme.palette.danger);
        notPass.gameObject().setActive(false);
        popup.ExamNotPass = notPass.gameObject().handle();
        const float w = 320;
        const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
        auto& close = makeButton(card, "CloseButton", "关闭", {-(w + sh.spacing) / 2, y},
                                 {w, sh.buttonHeight}, ButtonStyle::Secondary);
        auto& next = makeButton(card, "NextButton", "下一级", {(w + sh.spacing) / 2, y},
                                {w, sh.buttonHeight});
        popup.closeButton = close.gameObject().handle();
        popup.nextButton = next.gameObject().handle();
        popup.nextButtonText = next.gameObject().find("Text")->handle();
        const auto controller = popup.handle<LevelUpPopupStaveController>();
        ui::bindClick(close, controller, &LevelUpPopupStaveController::closeButtonClick);
        ui::bindClick(next, controller, &LevelUpPopupStaveController::nextButtonClick);
        auto& sound = e.create("WinOrFailSound", &root.transform());
        sound.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
        popup.winOrFailSound = sound.handle();
        if (auto* clips = platform::Services::current().clips)
            popup.audios = {clips->load("Audio/combo-50"), clips->load("Audio/single-miss")};
        root.setActive(false);
        return root;
    });
}

void RegisterLastLevelPopup(engine::Engine& engine) {
    engine.registerTemplate(kLastLevelPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{860, 480};
        auto& root = e.create("StaveLastLevel");
        auto& card =
            *makePopup(root.transform(), "Window", "提示", {0, 0}, size).transform().find("Panel");
        auto& popup = root.addComponent<Popup>();
        AddPopupAnimator(root);
        makeText(card, "Message", "当前已经是该调式最后等级了\n更多调式开发中...", {0, 20},
                 {size.x - 2 * sh.margin, 160}, kTheme.sizes.body);
        ui::bindClick(
            makeButton(card, "YesButton", "确定",
                       {0, -size.y / 2 + sh.margin + sh.buttonHeight / 2}, {320, sh.buttonHeight}),
            popup.handle<Popup>(), &Popup::yesCloseCallBack);
        root.setActive(false);
        return root;
    });
}

void BuildTopBar(engine::Transform& canvas, StaveController& c) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    const float y = kHeight / 2 - kTopBarHeight / 2;
    auto& bar = makePanel(canvas, "TopBar", {0, y}, {kWidth, kTopBarHeight}, p.surface, 0);
    bar.raycastTarget = false;
    auto& t = bar.transform();
    // Back, also on the back key, to the home scene.
    auto& back = makeButton(t, "BackButton", "‹", {-895, 0}, {76, 76}, ButtonStyle::Secondary);
    auto& opener = back.gameObject().addComponent<SceneOpener>();
    opener.scene = kHomeScene;
    opener.checkBackKey = true;
    std::weak_ptr<SceneOpener> weakOpener = opener.handle<SceneOpener>();
    Bind(back, [weakOpener] {
        if (auto o = weakOpener.lock())
            o->OpenScene();
    });
    makeText(t, "KeyCaption", "调号", {-790, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    c.currentText =
        makeText(t, "CurrentText", "C", {-705, 0}, {90, 70}, sz.heading).handle<ui::Text>();
    makeText(t, "LevelCaption", "等级", {-610, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    std::weak_ptr<StaveController> weak = c.handle<StaveController>();
    Bind(makeButton(t, "LeftButton", "<", {-530, 0}, {70, 70}, ButtonStyle::Secondary), [weak] {
        if (auto s = weak.lock())
            s->leftButton();
    });
    auto& level = makeText(t, "LevelAmountText", "1", {-460, 0}, {70, 70}, sz.heading);
    c.levelAmountText = level.gameObject().handle();
    Bind(makeButton(t, "RightButton", ">", {-390, 0}, {70, 70}, ButtonStyle::Secondary), [weak] {
        if (auto s = weak.lock())
            s->rightButton();
    });
    c.statusText = makeText(t, "StatusText", "", {-230, 0}, {220, 70}, sz.body,
                            ui::TextAnchor::MiddleCenter, p.primary)
                       .handle<ui::Text>();
    makeText(t, "TimeCaption", "时间", {-90, 0}, {90, 60}, sz.caption, ui::TextAnchor::MiddleCenter,
             p.mutedText);
    c.timeAmountText =
        makeText(t, "TimeAmountText", "0", {0, 0}, {100, 70}, sz.body).handle<ui::Text>();

    // The progress bar: the study part fills to 50 %, the exam part beyond.
    auto& track = makePanel(t, "ProgressTrack", {280, 0}, {380, 34}, p.secondary, 17);
    track.raycastTarget = false;
    auto& fill = makePanel(track.transform(), "ProgressBar", {0, 0}, {380, 34}, p.accent, 17);
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.1f;
    fill.raycastTarget = false;
    c.progressBarColorAnimation = fill.gameObject().handle();
    c.trainStar = MakeStarBadge(t, "TrainStar", {280, 0}, 54).handle();
    c.examStar = MakeStarBadge(t, "ExamStar", {470, 0}, 54).handle();
    c.scoreAmountText =
        makeText(t, "ScoreAmountText", "0%", {570, 0}, {130, 70}, sz.body).handle<ui::Text>();

    auto& tooltip =
        makeButton(t, "TooltipButton", "提示 开", {735, 0}, {170, 76}, ButtonStyle::Secondary);
    c.tooltipText = tooltip.gameObject().find("Text")->getComponent<ui::Text>()->handle<ui::Text>();
    tooltip.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    Bind(tooltip, [weak] {
        if (auto s = weak.lock())
            s->TooltipClick();
    });
    c.helpButton = makeButton(t, "HelpButton", "?", {880, 0}, {76, 76}, ButtonStyle::Secondary)
                       .gameObject()
                       .handle();
}

void BuildStaffArea(engine::Engine& e, engine::Transform& canvas, StaveController& c) {
    const auto& p = kTheme.palette;
    auto& view = e.create("StaveView", &canvas);
    view.transform().setAnchors({0, 0}, {1, 1});
    view.transform().setSizeDelta({0, -kTopBarHeight});
    view.transform().setAnchoredPosition({0, -kTopBarHeight / 2});
    // Row captions of the finger numbers and sol-fa names, moved to the end of the staff head.
    // The labels stand on rows 190 and 235 px above the treble staff's container, which lies
    // 10 staff units above the paragraph, itself 22 units below the top of this view (unit
    // 26 px); the captions stand on the same rows.
    constexpr float kTrebleContainer = -22 * 26 + 10 * 26;
    for (const auto& [name, text, row] :
         {std::tuple{"FingerText", "指法", 190.f}, std::tuple{"SoLaNameText", "唱名", 235.f}}) {
        auto& caption = makeText(view.transform(), name, text, {0, 0}, {90, 40},
                                 kTheme.sizes.caption - 6, ui::TextAnchor::LowerLeft, p.mutedText);
        caption.transform().setAnchors({0, 1}, {0, 1});
        caption.transform().setPivot({0, 0});
        caption.transform().setAnchoredPosition({0, kTrebleContainer + row});
        (std::string(name) == "FingerText" ? c.fingerText : c.soLaNameText) =
            caption.gameObject().handle();
    }
    auto& firework = e.create("SparqFirework3", &view.transform());
    auto& ps = firework.addComponent<engine::ParticleSystem>();
    ps.settings.color = p.accent;
    c.sparqFirework3 = firework.handle();
}

void BuildControls(engine::Transform& canvas, StaveController& c) {
    const auto& p = kTheme.palette;
    const auto& sh = kTheme.shapes;
    std::weak_ptr<StaveController> weak = c.handle<StaveController>();
    auto& play = makeButton(canvas, "PlayButton", "开始练习", {0, -330}, {360, sh.buttonHeight});
    Bind(play, [weak] {
        if (auto s = weak.lock())
            s->StartButtonClick();
    });
    play.gameObject().setActive(false);
    c.playButton = play.gameObject().handle();
    auto& exam =
        makeButton(canvas, "StartExamButton", "开始测试", {333, -2000}, {360, sh.buttonHeight});
    Bind(exam, [weak] {
        if (auto s = weak.lock())
            s->StartExamButtonClick();
    });
    c.startExamButton = exam.gameObject().handle();

    auto& toast = makeText(
        canvas, "MessageToast", "看谱弹奏：把五线谱上的音符弹到真钢琴上，正确率达到85%即可参加测试",
        {0, -470}, {1500, 60}, kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText);
    c.messageToast = toast.gameObject().handle();

    auto& panel =
        makePanel(canvas, "MessagePanel", {0, -100}, {760, 200}, p.surface, sh.panelRadius);
    panel.raycastTarget = false;
    c.titleText =
        makeText(panel.transform(), "TitleText", "", {0, 50}, {700, 70}, kTheme.sizes.heading)
            .handle<ui::Text>();
    c.countDownNumberText =
        makeText(panel.transform(), "CountDownNumberText", "", {0, -35}, {700, 100},
                 kTheme.sizes.title, ui::TextAnchor::MiddleCenter, p.accent)
            .handle<ui::Text>();
}

void RegisterKeys(engine::Engine& engine) {
    for (const bool white : {true, false}) {
        engine.registerTemplate(
            white ? "WhiteKey" : "BlackKey", [white](engine::Engine& e) -> engine::GameObject& {
                auto& key = e.create(white ? "WhiteKey" : "BlackKey");
                key.transform().setPivot({0, 1});
                key.transform().setSizeDelta(white ? engine::Vec2{40, 220} : engine::Vec2{26, 135});
                auto& image = key.addComponent<ui::Image>();
                image.color = white ? KBInit88::kPlainWhite : KBInit88::kPlainBlack;
                image.cornerRadius = 4;
                image.raycastTarget = false;
                if (white) {
                    auto& label =
                        makeText(key.transform(), "StepShowText", "", {0, -92}, {40, 24}, 16);
                    label.color = kTheme.palette.mutedText;
                }
                return key;
            });
    }
}

// The 88-key hint keyboard, kept out of sight below the screen until a note waits too long.
void BuildKeyboard(engine::Transform& canvas, StaveController& c) {
    auto& slide =
        makePanel(canvas, "KeyboardSlide", {0, -2000}, {kWidth, 270}, kTheme.palette.ink, 0);
    slide.raycastTarget = false;
    auto& board = slide.gameObject().engine().create("KeyBoard88", &slide.transform());
    board.transform().setPivot({0, 1});
    board.transform().setSizeDelta({KeyboardLayout::boardWidth88, 220});
    const float scale = (kWidth - 40) / KeyboardLayout::boardWidth88;
    board.transform().setLocalScale({scale, scale, 1});
    board.transform().setAnchoredPosition({-(kWidth - 40) / 2, 100});
    board.addComponent<KBInit88>();
    c.keyBoard88 = board.handle();
}

void BuildHitEffect(engine::Engine& e) {
    auto& effect = e.create(BaseNoteCollisionFlow::kHitEffect);
    effect.addComponent<engine::ParticleSystem>().settings.color = kTheme.palette.primary;
    effect.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    e.create("Sparq", &effect.transform()).addComponent<engine::ParticleSystem>();
}

}  // namespace

void buildStave(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    RegisterFightLine(engine);
    RegisterResultPopup(engine);
    RegisterLastLevelPopup(engine);
    RegisterKeys(engine);
    // Note heads meet only the judge line.
    engine.physics().resetLayerCollisions();
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer)
        engine.physics().setLayerCollision(kNoteLayer, layer, layer == kLineLayer);

    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::LandscapeLeft);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    auto& pitch = canvasObject.addComponent<GetMultiPitchComponent>();
    pitch.setEnabled(false);
    auto& opener = canvasObject.addComponent<PopupOpener>();
    opener.popupMatrice = kResultPopup;
    opener.confirmMatrice = kLastLevelPopup;
    canvasObject.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    auto& controller = canvasObject.addComponent<StaveController>();
    controller.fightLineMatrice = kFightLine;

    BuildStaffArea(engine, canvas, controller);
    BuildTopBar(canvas, controller);
    BuildControls(canvas, controller);
    BuildKeyboard(canvas, controller);
    BuildHitEffect(engine);
}

}  // namespace app
