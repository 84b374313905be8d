/*
 * Builds the Song practice scene in one pass: buildSong first registers the templates the scene
 * needs, then makes the canvas and fills it area by area. SongView and SongController sit together
 * on the canvas object. The Build functions create the widgets and store handles to them in the
 * view's fields, while button clicks go to the controller's methods. Templates come before the
 * widgets because the toast is instantiated during the build. The tutorial marks come near the end
 * because they look up finished widgets by name.
 */
#include "app/scenes/SongScene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Song/MeasureNumberBoxController.h"
#include "Song/SongController.h"
#include "Song/SongView.h"
#include "app/ListPopups.h"
#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/TutorialOverlay.h"
#include "app/Widgets.h"
#include "app/scenes/PracticeSceneParts.h"
#include "foundation/Manager/ColorSprite.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/SymbolView.h"
#include "score/LevelUpPopupSongController.h"
#include "score/ScoreTemplates.h"
#include "score/UIKeySongImpl.h"
#include "shell/MessageToastController.h"
#include "shell/PopupLayout.h"
#include "shell/Tutorial/TutorialInfoController.h"

namespace app {

namespace {

// The same two names register the popups and are passed to makeStaffCanvas, so both uses have to
// agree.
constexpr const char* kResultPopup = "Popups/LevelUpPopupSong";
constexpr const char* kMessagePopup = "Popups/SongMessage";
// The song list popup's template, registered with the list.
constexpr const char* kSongListPopup = "ItemsSongPopup";
constexpr float kWidth = 1920;
// The row below the staff (whose judge line ends at y -150), above the hint keyboard, whose
// top edge stands at y -345 when it is shown.
constexpr float kRowY = -215;
// Centred on kRowY, the row spans y -167 to -263, which leaves 17 units below the judge line's end
// and 82 above the hint keyboard.
constexpr float kRowHeight = 96;
constexpr float kToastRowY = -330;
// Centre of the combo box. At 180 wide it spans x 730 to 910, inside the right screen edge at 960.
constexpr float kComboX = 820;
constexpr int kAuditionSources = 8;
// The band of the staff area that the treble and the bass staff take.
constexpr float kStavesBandY = 200;
constexpr engine::Vec2 kStavesBand{1800, 420};

// The result: the song's name, stars at 60, 75 and 90 percent, the score and the time.
void RegisterResultPopup(engine::Engine& engine) {
    // The popup is built inactive, with placeholder zeros in both numbers. Its controller gets
    // handles to the stars and texts, so real values can be written without searching the card.
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{900, 640};
        auto [root, card, frame] = makePopupFrame(e, "LevelUpPopupSong", "", size);
        auto& popup = root.addComponent<LevelUpPopupSongController>();
        makeResultStars(card, popup, 100);
        popup.SuccessText =
            makeResultNumber(card, "ScoreCaption", "得分", "SuccessText", "0", -200);
        popup.StudyTimeText =
            makeResultNumber(card, "TimeCaption", "练习时间（秒）", "StudyTimeText", "0", 200);
        makeResultCloseButton(card, popup, size);
        root.setActive(false);
        return root;
    });
}

// The measure-number box: a tappable number with a trigger that meets the judge line.
void RegisterNumberBox(engine::Engine& engine) {
    // registerMeasureNumberBox supplies the root, image and number text; this callback adds what
    // makes the box work: layer, controller, collider and click.
    registerMeasureNumberBox(engine, [](engine::GameObject& root, ui::Image&, ui::Text& number) {
        const auto& p = kTheme.palette;
        // Measure 1 until the box starts and writes its own.
        number.text = "1";
        // The box shares the notes' layer, so it takes part in the same collision setup as they
        // do, and its collider below can meet the judge line.
        root.setLayer(SymbolView::kNoteLayer);
        auto& box = root.addComponent<MeasureNumberBoxController>();
        box.notCheckedImage = MakeColorSprite(p.secondary);
        box.checkedImage = MakeColorSprite(p.accent);
        root.addComponent<engine::BoxCollider2D>().size = kMeasureNumberBoxSize;
        auto& button = root.addComponent<ui::Button>();
        ui::bindClick(button, box.handle<MeasureNumberBoxController>(),
                      &MeasureNumberBoxController::SelectClickEvent);
    });
}

