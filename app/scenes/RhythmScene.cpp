/*
 * Builds the rhythm practice screen in code. buildRhythm first registers templates under string
 * names, then creates one canvas carrying the view and the controller, then calls the Build
 * functions that fill it with widgets. Those functions put handles to the widgets into RhythmView,
 * and tie buttons to RhythmController through weak references, so a late click cannot reach a dead
 * controller. Template names are the shared link: the constant given to registerTemplate is also
 * stored in the component field that refers to the template. Positions are measured from the
 * canvas centre, so x runs from -960 to 960 and y from -540 to 540.
 */
#include "app/scenes/RhythmScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Rhythm/LevelHistoryController.h"
#include "Rhythm/OptionBoxController.h"
#include "Rhythm/RhythmController.h"
#include "Rhythm/RhythmPad.h"
#include "Rhythm/RhythmView.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/TutorialOverlay.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SceneOpener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ScoreTemplates.h"
#include "shell/Tutorial/TutorialInfoController.h"

namespace app {

namespace {

constexpr const char* kHomeScene = "Home";
constexpr const char* kMessagePopup = "Popups/RhythmMessage";
constexpr const char* kHelpPopup = "Popups/RhythmHelp";
constexpr const char* kLevelListPopup = "Popups/RhythmLevelList";
constexpr const char* kLevelItem = "Matrices/RhythmLevelItem";
// RegisterMarker and RegisterLine take what follows the slash as the object's name, so
// "Matrices/RhythmPHit" yields an object called "RhythmPHit". Changing one of these strings
// changes both the lookup key and the object name.
constexpr const char* kPHit = "Matrices/RhythmPHit";
constexpr const char* kCHit = "Matrices/RhythmCHit";
constexpr const char* kRedCHit = "Matrices/RhythmRedCHit";
constexpr const char* kBarLine = "Matrices/RhythmBarLine";
constexpr const char* kMeasureLine = "Matrices/RhythmMeasureLine";
constexpr float kWidth = 1920;
constexpr float kHeight = 1080;
constexpr float kTopBarHeight = 110;
// The staff view starts below the tool row; the exercise hangs from its top.
constexpr float kStaveViewTop = 330;
// Centre height of the pads, shared by the countdown box and by the timeline when one hand plays.
// A pad 250 high centred here covers -455 to -205, clear of the canvas bottom at -540.
constexpr float kPadY = -330;
constexpr float kPadX = 640;
constexpr engine::Vec2 kPadSize{520, 250};
// The strip starts 100 in from the left edge of its box, leaving room for the hand's label, and
// 1600 of strip then leaves 140 free at the right of the 1840 wide box.
constexpr float kTimeLineWidth = 1600;
constexpr engine::Vec2 kTimeLineBoxSize{1840, 130};

// A colour and not a side: it fills the kCHit marker, while kRedCHit takes the palette's danger
// colour.
const engine::Color kRight = engine::Color::rgb(0x4CAF50);

// Turns a controller method without arguments into a button listener. The listener holds a weak
// reference and locks it on each call, so it neither keeps the controller alive nor calls it once
// it is gone; such a click does nothing.
template <class Method>
std::function<void()> Call(RhythmController& c, Method method) {
    engine::Ref<RhythmController> weak = c.handle<RhythmController>();
    return [weak, method] {
        if (auto s = weak.lock()) {
            (s.get()->*method)();
        }
    };
}

// A small round mark with a stem towards the strip it stands by (above it when not turned).
void RegisterMarker(engine::Engine& engine, const char* name, engine::Color color, bool stem) {
    // The factory runs later than this function and keeps name as a bare pointer, so callers must
    // pass a string that lives as long as the template does. The constants at the top meet that;
    // the c_str() of a temporary would not.
    engine.registerTemplate(name, [name, color, stem](engine::Engine& e) -> engine::GameObject& {
        // Cuts the folder off: in "Matrices/RhythmPHit" the slash is at index 8, so the name
        // starts at 9. Without a slash find returns npos, adding 1 wraps it to 0, and the whole
        // string is kept.
        auto& root = e.create(std::string(name).substr(std::string(name).find('/') + 1));
        root.transform().setSizeDelta({26, 26});
        auto& dot = root.addComponent<ui::Image>();
        dot.color = color;
        dot.cornerRadius = 13;
        dot.raycastTarget = false;
        if (stem) {
            // The stem is 26 high and centred 24 up, so it covers 11 to 37. The dot ends at 13,
            // and the overlap of 2 keeps a gap from showing between them.
            makePanel(root.transform(), "Stem", {0, 24}, {4, 26}, color, 0).raycastTarget = false;
        }
        return root;
    });
}

// The line is anchored to the middle of its parent's left edge, so its anchored x is a distance
// from where the parent begins. In the timelines that is the start of the strip, because BuildHand
// places the parents there.
void RegisterLine(engine::Engine& engine, const char* name, float width, float height,
                  engine::Color color) {
    // Everything is captured by value, since the parameters are gone by the time the factory runs.
    // For name that copies the pointer and not the characters, so it has to point at lasting text
    // here too.
    engine.registerTemplate(name, [=](engine::Engine& e) -> engine::GameObject& {
        auto& line = e.create(std::string(name).substr(std::string(name).find('/') + 1));
        line.transform().setAnchors({0, 0.5f}, {0, 0.5f});
        line.transform().setSizeDelta({width, height});
        auto& image = line.addComponent<ui::Image>();
        image.color = color;
        image.raycastTarget = false;
        return line;
    });
}

// The card of a popup that grows in when it opens.
engine::Transform& PopupCard(engine::GameObject& root, const std::string& title,
                             engine::Vec2 size) {
    AddPopupAnimator(root);
    // Content must go into the returned "Panel" child, not into the root or the window. The lookup
    // is dereferenced unchecked, so it relies on makePopup giving its card exactly this name.
    return *makePopup(root.transform(), "Window", title, {0, 0}, size).transform().find("Panel");
}

// Places the button by the card's lower edge: for a card 480 high that edge is at -240, and the
// centre lies one margin plus half a button height above it. The size passed must therefore be the
// one the card was made with.
void AddYesButton(engine::Transform& card, Popup& popup, engine::Vec2 size, const char* label) {
    engine::Ref<Popup> weak = popup.handle<Popup>();
    makeButton(card, "YesButton", label,
               {0, -size.y / 2 + kTheme.shapes.margin + kTheme.shapes.buttonHeight / 2},
               {320, kTheme.shapes.buttonHeight})
        .onClick.addListener([weak] {
            if (auto p = weak.lock()) {
                p->yesCloseCallBack();
            }
        });
}

// Registers the message popup, whose text is blank in the template, and the help popup, whose text
// is fixed. Both keep their text in a child named "Message" and close through the same kind of
// button.
void RegisterMessagePopups(engine::Engine& engine) {
    engine.registerTemplate(kMessagePopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{860, 480};
        auto& root = e.create("RhythmMessage");
        auto& card = PopupCard(root, "提示", size);
        auto& popup = root.addComponent<Popup>();
        makeText(card, "Message", "", {0, 20}, {size.x - 2 * kTheme.shapes.margin, 160},
                 kTheme.sizes.body);
        AddYesButton(card, popup, size, "确定");
        // The popup factories hand back an inactive root, unlike those of the markers and lines. A
        // popup therefore stays out of sight until something activates it.
        root.setActive(false);
        return root;
    });
    engine.registerTemplate(kHelpPopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{1100, 640};
        auto& root = e.create("RhythmHelp");
        auto& card = PopupCard(root, "节奏技巧", size);
        auto& popup = root.addComponent<Popup>();
        makeText(card, "Message",
                 "1. 先点“试听”，听一遍这段节奏。\n"
                 "2. 点“开 始”后跟着节拍默数“1、2、3、4”。\n"
                 "3. 四分音符一拍敲一下，八分音符一拍敲两下。\n"
                 "4. 休止符不要敲，心里照样数拍子。",
                 {0, 30}, {size.x - 2 * kTheme.shapes.margin, 330}, kTheme.sizes.body,
                 ui::TextAnchor::MiddleLeft);
        AddYesButton(card, popup, size, "知道了");
        root.setActive(false);
        return root;
    });
}

