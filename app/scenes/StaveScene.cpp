#include "app/scenes/StaveScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Stave/StaveController.h"
#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/scenes/PracticeSceneParts.h"
#include "foundation/Manager/ColorSprite.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/FingeringController.h"
#include "score/KBInit88.h"
#include "score/LevelUpPopupStaveController.h"
#include "score/ScoreTemplates.h"
#include "score/UIKeyController.h"
#include "shell/MessageToastController.h"

namespace app {

namespace {

constexpr const char* kResultPopup = "Popups/LevelUpPopupStave";
constexpr const char* kMessagePopup = "Popups/StaveMessage";
constexpr const char* kFingeringPopup = "Popups/FingeringPopup";
constexpr const char* kToastText =
    "看谱弹奏：把五线谱上的音符弹到真钢琴上，正确率达到85%即可参加测试";
constexpr const char* kFightLine = "Matrices/FightLine";
constexpr float kWidth = 1920;
// Rows below the staff (whose judge line ends at y -150), above the hint keyboard, whose
// top edge stands at y -345 when it is shown.
constexpr float kRowHeight = 96;
constexpr float kPanelRowY = -205;
constexpr float kExamRowX = 580;
constexpr float kToastRowY = -300;
constexpr float kKeyboardHeight = 195;

void RegisterResultPopup(engine::Engine& engine) {
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        auto& root = e.create("LevelUpPopupStave");
        auto& popup = root.addComponent<LevelUpPopupStaveController>();
        auto& card = makeResultPopupFrame(root, popup, {900, 700});
        popup.SuccessText =
            makeResultNumber(card, "AccuracyCaption", "测试正确率", "SuccessText", "0%", -200);
        popup.StudyTimeText =
            makeResultNumber(card, "TimeCaption", "练习时间（秒）", "StudyTimeText", "0", 200);
        return root;
    });
}

// Keys of the fingering chart: white keys with a dark edge, black keys drawn by a sprite so
// that the scale's first key can show another.
void RegisterFingeringKeys(engine::Engine& engine) {
    for (const bool white : {true, false}) {
        const char* name = white ? "FingeringWhiteKey" : "FingeringBlackKey";
        engine.registerTemplate(name, [white, name](engine::Engine& e) -> engine::GameObject& {
            auto& key = e.create(name);
            key.transform().setPivot({0, 1});
            key.transform().setSizeDelta({150, white ? 400.f : 250.f});
            auto& image = key.addComponent<ui::Image>();
            image.sprite = MakeColorSprite(white ? KBInit88::kPlainWhite : KBInit88::kPlainBlack);
            image.raycastTarget = false;
            if (white) {
                auto& edge =
                    makePanel(key.transform(), "Edge", {0, 0}, {4, 0}, kTheme.palette.ink, 0);
                edge.transform().setAnchors({1, 0}, {1, 1});
                edge.transform().setSizeDelta({4, 0});
                edge.raycastTarget = false;
            }
            for (const char* label : {"StepShowText", "FingeringText"}) {
                auto& text = makeText(key.transform(), label, "", {0, 0}, {0, 90}, 64,
                                      ui::TextAnchor::MiddleCenter, kTheme.palette.ink);
                text.transform().setAnchors({0, 0}, {1, 0});
                text.transform().setPivot({0.5f, 0});
                text.transform().setSizeDelta({0, 90});
                text.transform().setAnchoredPosition({0, 20});
                text.style = ui::Text::Style::Bold;
                text.raycastTarget = false;
            }
            return key;
        });
    }
}

