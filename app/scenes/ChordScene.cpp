/*
 * Builds the chord practice screen by code: it first registers popups, option buttons and other
 * templates by name, then makes the canvas and puts a ChordController on it. Three builders lay
 * out the staff area, top bar and lower controls, and store handles to what they make in the
 * controller's fields. Clicks travel back through bindings that hold a handle to the same
 * controller. The order in buildChord matters, because later steps read names and handles set by
 * earlier ones.
 */
#include "app/scenes/ChordScene.h"

#include <memory>
#include <string>
#include <tuple>

#include "Chord/ChordController.h"
#include "Chord/SelectOptionController.h"
#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/scenes/PracticeSceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/LevelUpPopupChordController.h"
#include "score/ScoreComboController.h"
#include "score/ScoreTemplates.h"
#include "shell/SettingsChordScenePopup.h"

namespace app {

namespace {

// Each template name is written once here and used both to register the template and to refer to
// it, so the two sides cannot drift apart.
constexpr const char* kResultPopup = "Popups/LevelUpPopupChord";
constexpr const char* kMessagePopup = "Popups/ChordMessage";
constexpr const char* kFightLine = "Matrices/FightLine";
constexpr const char* kSettingsPopup = "Popups/SettingsChordScenePopup";
constexpr const char* kOption = "Matrices/ChordOption";
constexpr const char* kOptionPink = "Matrices/ChordOptionPink";
constexpr float kWidth = 1920;
constexpr engine::Vec2 kOptionSize{170, 104};

// A chord-name button: pressed, it shrinks a little until it is let go.
void RegisterOption(engine::Engine& engine, const char* name, bool pink) {
    // The flag is captured by value, so the builder keeps no reference to a parameter that is gone
    // once RegisterOption returns. One function thus serves two templates that differ only in
    // their colors.
    engine.registerTemplate(name, [pink](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        auto& root = e.create("ChordOption");
        auto& image = root.addComponent<ui::Image>();
        image.color = pink ? p.accent : p.secondary;
        image.cornerRadius = kTheme.shapes.cornerRadius;
        root.transform().setSizeDelta(kOptionSize);
        auto& text = makeText(root.transform(), "Text", "", {0, 0}, kOptionSize, kTheme.sizes.body,
                              ui::TextAnchor::MiddleCenter, pink ? p.onPrimary : p.onSecondary);
        // The label is as large as the button's face, so it must not take the presses meant for
        // the image beneath it.
        text.raycastTarget = false;
        // A clip of zero length that ignores its time: it sets one scale and has nothing to play
        // out. The value is captured by copy because the clip is used after this call has ended.
        const auto scale = [](float v) {
            return engine::AnimationClip{0, false, [v](engine::GameObject& o, float) {
                                             o.transform().setLocalScale({v, v, 1});
                                         }};
        };
        auto controller = std::make_shared<engine::AnimatorController>();
        // The two triggers switch between full size and 0.92 of it. A 170 by 104 button shrinks to
        // about 156 by 96 while held, and as only the scale changes, its size delta and its place
        // in a row stay as they are.
        controller->addState("Up", scale(1))
            .addState("Down", scale(0.92f))
            .addTransition("", "ButtonDown", "Down")
            .addTransition("", "ButtonUp", "Up")
            .setDefault("Up");
        root.addComponent<engine::Animator>().setController(controller);
        root.setActive(false);
        return root;
    });
}

void RegisterResultPopup(engine::Engine& engine) {
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        auto& root = e.create("LevelUpPopupChord");
        auto& popup = root.addComponent<LevelUpPopupChordController>();
        auto& card = makeResultPopupFrame(root, popup, {900, 760});
        // Makes one caption and number pair and returns the handle of the number's object. The
        // caption sits 50 above the number: for the point (-200, -130) it goes to (-200, -80). The
        // columns at -200 and 200 are 380 wide, which leaves a gap of 20 between them.
        const auto number = [&card](const std::string& name, const std::string& caption,
                                    engine::Vec2 at) {
            makeText(card, name + "Caption", caption, {at.x, at.y + 50}, {380, 50},
                     kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
            return makeText(card, name, "0", at, {380, 70}, kTheme.sizes.heading)
                .gameObject()
                .handle();
        };
        // The names and captions are fixed here; each number starts as "0" and is reached later
        // through the popup's field.
        popup.correctAmountText = number("CorrectAmountText", "测试正确率", {-200, 0});
        popup.timeAmountText = number("TimeAmountText", "练习时间", {200, 0});
        popup.comboAmountText = number("ComboAmountText", "最高连击", {-200, -130});
        popup.scoreAmountText = number("ScoreAmountText", "得分", {200, -130});
        return root;
    });
}

// The answer input (the chord names or a real piano) and the music and sound switches.
void RegisterSettingsPopup(engine::Engine& engine) {
    engine.registerTemplate(kSettingsPopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{940, 700};
        auto& root = e.create("SettingsChordScenePopup");
        auto& settings = root.addComponent<SettingsChordScenePopup>();
        // The confirm callback can run long after this builder returns, so it holds a handle, not
        // a reference. It looks the popup up at each press and does nothing when the popup is
        // gone.
        const engine::Ref<SettingsChordScenePopup> ref = settings.handle<SettingsChordScenePopup>();
        auto& card = SettingsCard(root, "设置", size, [ref] {
            if (auto* s = ref.get()) {
                s->confirmPopup();
            }
        });
        // The rows are placed from the card's center: 700 / 2 - 200 puts the answer input at 150,
        // and the switch rows start 130 lower, at 20.
        const float y = size.y / 2 - 200;
        RowCaption(card, "InputCaption", "答题方式", y);
        // Both radio toggles receive this one group, which makes them a single choice. The group's
        // own object only carries the component, so its size of 10 by 10 has no visual meaning.
        auto& group = makeChild(card, "Input", {0, y}, {10, 10}).addComponent<ui::ToggleGroup>();
        settings.radio1 =
            MakeToggle(card, "Radio1", "点和弦名", {40, y}, {240, 80}, group).gameObject().handle();
        settings.radio2 =
            MakeToggle(card, "Radio2", "真钢琴", {300, y}, {240, 80}, group).gameObject().handle();
        MakeSwitchRows(card, y - 130, settings.sliderMusic, settings.sliderSounds);
        root.setActive(false);
        return root;
    });
}