// One cell of the level list, 270 by 130, in two columns that just touch: the number, 70 wide at
// -95, ends at -60, where the name, 190 wide at 35, begins. The text children that vary per level
// start empty and are told apart by their object names.
void RegisterLevelItem(engine::Engine& engine) {
    engine.registerTemplate(kLevelItem, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        auto& root = e.create("LevelItem");
        root.transform().setSizeDelta({270, 130});
        auto& image = root.addComponent<ui::Image>();
        image.color = p.secondary;
        image.cornerRadius = kTheme.shapes.cornerRadius;
        root.addComponent<ui::Button>();
        auto& t = root.transform();
        makeText(t, "LevelNumber", "", {-95, 22}, {70, 70}, kTheme.sizes.heading,
                 ui::TextAnchor::MiddleCenter, p.accent);
        makeText(t, "LevelName", "", {35, 22}, {190, 60}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleLeft, p.text);
        makeText(t, "LevelLabel", "", {-95, -35}, {90, 44}, kTheme.sizes.caption - 6,
                 ui::TextAnchor::MiddleCenter, p.mutedText);
        // Caption and value hang under one parent, so switching RecordBox off hides the pair
        // together. Inside it the caption covers -95 to 5 and the value 5 to 95.
        auto& record = e.create("RecordBox", &t);
        record.transform().setAnchoredPosition({35, -35});
        record.transform().setSizeDelta({190, 50});
        makeText(record.transform(), "RecordLabel", "最高分", {-45, 0}, {100, 44},
                 kTheme.sizes.caption - 6, ui::TextAnchor::MiddleCenter, p.mutedText);
        makeText(record.transform(), "RecordData", "", {50, 0}, {90, 50}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, p.text);
        root.setActive(false);
        return root;
    });
}