// The fingering chart: two octaves with the fingers of the key's major scale, for either hand.
void RegisterFingeringPopup(engine::Engine& engine) {
    RegisterFingeringKeys(engine);
    engine.registerTemplate(kFingeringPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const auto& p = kTheme.palette;
        const engine::Vec2 size{1640, 860};
        auto [root, card, popup] = makePopupFrame(e, "FingeringPopup", "指法", size);
        auto& chart = root.addComponent<FingeringController>();
        const float infoY = size.y / 2 - sh.margin - 130;
        chart.modeText = makeText(card, "ModeText", "", {-300, infoY}, {300, 60}, kTheme.sizes.body)
                             .handle<ui::Text>();
        chart.keyText = makeText(card, "KeyText", "", {0, infoY}, {200, 60}, kTheme.sizes.body)
                            .handle<ui::Text>();
        chart.handText = makeText(card, "HandText", "", {300, infoY}, {300, 60}, kTheme.sizes.body)
                             .handle<ui::Text>();
        // Two octaves of 150-unit keys, at 0.7 of their size.
        constexpr float kScale = 0.7f;
        const engine::Vec2 area{2110, 420};
        // The last black key reaches 55 units past the white keys.
        constexpr float kOverhang = 55;
        auto& back =
            makePanel(card, "KeyboardBack", {kOverhang * kScale / 2, -40},
                      {(area.x + kOverhang) * kScale + 24, area.y * kScale + 24}, p.ink, 8);
        back.raycastTarget = false;
        // The chart finds its keyboard area as a child of the popup itself.
        auto& keys = e.create(FingeringController::kKeyboardArea, &root.transform());
        keys.transform().setPivot({0, 1});
        keys.transform().setSizeDelta(area);
        keys.transform().setLocalScale({kScale, kScale, 1});
        keys.transform().setAnchoredPosition({-area.x * kScale / 2, -40 + area.y * kScale / 2});
        chart.keyWhiteSprite = MakeColorSprite(kTheme.palette.accent);
        chart.keyBlackSprite = MakeColorSprite(kTheme.palette.accent);
        const auto fingers = chart.handle<FingeringController>();
        const float w = 300;
        const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
        ui::bindClick(makeButton(card, "LeftHandButton", "左手", {-(w + sh.spacing), y},
                                 {w, sh.buttonHeight}, ButtonStyle::Secondary),
                      fingers, &FingeringController::ClickLeftHand);
        ui::bindClick(makeButton(card, "RightHandButton", "右手", {0, y}, {w, sh.buttonHeight},
                                 ButtonStyle::Secondary),
                      fingers, &FingeringController::ClickRightHand);
        ui::bindClick(
            makeButton(card, "CloseButton", "关闭", {w + sh.spacing, y}, {w, sh.buttonHeight}),
            popup.handle<Popup>(), &Popup::noCloseCallBack);
        root.setActive(false);
        return root;
    });
}

void BuildTopBar(engine::Transform& canvas, StaveController& c) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& t = makeTopBar(canvas);
    // The key opens the key picker.
    auto& key = makeButton(t, "KeyButton", "", {-745, 0}, {200, 84}, ButtonStyle::Secondary);
    buildKeyPicker(
        key,
        canvas.gameObject().engine().create("KeyPicker", &canvas).addComponent<UIKeyController>());
    makeText(t, "KeyCaption", "调号", {-790, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.onSecondary)
        .raycastTarget = false;
    auto& current = makeText(t, "CurrentText", "C", {-705, 0}, {90, 70}, sz.heading,
                             ui::TextAnchor::MiddleCenter, p.onSecondary);
    current.raycastTarget = false;
    c.currentText = current.handle<ui::Text>();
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
    const RunProgress progress = makeRunProgress(t, 280, 0.1f);
    c.progressBarColorAnimation = progress.bar;
    c.trainStar = progress.trainStar;
    c.examStar = progress.examStar;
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
    // Help is the fingering chart of the key.
    auto& help = makeButton(t, "HelpButton", "?", {880, 0}, {76, 76}, ButtonStyle::Secondary);
    auto& chart = help.gameObject().addComponent<PopupOpener>();
    chart.popupMatrice = kFingeringPopup;
    ui::bindClick(help, chart.handle<PopupOpener>(), &PopupOpener::OpenPopup);
    c.helpButton = help.gameObject().handle();
}