// Fills the controller's text, progress and star fields. It must run before the score combo is
// wired in buildChord, which copies scoreAmountText.
void BuildTopBar(engine::Transform& canvas, ChordController& c) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& t = makeTopBar(canvas);
    c.currentText =
        makeText(t, "CurrentText", "", {-745, 0}, {190, 70}, sz.caption + 4).handle<ui::Text>();
    makeText(t, "LevelCaption", "等级", {-600, 0}, {90, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    // The buttons are bound to a handle of the controller, shared by all the click bindings in
    // this bar.
    const engine::Ref<ChordController> ref = c.handle<ChordController>();
    ui::bindClick(makeButton(t, "LeftButton", "<", {-515, 0}, {70, 70}, ButtonStyle::Secondary),
                  ref, &ChordController::leftButton);
    auto& level = makeText(t, "LevelAmountText", "1", {-435, 0}, {90, 70}, sz.heading);
    c.levelAmountText = level.gameObject().handle();
    ui::bindClick(makeButton(t, "RightButton", ">", {-355, 0}, {70, 70}, ButtonStyle::Secondary),
                  ref, &ChordController::rightButton);
    c.statusText = makeText(t, "StatusText", "", {-195, 0}, {220, 70}, sz.body,
                            ui::TextAnchor::MiddleCenter, p.primary)
                       .handle<ui::Text>();
    // The practice time during the study phase, the score in the exam, in one place.
    for (const auto& [caption, name, text] : {std::tuple{"TimeText", "TimeAmountText", "时间"},
                                              std::tuple{"ScoreText", "ScoreAmountText", "得分"}}) {
        // In this loop "caption" is the label's object name and "text" the words shown. Both
        // passes use the same coordinates, so the two pairs lie on top of each other, and the
        // controller gets handles to each label and amount to switch between them.
        auto& label = makeText(t, caption, text, {-60, 0}, {90, 60}, sz.caption,
                               ui::TextAnchor::MiddleCenter, p.mutedText);
        auto& amount = makeText(t, name, "0", {35, 0}, {110, 70}, sz.body);
        // The caption is a plain character pointer, so it is turned into a string first; comparing
        // the pointers would compare addresses, not letters.
        if (std::string(caption) == "TimeText") {
            c.timeText = label.gameObject().handle();
            c.timeAmountText = amount.handle<ui::Text>();
        } else {
            c.scoreText = label.gameObject().handle();
            c.scoreAmountText = amount.handle<ui::Text>();
        }
    }

    // The progress bar: the study part fills to about half, the exam part beyond.
    const RunProgress progress = makeRunProgress(t, 300, 0.12f);
    c.progressBarColorAnimation = progress.bar;
    c.trainStar = progress.trainStar;
    c.examStar = progress.examStar;
    c.correctAmountText =
        makeText(t, "CorrectAmountText", "0%", {590, 0}, {130, 70}, sz.body).handle<ui::Text>();

    auto& tooltip =
        makeButton(t, "TooltipButton", "提示 开", {740, 0}, {170, 76}, ButtonStyle::Secondary);
    // Depends on makeButton naming its label child "Text". The result is used at once, so a change
    // of that name must be made here too, and for the settings button below.
    auto* tooltipLabel = tooltip.gameObject().find("Text")->getComponent<ui::Text>();
    tooltipLabel->fontSize = sz.caption;
    c.tooltipText = tooltipLabel->handle<ui::Text>();
    ui::bindClick(tooltip, ref, &ChordController::TooltipClick);
    auto& settings =
        makeButton(t, "SettingsButton", "设置", {890, 0}, {110, 76}, ButtonStyle::Secondary);
    settings.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    // The popup is found by name, so it must be the one registered by RegisterSettingsPopup.
    OpensPopup(settings, kSettingsPopup);
}

void BuildStaffArea(engine::Transform& canvas, ChordController& c) {
    const auto& p = kTheme.palette;
    auto& view = makeStaffView(canvas, "ChordView");
    // The caption of the chord names' row, moved to the end of the staff head. The names
    // stand 235 px above the treble staff's container, which lies 10 staff units above the
    // paragraph, itself 22 units below the top of this view (unit 26 px).
    constexpr float kTrebleContainer = -22 * 26 + 10 * 26;
    auto& caption = makeText(view.transform(), "SoLaNameText", "和弦", {0, 0}, {90, 40},
                             kTheme.sizes.caption - 6, ui::TextAnchor::LowerLeft, p.mutedText);
    // Both anchors sit at the view's top left corner and the pivot at the caption's lower left, so
    // the position below gives the caption's lower left corner measured from the view's top left.
    // Another anchor or pivot would change what that position means.
    caption.transform().setAnchors({0, 1}, {0, 1});
    caption.transform().setPivot({0, 0});
    // In numbers: -572 + 260 gives -312 for the container, and adding 235 puts the caption's lower
    // edge 77 px below the top of the view.
    caption.transform().setAnchoredPosition({0, kTrebleContainer + 235});
    // Shown with the staff it names a row of.
    caption.gameObject().setActive(false);
    c.soLaNameText = caption.gameObject().handle();

    c.sparqFirework3 = makeFirework(view.transform()).handle();

    // The name of a chord heard on the instrument, shown for a moment above the line.
    auto& name = makeText(view.transform(), "ChordName", "", {-300, 330}, {360, 90},
                          kTheme.sizes.title, ui::TextAnchor::MiddleCenter, p.accent);
    name.raycastTarget = false;
    auto controller = std::make_shared<engine::AnimatorController>();
    constexpr float kShown = 1.2f;
    controller
        ->addState("Hidden", engine::AnimationClip{0, false,
                                                   [](engine::GameObject& o, float) {
                                                       o.transform().setLocalScale({0, 0, 1});
                                                   }})
        .addState("Show",
                  engine::AnimationClip{kShown, false,
                                        [](engine::GameObject& o, float t) {
                                            // At exactly 1.2 the test already fails, so the last
                                            // sample of the clip hides the name and no frame is
                                            // left showing it.
                                            const float v = t < kShown ? 1.f : 0.f;
                                            o.transform().setLocalScale({v, v, 1});
                                        }},
                  "Hidden")
        .setDefault("Hidden");
    name.gameObject().addComponent<engine::Animator>().setController(controller);
    c.chordName = name.gameObject().handle();
}

void BuildControls(engine::Transform& canvas, ChordController& c) {
    const auto& p = kTheme.palette;
    const auto& sh = kTheme.shapes;
    const engine::Ref<ChordController> ref = c.handle<ChordController>();

    // A fully transparent strip that serves only as a container for the option buttons; it ignores
    // presses itself. At 130 high it leaves room around buttons of 104.
    auto& options = makePanel(canvas, "OptionPanel", {0, -350}, {kWidth - 200, 130},
                              engine::Color{1, 1, 1, 0}, 0);
    options.raycastTarget = false;
    auto& select = options.gameObject().addComponent<SelectOptionController>();
    // These names must match the templates registered through RegisterOption, since the select
    // controller is given names and no objects.
    select.optionObject = kOption;
    select.optionObjectPink = kOptionPink;
    c.optionPanel = options.gameObject().handle();

    auto& play = makeButton(canvas, "PlayButton", "开始练习", {0, -330}, {360, sh.buttonHeight});
    ui::bindClick(play, ref, &ChordController::StartButtonClick);
    // The play button overlaps the option row, so it starts switched off and the controller keeps
    // its handle to bring it up.
    play.gameObject().setActive(false);
    c.playButton1 = play.gameObject().handle();
    // Starts at a y of -2070, far below the other controls, and stays active, unlike the play
    // button. The controller's handle is the way to reach it.
    auto& exam =
        makeButton(canvas, "StartExamButton", "开始测试", {740, -2070}, {360, sh.buttonHeight});
    ui::bindClick(exam, ref, &ChordController::StartExamButtonClick);
    c.startExamButton = exam.gameObject().handle();

    // The 85% is part of the text and is not read from any rule, so the pass mark and this
    // sentence have to be changed together.
    auto& toast = makeText(
        canvas, "MessageToast", "认和弦：点出五线谱上和弦的名称，正确率达到85%即可参加测试",
        {0, -470}, {1500, 60}, kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText);
    c.messageToast = toast.gameObject().handle();

    // The panel is 150 high: the title covers 4 to 68 above its center and the number 6 down to
    // -74, so larger boxes for either would stick out. It lets presses through to what lies
    // behind.
    auto& panel =
        makePanel(canvas, "MessagePanel", {0, -137}, {760, 150}, p.surface, sh.panelRadius);
    panel.raycastTarget = false;
    c.titleText =
        makeText(panel.transform(), "TitleText", "", {0, 36}, {700, 64}, kTheme.sizes.heading)
            .handle<ui::Text>();
    c.countDownNumberText =
        makeText(panel.transform(), "CountDownNumberText", "", {0, -34}, {700, 80},
                 kTheme.sizes.title, ui::TextAnchor::MiddleCenter, p.accent)
            .handle<ui::Text>();
}

}  // namespace