// Relies on the button having a child named "Text" that carries a ui::Text, as those from
// makeButton do here. Both lookups are dereferenced directly, so pass no other kind of button.
ui::Text& ButtonText(ui::Button& button) {
    return *button.gameObject().find("Text")->getComponent<ui::Text>();
}

// Fills the bar from left to right: song name, author, key, status and score. Every text that
// changes later is handed to the view as a handle; the score caption is fixed and is not kept.
void BuildTopBar(engine::Transform& canvas, SongView& view) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& t = makeTopBar(canvas);
    view.songNameText =
        makeText(t, "SongNameText", "", {-480, 0}, {700, 90}, 46, ui::TextAnchor::MiddleLeft)
            .handle<ui::Text>();
    view.authorNameText = makeText(t, "AuthorNameText", "", {60, 0}, {360, 90}, 40,
                                   ui::TextAnchor::MiddleLeft, p.mutedText)
                              .handle<ui::Text>();
    // The key opens the key picker.
    auto& key = makeButton(t, "KeyButton", "", {345, 0}, {170, 84}, ButtonStyle::Secondary);
    // The picker object hangs under the canvas and not under the bar. The button's own label stays
    // empty because CurrentText is drawn at the same position.
    buildKeyPicker(
        key,
        canvas.gameObject().engine().create("KeyPicker", &canvas).addComponent<UIKeySongImpl>());
    auto& current = makeText(t, "CurrentText", "C", {345, 0}, {150, 70}, sz.heading,
                             ui::TextAnchor::MiddleCenter, p.onSecondary);
    // The text covers the middle of the key button, so it must not catch taps, or they would not
    // reach the button beneath.
    current.raycastTarget = false;
    view.currentText = current.handle<ui::Text>();
    view.statusText = makeText(t, "StatusText", "", {560, 0}, {260, 100}, sz.caption,
                               ui::TextAnchor::MiddleCenter, p.primary)
                          .handle<ui::Text>();
    // Lets status strings carry markup tags. The lock succeeds because the text was created just
    // above and belongs to the bar.
    view.statusText.lock()->richText = true;
    makeText(t, "ScoreCaption", "得分", {740, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    view.scoreText =
        makeText(t, "ScoreText", "0000", {860, 0}, {160, 80}, sz.heading).handle<ui::Text>();
}

// Makes the staff view and the effects that play around it. The effects start hidden in different
// ways: the loop hint is inactive, while the score rise and the combo have scale 0. Code that
// shows them has to undo the matching state.
void BuildStaffArea(engine::Transform& canvas, SongView& view) {
    const auto& p = kTheme.palette;
    auto& staff = makeStaffView(canvas, "StaveView");
    view.parentObject = staff.handle();

    // The loop hint: a soft band over the staff at the judge line, pulsing while shown.
    auto& tip = makePanel(staff.transform(), "LoopTip", {0, 0}, {120, 560},
                          engine::Color{1, 1, 1, 50 / 255.f}, 20);
    // The accent colour comes from the sprite, and the panel's white tint at alpha 50/255 fades it
    // to about 20 percent opacity.
    tip.sprite = MakeColorSprite(p.accent);
    // The band lies over the staff, where the measure-number boxes are tapped, so it lets taps
    // through.
    tip.raycastTarget = false;
    tip.gameObject().setActive(false);
    view.loopTip = tip.gameObject().handle();

    view.firework = makeFirework(staff.transform()).handle();

    // The score increase flies from above the judge line to the score.
    auto& rise = makeChild(staff.transform(), "EffectsIncreaseScoreBox", {0, 200}, {200, 80});
    auto& star =
        makePanel(rise.transform(), "ScoreStar", {-70, 0}, {56, 56}, engine::Color{1, 1, 1, 1}, 0);
    star.sprite = YellowStar();
    star.raycastTarget = false;
    view.effectsIncreaseScoreBoxScoreStar = star.gameObject().handle();
    auto& plus = makeText(rise.transform(), "ScoreText", "", {30, 0}, {140, 70},
                          kTheme.sizes.heading, ui::TextAnchor::MiddleLeft, p.accent);
    // The text is hidden twice, by its own alpha of 0 and by the parent's scale of 0. Both have to
    // rise before it can be seen.
    plus.color.a = 0;
    view.effectsIncreaseScoreBoxScoreText = plus.handle<ui::Text>();
    rise.transform().setLocalScale({0, 0, 1});
    view.effectsIncreaseScoreBox = rise.handle();

    // The combo, at the right end of the row below the staff; hidden (scale 0) until three
    // right notes in a row.
    auto& combo = makePanel(canvas, "ComboBox", {kComboX, kRowY}, {180, kRowHeight}, p.surface,
                            kTheme.shapes.cornerRadius);
    combo.raycastTarget = false;
    view.comboValue = makeText(combo.transform(), "ComboValue", "", {-35, 0}, {110, kRowHeight},
                               kTheme.sizes.heading, ui::TextAnchor::MiddleCenter, p.accent)
                          .handle<ui::Text>();
    makeText(combo.transform(), "ComboCaption", "连击", {50, 0}, {80, 60}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    combo.transform().setLocalScale({0, 0, 1});
    view.comboBox = combo.gameObject().handle();
}

// Lays out the button row from a table, then adds the message panel, the toast and the audition's
// audio sources. To add a button, add a table entry; the row's width and start follow from the
// table.
void BuildControls(engine::Engine& e, engine::Transform& canvas, SongController& c,
                   SongView& view) {
    const auto& sh = kTheme.shapes;
    std::weak_ptr<SongController> weak = c.handle<SongController>();
    // Turns a controller method into a click handler. It holds only a weak handle, so a click
    // after the controller is gone does nothing.
    const auto call = [weak](void (SongController::*method)()) {
        return [weak, method] {
            if (auto s = weak.lock()) {
                (s.get()->*method)();
            }
        };
    };
    struct Control {
        const char* name;
        const char* label;
        float width;
        void (SongController::*method)();
        // View field that receives the label's handle, or null when the label never changes.
        std::weak_ptr<ui::Text>* text;
    };
    const Control controls[] = {
        {"PlayButton", "开始练习", 300, &SongController::StartButtonClick, nullptr},
        {"IntellectButton", SongController::kPerformanceModeText, 240,
         &SongController::IntellectSliderValueChanged, &view.intellectModeText},
        {"MetronomeButton", SongController::kMetronomeOffText, 220,
         &SongController::MetronomeBoxClick, &view.metronomeBoxText},
        {"AuditionButton", SongController::kAuditionIdleText, 220, &SongController::AuditionClick,
         &view.auditionPianoButtonText},
        {"SpeedButton", SongController::kNormalSpeedText, 180, &SongController::speedChange,
         &view.speedText},
        {"ShowItemSongButton", "选择乐曲", 240, &SongController::openSongItemPopup, nullptr},
    };
    // Starts one gap below zero because each button adds its width and a gap, while six buttons
    // have five gaps. The widths sum to 1400, so with spacing s the total is 1400 + 5s.
    float total = -sh.spacing;
    for (const Control& control : controls) {
        total += control.width + sh.spacing;
    }
    // Left of centre, so that the combo fits at the row's right end.
    float x = kComboX - 90 - sh.spacing - total;
    for (const Control& control : controls) {
        // Two entries have no text field, so the method comparison is what singles out the start
        // button.
        const bool play =
            control.text == nullptr && control.method == &SongController::StartButtonClick;
        auto& button = makeButton(canvas, control.name, control.label,
                                  {x + control.width / 2, kRowY}, {control.width, kRowHeight},
                                  play ? ButtonStyle::Primary : ButtonStyle::Secondary);
        x += control.width + sh.spacing;
        ButtonText(button).fontSize = kTheme.sizes.caption + 4;
        Bind(button, call(control.method));
        if (control.text != nullptr) {
            *control.text = ButtonText(button).handle<ui::Text>();
        }
        // The start button is built hidden; the view keeps its handle so that it can be shown
        // later.
        if (play) {
            button.gameObject().setActive(false);
            view.playButton = button.gameObject().handle();
        }
        if (std::string(control.name) == "ShowItemSongButton") {
            // The click is bound to the controller above. The opener only carries the template
            // name here and gets no click of its own.
            button.gameObject().addComponent<PopupOpener>().popupMatrice = kSongListPopup;
            view.showItemSongButton = button.gameObject().handle();
        }
    }

    // Shares the row with the buttons: at 1000 wide it spans x -500 to 500, across most of them.
    const MessagePanel panel =
        makeMessagePanel(canvas, {0, kRowY}, {1000, kRowHeight}, {-100, 760}, {400, 160});
    view.titleText = panel.titleText;
    view.countDownNumberText = panel.countDownNumberText;

    // Needs registerMessageToast to have run. If instantiate returns null, messageToast and
    // showToast stay unset.
    if (engine::GameObject* toast = e.instantiate(MessageToastController::kTemplate, &canvas)) {
        toast->setName("MessageToast");
        toast->transform().setAnchoredPosition({0, kToastRowY});
        toast->setActive(false);
        view.messageToast = toast->handle();
        std::weak_ptr<engine::GameObject> weakToast = toast->handle();
        // Captures the toast weakly, so a call after it is destroyed returns quietly, as does one
        // on an object without the controller. Size, text and arrow are set before activation, so
        // the old content is not shown.
        view.showToast = [weakToast](const std::string& text) {
            auto shown = weakToast.lock();
            auto* bubble = shown ? shown->getComponent<MessageToastController>() : nullptr;
            if (!bubble) {
                return;
            }
            shown->transform().setSizeDelta({640, 200});
            bubble->setToastText(text);
            if (auto arrow = bubble->toastArrow.lock()) {
                arrow->setActive(false);
            }
            shown->setActive(true);
        };
    }

    // All eight sources sit on this one object, and none starts by itself when the scene loads.
    auto& audition = e.create("AuditionPianoAudio", &canvas);
    for (int i = 0; i < kAuditionSources; ++i) {
        audition.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    }
}

// The steps of the tutorial point at the start, the staves with their measure numbers, the
// speed, the audition, the practice mode and the score.
void MarkTutorialTargets(engine::Transform& canvas) {
    // The paths repeat the names given when the widgets were built. Renaming a button or the score
    // text means changing its entry here too.
    const std::pair<const char*, const char*> targets[] = {{"Tutorial01", "PlayButton"},
                                                           {"Tutorial03", "SpeedButton"},
                                                           {"Tutorial04", "AuditionButton"},
                                                           {"Tutorial05", "IntellectButton"},
                                                           {"Tutorial06", "TopBar/ScoreText"}};
    for (const auto& [name, path] : targets) {
        MarkTutorialTarget(canvas.find(path)->gameObject(), name);
    }
    // The staff band has no widget of its own, so an empty child marks its area.
    makeChild(*canvas.find("StaveView"), "Tutorial02", {0, kStavesBandY}, kStavesBand);
}

}  // namespace

void buildSong(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    registerFightLine(engine, SongController::kFightLineMatrice);
    RegisterResultPopup(engine);
    RegisterNumberBox(engine);
    registerMessagePopup(engine, kMessagePopup);
    registerSongListPopup(engine);
    registerKeyButton(engine);
    registerMessageToast(engine);
    registerKeys(engine);
    meetOnlyJudgeLine(engine);

    const PracticeCanvas parts =
        makeStaffCanvas(engine, kResultPopup, kMessagePopup, "Audio/click");
    auto& canvasObject = parts.canvas;
    auto& canvas = canvasObject.transform();
    auto& view = canvasObject.addComponent<SongView>();
    view.canvas = canvasObject.handle();
    auto& controller = canvasObject.addComponent<SongController>();
    // The returned message function is not kept here, unlike in the Stave scene.
    promptForMicrophone(parts);

    BuildStaffArea(canvas, view);
    BuildTopBar(canvas, view);
    BuildControls(engine, canvas, controller, view);
    addRankingBox(canvas, moduleName::song, {690, -445});
    view.keyBoard88 = makeHintKeyboard(canvas, kWidth).handle();
    // Has to follow the three Build calls, which create every object it looks up.
    MarkTutorialTargets(canvas);
    controller.songTutorial =
        TutorialChain(MakeTutorialOverlay(canvas), &TutorialInfoController::SongTutorial);
}

}  // namespace app