void BuildStaffArea(engine::Transform& canvas, StaveController& c) {
    const auto& p = kTheme.palette;
    auto& view = makeStaffView(canvas, "StaveView");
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
    c.sparqFirework3 = makeFirework(view.transform()).handle();
}

void BuildControls(engine::Transform& canvas, StaveController& c) {
    std::weak_ptr<StaveController> weak = c.handle<StaveController>();
    // Below the staff, from the top: the start button (or the message panel, or the exam
    // button on its right), then the toast, then the hint keyboard down to the bottom edge,
    // so that none of them covers another or the staff.
    auto& play = makeButton(canvas, "PlayButton", "开始练习", {0, kPanelRowY}, {360, kRowHeight});
    Bind(play, [weak] {
        if (auto s = weak.lock())
            s->StartButtonClick();
    });
    play.gameObject().setActive(false);
    c.playButton = play.gameObject().handle();
    // The controller slides the exam button to (333, -368) of its parent: the dock puts that
    // on the panel row, right of the panel.
    auto& dock = canvas.gameObject().engine().create("ExamButtonDock", &canvas);
    dock.transform().setSizeDelta({0, 0});
    dock.transform().setAnchoredPosition({kExamRowX - 333, kPanelRowY + 368});
    auto& exam = makeButton(dock.transform(), "StartExamButton", "开始测试", {333, -2000},
                            {360, kRowHeight});
    Bind(exam, [weak] {
        if (auto s = weak.lock())
            s->StartExamButtonClick();
    });
    c.startExamButton = exam.gameObject().handle();

    if (engine::GameObject* toast =
            canvas.gameObject().engine().instantiate(MessageToastController::kTemplate, &canvas)) {
        toast->setName("MessageToast");
        toast->transform().setSizeDelta({1400, 76});
        toast->transform().setAnchoredPosition({0, kToastRowY});
        auto* bubble = toast->getComponent<MessageToastController>();
        bubble->setToastText(kToastText);
        if (auto arrow = bubble->toastArrow.lock()) {
            arrow->setActive(false);
        }
        c.messageToast = toast->handle();
    }

    const MessagePanel panel =
        makeMessagePanel(canvas, {-250, kPanelRowY}, {900, kRowHeight}, {-110, 640}, {330, 200});
    c.titleText = panel.titleText;
    c.countDownNumberText = panel.countDownNumberText;
}

// The 88-key hint keyboard, kept out of sight below the screen until a note waits too long.
void BuildKeyboard(engine::Transform& canvas, StaveController& c) {
    auto& slide = makePanel(canvas, "KeyboardSlide", {0, -2000}, {kWidth, kKeyboardHeight},
                            kTheme.palette.ink, 0);
    // Slid to y -345 by its top edge, it fills the screen's bottom edge.
    slide.transform().setPivot({0.5f, 1});
    slide.raycastTarget = false;
    c.keyBoard88 = makeBoard88(slide.transform(), kWidth, kKeyboardHeight / 2 - 4).handle();
}

}  // namespace

void buildStave(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    registerFightLine(engine, kFightLine);
    RegisterResultPopup(engine);
    registerMessagePopup(engine, kMessagePopup);
    registerKeyButton(engine);
    RegisterFingeringPopup(engine);
    registerMessageToast(engine);
    registerKeys(engine, KeyNames::Bold);
    meetOnlyJudgeLine(engine);

    const PracticeCanvas parts = makeStaffCanvas(engine, kResultPopup, kMessagePopup);
    auto& canvasObject = parts.canvas;
    auto& canvas = canvasObject.transform();
    auto& controller = canvasObject.addComponent<StaveController>();
    controller.fightLineMatrice = kFightLine;
    // The last-level notice and the missing-microphone warning share the message popup.
    controller.showMessage = promptForMicrophone(parts);

    BuildStaffArea(canvas, controller);
    BuildTopBar(canvas, controller);
    BuildControls(canvas, controller);
    addRankingBox(canvas, moduleName::stave, {690, -445});
    BuildKeyboard(canvas, controller);
    makeHitEffect(engine);
}

}  // namespace app