// The popup in which LevelHistoryController gets its widgets: two boxes with their tabs, a tip,
// and the loading and failure texts. The boxes are created empty; the controller receives the name
// of the cell template through levelItem.
void RegisterLevelList(engine::Engine& engine) {
    engine.registerTemplate(kLevelListPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        const engine::Vec2 size{1600, 900};
        auto& root = e.create("RhythmLevelList");
        auto& card = PopupCard(root, "节奏等级", size);
        auto& popup = root.addComponent<Popup>();
        auto& levels = root.addComponent<LevelHistoryController>();
        levels.levelItem = kLevelItem;
        levels.LabelClickColor = kTheme.palette.primary;
        auto& group = root.addComponent<ui::ToggleGroup>();
        const engine::Vec2 boxSize{1500, 470};
        // Both boxes lie at the same spot, so they are meant to be seen one at a time. Each tab is
        // given its own box, and the tabs share one toggle group. The first pass builds the
        // one-hand pair with its tab at -120, the second the two-hand pair at 120.
        for (const bool right : {true, false}) {
            auto& box = e.create(right ? "RightHandBox" : "BothHandBox", &card);
            box.transform().setAnchoredPosition({0, -30});
            box.transform().setSizeDelta(boxSize);
            auto& tab = MakeTab(card, right ? "RightHandToggle" : "BothHandToggle",
                                right ? "单手" : "双手", {right ? -120.f : 120.f, 255}, group, box);
            (right ? levels.rightHandBox : levels.bothHandBox) = box.handle();
            (right ? levels.rightHandToggle : levels.bothHandToggle) = tab.handle<ui::Toggle>();
        }
        levels.tipsText =
            makeText(card, "TipsText", "登录后可以看到每一级的最高分", {0, -300}, {1200, 50},
                     kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText)
                .gameObject()
                .handle();
        // This text and "Loading" are both centred on the card, so showing them together would
        // print one over the other. The failure text starts hidden and the loading text visible,
        // which is the state the popup first opens in.
        auto& notFound =
            makeText(card, "Game404", "暂时拿不到等级列表，请稍后再试", {0, 0}, {1200, 80},
                     kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.danger);
        notFound.gameObject().setActive(false);
        levels.game404 = notFound.gameObject().handle();
        levels.loading = makeText(card, "Loading", "加载中...", {0, 0}, {600, 80},
                                  kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.mutedText)
                             .gameObject()
                             .handle();
        engine::Ref<Popup> weak = popup.handle<Popup>();
        makeButton(card, "CloseButton", "关闭", {0, -size.y / 2 + 90}, {320, 110},
                   ButtonStyle::Secondary)
            .onClick.addListener([weak] {
                if (auto pp = weak.lock()) {
                    // Leaves through the popup's no path, where AddYesButton uses the yes path, so
                    // closing the list does not count as a confirmation.
                    pp->noCloseCallBack();
                }
            });
        root.setActive(false);
        return root;
    });
}