// Registration comes first, because the canvas, option panel and settings button refer to the
// templates by name. The controller is then added before the three builders, which write into its
// fields.
void buildChord(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    registerFightLine(engine, kFightLine);
    RegisterResultPopup(engine);
    RegisterSettingsPopup(engine);
    registerMessagePopup(engine, kMessagePopup);
    registerPointerToast(engine);
    RegisterOption(engine, kOption, false);
    RegisterOption(engine, kOptionPink, true);
    registerKeys(engine);
    meetOnlyJudgeLine(engine);

    const PracticeCanvas parts = makeStaffCanvas(engine, kResultPopup, kMessagePopup);
    auto& canvasObject = parts.canvas;
    auto& canvas = canvasObject.transform();
    auto& controller = canvasObject.addComponent<ChordController>();
    controller.fightLineMatrice = kFightLine;
    // The last-level notice and the missing-microphone warning share the message popup.
    controller.showMessage = promptForMicrophone(parts);
    controller.showToast = pointerToastShower(engine, canvasObject);

    BuildStaffArea(canvas, controller);
    BuildTopBar(canvas, controller);
    BuildControls(canvas, controller);
    addRankingBox(canvas, moduleName::chord, {690, -260});
    // Exam answers roll up the run's score in the top bar.
    auto& combo = canvasObject.addComponent<ScoreComboController>();
    // Copies the handle as it is now, so this must stay after BuildTopBar; earlier, the field
    // would not yet point to the score text.
    combo.scoreText = controller.scoreAmountText;
    controller.keyBoard88 = makeHintKeyboard(canvas, kWidth).handle();
    makeHitEffect(engine);
}

}  // namespace app