// Fills the bar from left to right and stores in the view the widgets that change later. Children
// are placed from the bar's own centre, and as the bar is as wide as the canvas, their x values
// are canvas values too.
void BuildTopBar(engine::Transform& canvas, RhythmController& c, RhythmView& v) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& bar = makePanel(canvas, "TopBar", {0, kHeight / 2 - kTopBarHeight / 2},
                          {kWidth, kTopBarHeight}, p.surface, 0);
    bar.raycastTarget = false;
    auto& t = bar.transform();
    auto& back = makeButton(t, "BackButton", "‹", {-895, 0}, {76, 76}, ButtonStyle::Secondary);
    auto& opener = back.gameObject().addComponent<SceneOpener>();
    opener.scene = kHomeScene;
    opener.checkBackKey = true;
    // The button's listener refers to a component on the button's own object. A strong reference
    // would make the object hold itself through its listener, so the listener keeps a weak one and
    // locks it per click.
    engine::Ref<SceneOpener> weakOpener = opener.handle<SceneOpener>();
    Bind(back, [weakOpener] {
        if (auto o = weakOpener.lock()) {
            o->OpenScene();
        }
    });
    makeText(t, "LevelCaption", "等级", {-790, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    Bind(makeButton(t, "LeftButton", "<", {-705, 0}, {70, 70}, ButtonStyle::Secondary),
         Call(c, &RhythmController::leftButton));
    v.levelAmountText =
        makeText(t, "LevelAmountText", "1", {-635, 0}, {70, 70}, sz.heading).handle<ui::Text>();
    auto& next = makeButton(t, "RightButton", ">", {-565, 0}, {70, 70}, ButtonStyle::Secondary);
    Bind(next, Call(c, &RhythmController::rightButton));
    // After a perfect first level the arrow to the next level pulses.
    auto pulse = std::make_shared<engine::AnimatorController>();
    // Idle has to write the scale back to 1: a clip that did nothing would leave the arrow at
    // whatever size the pulse had reached.
    pulse
        ->addState("Idle", engine::AnimationClip{0, false,
                                                 [](engine::GameObject& o, float) {
                                                     o.transform().setLocalScale({1, 1, 1});
                                                 }})
        .addState("Active", engine::AnimationClip{0.8f, true,
                                                  [](engine::GameObject& o, float s) {
                                                      // Over the 0.8 s loop the sine's argument runs from
                                                      // 0 to 3.12, just short of pi. The scale thus climbs
                                                      // from 1 to 1.12 at about 0.4 s and is back near 1
                                                      // when the clip repeats, so no jump shows. Changing
                                                      // the length means changing 3.9 as well.
                                                      const float k =
                                                          1 + 0.12f * std::abs(std::sin(s * 3.9f));
                                                      o.transform().setLocalScale({k, k, 1});
                                                  }})
        .addTransition("", "active", "Active")
        .setDefault("Idle");
    next.gameObject().addComponent<engine::Animator>().setController(pulse);
    v.nextLevelButtonAnimator = next.gameObject().handle();

    auto& list =
        makeButton(t, "LevelListButton", "选等级", {-430, 0}, {160, 76}, ButtonStyle::Secondary);
    auto& listOpener = list.gameObject().addComponent<PopupOpener>();
    listOpener.popupMatrice = kLevelListPopup;
    engine::Ref<PopupOpener> weakList = listOpener.handle<PopupOpener>();
    Bind(list, [weakList] {
        if (auto o = weakList.lock()) {
            o->OpenPopup();
        }
    });
    // The default label size is replaced because the button is narrow. The chain relies on
    // makeButton naming its label object "Text" and is dereferenced without a check.
    list.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    MarkTutorialTarget(list.gameObject(), "Tutorial01");

    // Uses the controller's own constant, so the text on screen at the start is the same string
    // the controller has for the stopped state, and the two cannot drift apart.
    v.statusText = makeText(t, "StatusText", RhythmController::kStoppedText, {-20, 0}, {720, 70},
                            sz.caption, ui::TextAnchor::MiddleCenter, p.primary)
                       .handle<ui::Text>();
    auto& track = makePanel(t, "ProgressTrack", {480, 0}, {300, 34}, p.secondary, 17);
    track.raycastTarget = false;
    auto& fill = makePanel(track.transform(), "ProgressBar", {0, 0}, {300, 34}, p.accent, 17);
    // The bar keeps the full size of its track and is cut by fillAmount instead of being resized.
    // At 0.1 it shows 30 of its 300 units.
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.1f;
    fill.raycastTarget = false;
    v.progressBarColorAnimation = fill.gameObject().handle();
    makeText(t, "ScoreCaption", "得分", {690, 0}, {90, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    v.scoreAmountText =
        makeText(t, "ScoreAmountText", "0", {775, 0}, {100, 70}, sz.heading).handle<ui::Text>();
    auto& help = makeButton(t, "HelpButton", "技巧", {880, 0}, {110, 76}, ButtonStyle::Secondary);
    help.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    // The opener carries the popup's name, but unlike the level list button the click is bound to
    // the controller's helpButtonClick and not straight to OpenPopup.
    help.gameObject().addComponent<PopupOpener>().popupMatrice = kHelpPopup;
    Bind(help, Call(c, &RhythmController::helpButtonClick));
    v.helpButton = help.gameObject().handle();
}

// Everything here is centred at y 385. With a height of 76 the speed options cover 347 to 423,
// which fits between the top bar, ending at 430, and the staff view, starting at 330.
void BuildToolRow(engine::Engine& e, engine::Transform& canvas, RhythmController& c) {
    const auto& p = kTheme.palette;
    const float y = 385;
    makeText(canvas, "SpeedCaption", "速度", {-860, y}, {100, 60}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    auto& box = e.create("OptionBox", &canvas);
    auto& options = box.addComponent<OptionBoxController>();
    auto& group = box.addComponent<ui::ToggleGroup>();
    const char* labels[] = {"30", "60", "90"};
    // The options stand at -730, -600 and -470; being 116 wide, they leave gaps of 14. Their
    // labels, field names and changeBox methods are matched by the index alone, so the order must
    // stay the same in each of them.
    for (int i = 0; i < 3; ++i) {
        auto& toggle = MakeToggle(box.transform(), "SolFaOption" + std::to_string(i + 1), labels[i],
                                  {-730.f + 130.f * static_cast<float>(i), y}, {116, 76}, group);
        engine::Ref<OptionBoxController> weak = options.handle<OptionBoxController>();
        // The listener hears changes in both directions and acts when its option goes on; without
        // that test, the option being left would also apply its speed. The index is captured by
        // value because the loop variable is gone when the event fires.
        toggle.onValueChanged.addListener([weak, i](bool isOn) {
            auto o = weak.lock();
            if (!o || !isOn) {
                return;
            }
            (i == 0 ? o->changeBox1() : i == 1 ? o->changeBox2() : o->changeBox3());
        });
        (i == 0   ? options.solFaOption1
         : i == 1 ? options.solFaOption2
                  : options.solFaOption3) = toggle.handle<ui::Toggle>();
    }
    makeText(canvas, "SpeedUnit", "拍/分", {-270, y}, {120, 60}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleLeft, p.mutedText);
    auto& change = makeButton(canvas, "ChangeStaveButton", "换谱", {620, y}, {180, 80},
                              ButtonStyle::Secondary);
    Bind(change, Call(c, &RhythmController::ChangeStaveClick));
    auto& listen =
        makeButton(canvas, "AuditionButton", "试听", {830, y}, {180, 80}, ButtonStyle::Secondary);
    Bind(listen, Call(c, &RhythmController::AuditionButClick));
}

void BuildStaffArea(engine::Engine& e, engine::Transform& canvas, RhythmView& v) {
    const auto& p = kTheme.palette;
    auto& view = e.create("Stave View", &canvas);
    view.transform().setAnchors({0, 0}, {1, 1});
    // The view is stretched to the canvas, so its size is a difference: -(540 - 330) makes it 210
    // shorter, 870 high. Moving it down by half of that, 105, puts its top at 330 and its bottom
    // at the canvas edge, -540.
    view.transform().setSizeDelta({0, -(kHeight / 2 - kStaveViewTop)});
    view.transform().setAnchoredPosition({0, -(kHeight / 2 - kStaveViewTop) / 2});
    // Loading and failure texts share one place; the first starts visible and the second hidden,
    // so exactly one shows before any data has arrived.
    auto& loading = makeText(view.transform(), "Loading", "加载中...", {0, 150}, {600, 80},
                             kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.mutedText);
    v.loading = loading.gameObject().handle();
    auto& notFound =
        makeText(view.transform(), "Game404", "暂时拿不到节奏数据，请检查网络后再进来", {0, 150},
                 {1400, 80}, kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.danger);
    notFound.gameObject().setActive(false);
    v.game404 = notFound.gameObject().handle();
}

// One hand's pad in its slot, and its timeline box, out of sight until a run ends.
void BuildHand(engine::Engine& e, engine::Transform& canvas, RhythmController& c,
               RhythmView::HandWidgets& hand, bool right) {
    const auto& p = kTheme.palette;
    // The slot marks the pad's final place while the pad starts 1000 below it, at -1330 on the
    // canvas and so under the bottom edge. Position 0 inside the slot brings it to its place,
    // whichever hand it belongs to.
    auto& slot = e.create(right ? "RightPadSlot" : "LeftPadSlot", &canvas);
    slot.transform().setAnchoredPosition({right ? kPadX : -kPadX, kPadY});
    slot.transform().setSizeDelta(kPadSize);
    auto& pad =
        makePanel(slot.transform(), right ? "RightRhythmClickArea" : "LeftRhythmClickArea",
                  {0, -1000}, kPadSize, engine::Color{1, 1, 1, 1}, kTheme.shapes.panelRadius);
    makeText(pad.transform(), "Label", right ? "右手" : "左手", {0, 25}, {300, 80},
             kTheme.sizes.heading, ui::TextAnchor::MiddleCenter, p.onSecondary);
    makeText(pad.transform(), "Key", right ? "按 J 或空格键" : "按 F 键", {0, -50}, {400, 50},
             kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText);
    auto& tap = pad.gameObject().addComponent<RhythmPad>();
    tap.onDown.addListener(Call(c, right ? &RhythmController::RightRhythmClickDown
                                         : &RhythmController::LeftRhythmClickDown));
    auto press = std::make_shared<engine::AnimatorController>();
    press->addState("Up", engine::AnimationClip{0, false, [](engine::GameObject&, float) {}})
        .addState("Down", engine::AnimationClip{0.12f, false,
                                                [](engine::GameObject& o, float s) {
                                                    // The pad drops to 0.96 at once and grows back: at
                                                    // 0.06 s the scale is 0.98 and at 0.12 s exactly 1.
                                                    // Because the clip ends at full size, the Up state
                                                    // can be empty.
                                                    const float k = s < 0.12f ? 0.96f + s / 3 : 1;
                                                    o.transform().setLocalScale({k, k, 1});
                                                }})
        .addTransition("", "ButtonDown", "Down")
        .setDefault("Up");
    pad.gameObject().addComponent<engine::Animator>().setController(press);
    hand.rhythmClickArea = pad.gameObject().handle();
    slot.setActive(false);

    auto& area = e.create(right ? "RightTimeLine" : "LeftTimeLine", &canvas);
    area.transform().setSizeDelta(kTimeLineBoxSize);
    // The box waits 2000 below its parent, outside the canvas, and its area is switched off as
    // well. Both have to change before a timeline can be seen.
    auto& box = makePanel(area.transform(), right ? "RightTimeLineBox" : "LeftTimeLineBox",
                          {0, -2000}, kTimeLineBoxSize, p.surface, kTheme.shapes.cornerRadius);
    box.raycastTarget = false;
    auto& bt = box.transform();
    makeText(bt, "Hand", right ? "右手" : "左手", {-kTimeLineBoxSize.x / 2 + 55, 0}, {90, 60},
             kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText);
    // The box's left edge is at -920, so the strip starts at -820 and, 1600 long, ends at 780. Its
    // centre is therefore -20 and not 0.
    const float left = -kTimeLineBoxSize.x / 2 + 100;
    auto& strip = makePanel(bt, right ? "RightTimeLineHorizontal" : "LeftTimeLineHorizontal",
                            {left + kTimeLineWidth / 2, 0}, {kTimeLineWidth, 6}, p.ink, 3);
    strip.raycastTarget = false;
    hand.timeLineHorizontal = strip.gameObject().handle();
    // Two parents without size, anchored to the box's left edge and set 100 in, fall exactly on
    // the start of the strip. Marks placed under them can use plain distances along it. This 100
    // and the one in left must change together.
    for (const bool expected : {true, false}) {
        auto& parent = e.create(expected ? "PlayHit" : "CorrectHitl", &bt);
        parent.transform().setAnchors({0, 0.5f}, {0, 0.5f});
        parent.transform().setSizeDelta({0, 0});
        parent.transform().setAnchoredPosition({100, 0});
        (expected ? hand.playHit : hand.correctHitl) = parent.handle();
    }
    hand.barLineVertical = kBarLine;
    hand.timeLineVertical = kMeasureLine;
    hand.timeLineBox = box.gameObject().handle();
    // With one hand the box takes the pad's height. With two, the right one at -255 covers -320 to
    // -190 and the left one at -400 covers -465 to -335, so boxes 130 high keep 15 between them.
    hand.timeLineShownY = kPadY;
    hand.timeLineShownYBoth = right ? -255 : -400;
    area.setActive(false);
}

// Widgets that belong to no single area. The start button fills the free place in the tool row,
// covering 320 to 500, and the hint, countdown and toast start hidden, each with its object handed
// to the view.
void BuildOverlays(engine::Transform& canvas, RhythmView& v, RhythmController& c) {
    const auto& p = kTheme.palette;
    const auto& sh = kTheme.shapes;
    auto& play =
        makeButton(canvas, "PlayButton", RhythmController::kStartLabel, {410, 385}, {180, 80});
    Bind(play, Call(c, &RhythmController::StartButton));
    v.playButton = play.gameObject().handle();
    v.playButtonText = play.gameObject().find("Text")->getComponent<ui::Text>()->handle<ui::Text>();
    auto& begin =
        makeText(canvas, "BeginShowText", "听到节拍后，跟着节奏敲击按钮", {0, -170}, {760, 60},
                 kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText);
    begin.gameObject().setActive(false);
    v.beginShowText = begin.gameObject().handle();

    // Stands between the pads at their height: it is 300 wide and reaches 150 to each side, while
    // the pads' inner edges are at 380.
    auto& box =
        makePanel(canvas, "CountDownBox", {0, kPadY}, {300, 220}, p.surface, sh.panelRadius);
    box.raycastTarget = false;
    v.countDownNumber = makeText(box.transform(), "CountDownNumber", "3", {0, 0}, {300, 220},
                                 kTheme.sizes.title + 40, ui::TextAnchor::MiddleCenter, p.accent)
                            .handle<ui::Text>();
    box.gameObject().setActive(false);
    v.countDownBox = box.gameObject().handle();

    auto& toast = makePanel(canvas, "MessageToast", {56, 76}, {640, 260}, p.ink, sh.panelRadius);
    toast.color.a = 0.85f;
    toast.raycastTarget = false;
    auto& text = makeText(toast.transform(), "Text", "", {0, 0}, {600, 240}, kTheme.sizes.caption,
                          ui::TextAnchor::MiddleCenter, p.onPrimary);
    text.transform().fillParent();
    toast.gameObject().setActive(false);
    v.messageToast = toast.gameObject().handle();
}

}  // namespace

// Templates are registered before any widget exists, so each name put into a component below
// already has its template. View and controller are created ahead of the Build functions because
// those store handles in the one and bind listeners to the other.
void buildRhythm(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    RegisterMessagePopups(engine);
    RegisterLevelItem(engine);
    RegisterLevelList(engine);
    RegisterMarker(engine, kPHit, kTheme.palette.primary, true);
    RegisterMarker(engine, kCHit, kRight, false);
    RegisterMarker(engine, kRedCHit, kTheme.palette.danger, false);
    RegisterLine(engine, kBarLine, 2, 40, kTheme.palette.mutedText);
    RegisterLine(engine, kMeasureLine, 4, 80, kTheme.palette.ink);

    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::LandscapeLeft);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    canvasObject.addComponent<PopupOpener>().confirmMatrice = kMessagePopup;
    auto& view = canvasObject.addComponent<RhythmView>();
    view.canvas = canvasObject.handle();
    view.pHit = kPHit;
    view.cHit = kCHit;
    view.redCHit = kRedCHit;
    auto& controller = canvasObject.addComponent<RhythmController>();

    BuildStaffArea(engine, canvas, view);
    BuildTopBar(canvas, controller, view);
    BuildToolRow(engine, canvas, controller);
    // In the tool row, between the speeds and the start button, above the grand staff.
    addRankingBox(canvas, moduleName::rhythm, {55, 366});
    BuildHand(engine, canvas, controller, view.right, true);
    BuildHand(engine, canvas, controller, view.left, false);
    BuildOverlays(canvas, view, controller);
    // The overlay comes last, by which time BuildTopBar has marked the level list button as a
    // tutorial target.
    controller.rhythmTutorial =
        TutorialChain(MakeTutorialOverlay(canvas), &TutorialInfoController::RhythmTutorial);
}

}  // namespace app
