/*
 * Builds the portrait note drill: bubbles carry notes down towards a keyboard, with popups, a
 * reward layer and a song mode beside it. buildSingle registers the templates by name and sets the
 * collision layers, then puts the view and the controllers on one canvas and lets the Build
 * functions create widgets and hand them out. Drill and song share that canvas; song starts
 * disabled, and the listeners of the start, arrow and close buttons test enabled() so that a
 * button acts for its own mode. Listeners hold weak references throughout. Positions are measured
 * from the canvas centre, with y from -960 to 960.
 */
#include "app/scenes/SingleScene.h"

#include <array>
#include <memory>
#include <string>

#include "Single/HistoryStarsController.h"
#include "Single/MeasureViewSingle.h"
#include "Single/MeteorBoxController.h"
#include "Single/NoteCollisionSingle.h"
#include "Single/ScoreViewSingle.h"
#include "Single/ShakeCamera.h"
#include "Single/SingleCheckController.h"
#include "Single/SingleModel.h"
#include "Single/SinglePlayController.h"
#include "Single/SingleSecondBGController.h"
#include "Single/SingleSongController.h"
#include "Single/SingleView.h"
#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/TutorialOverlay.h"
#include "app/Widgets.h"
#include "foundation/Manager/MusicManager.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SceneOpener.h"
#include "foundation/Manager/SoundManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/KBEvent.h"
#include "score/KBInit7.h"
#include "score/LevelUpPopupSingleController.h"
#include "score/ScoreComboSingleController.h"
#include "score/ScoreTemplates.h"
#include "shell/MountConfirmPopup.h"
#include "shell/SettingsSingleScenePopup.h"
#include "shell/SingleChooseMusicalPopup.h"
#include "shell/Tutorial/TutorialInfoController.h"

namespace app {

namespace {

constexpr const char* kResultPopup = "Popups/LevelUpPopupSingle";
constexpr const char* kConfirmPopup = "Popups/SingleConfirm";
constexpr const char* kSettingsNotice = "Popups/SingleSettingsNotice";
constexpr const char* kSettingsPopup = "Popups/SettingsSingleScenePopup";
constexpr const char* kInstrumentPopup = "Popups/SingleChooseMusicalPopup";
constexpr const char* kHelpPopup = "Popups/SingleHelpPopup";
constexpr const char* kHelpText =
    "看气泡里五线谱上的音符，在下方的键盘（或实体乐器）上找到它并弹下，气泡就会打爆。\n\n"
    "气泡落到键盘前还没有弹，就算错一个。连续答对分数越来越高，连对10个还有奖励哦！\n\n"
    "时间到时，答对的音符越多，得到的星星越多。";
// These two names have no folder part and go to KBInit7 as they are; the objects made from them
// get the shorter names set in RegisterKeys.
constexpr const char* kWhiteKey = "SingleWhiteKey";
constexpr const char* kBlackKey = "SingleBlackKey";
constexpr const char* kScoreBox = "Matrices/IncreaseScoreBox";
constexpr const char* kMeteorStar = "Matrices/MeteorStar";
constexpr const char* kMeteorMoveLine = "Matrices/MeteorMoveLine";
constexpr const char* kMeteorLine = "Matrices/MeteorLine";
constexpr const char* kHomeScene = "Home";

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr float kTopBarHeight = 330;
// Counted up from the canvas bottom at -960, so the keyboard's top edge is at -520. The miss line,
// the note's name and the two buttons above the keys are placed from that edge.
constexpr float kKeyboardHeight = 440;
// Where the keyboard's top edge lies; bubbles are lost a little above it.
constexpr float kKeyboardTop = -kHeight / 2 + kKeyboardHeight;
const engine::Color kSecondBackground = engine::Color::rgb(0x2A1E5C);

// Yields null when no clip library is present or when the library returns none for the name.
// Callers store the result unchecked, so entries in the clip lists built here may be null.
audio::ClipPtr Clip(const std::string& name) {
    audio::ClipLibrary* clips = platform::Services::current().clips;
    return clips ? clips->loadOrNull(name) : nullptr;
}

// An animator with named states that only recolour the object's image.
void AddColourStates(engine::GameObject& object,
                     std::initializer_list<std::pair<const char*, engine::Color>> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Each clip gets its own copy of the colour, since the initializer list ends with the caller's
    // statement while the animator goes on using it. The clips have no length and no transitions
    // join them, so a state is reached by its name and not by a trigger.
    for (const auto& state : states) {
        controller->addState(
            state.first,
            engine::AnimationClip{0, false, [colour = state.second](engine::GameObject& o, float) {
                                      if (auto* i = o.getComponent<ui::Image>()) {
                                          i->color = colour;
                                      }
                                  }});
    }
    // The first pair listed is the starting state, so order matters to the caller. The list must
    // not be empty, because its first element is read without a check.
    controller->setDefault(states.begin()->first);
    object.addComponent<engine::Animator>().setController(controller);
}

void RegisterBubbles(engine::Engine& engine) {
    const std::array<std::pair<const char*, engine::Color>, 2> bubbles{
        {{MeasureViewSingle::kHighBubble, engine::Color::rgb(0xCFE3FF)},
         {MeasureViewSingle::kLowBubble, engine::Color::rgb(0xFFE0CC)}}};
    for (const auto& [name, colour] : bubbles) {
        // Takes the part after the slash as the object name; with no slash, npos plus 1 wraps to 0
        // and the whole name is used.
        const std::string objectName = std::string(name).substr(std::string(name).find('/') + 1);
        // A plain copy for the lambda to capture: before C++20 a lambda cannot capture a
        // structured binding such as colour directly.
        const engine::Color fill = colour;
        engine.registerTemplate(name, [objectName, fill](engine::Engine& e) -> engine::GameObject& {
            auto& bubble = e.create(objectName);
            bubble.transform().setSizeDelta({200, 200});
            auto& image = bubble.addComponent<ui::Image>();
            image.color = fill;
            // Half of the 200 side, which turns the square into a circle.
            image.cornerRadius = 100;
            image.raycastTarget = false;
            // The shine that makes it read as a bubble.
            auto& shine = makePanel(bubble.transform(), "Shine", {50, 58}, {34, 22},
                                    engine::Color{1, 1, 1, 0.85f}, 15);
            shine.raycastTarget = false;
            return bubble;
        });
    }
}

// Registers the short-lived pieces: the burst on a hit, the floating score and the three meteor
// parts. Apart from the burst, their names are the constants that BuildRewards passes on, so both
// places must use the same ones.
void RegisterEffects(engine::Engine& engine) {
    engine.registerTemplate(SingleSecondBGController::kHitEffect,
                            [](engine::Engine& e) -> engine::GameObject& {
                                auto& effect = e.create("Destroy Particle System");
                                auto& particles = effect.addComponent<engine::ParticleSystem>();
                                particles.settings.color = kTheme.palette.primary;
                                particles.settings.burst = 24;
                                particles.settings.size = 18;
                                particles.settings.gravity = 0;
                                return effect;
                            });
    engine.registerTemplate(kScoreBox, [](engine::Engine& e) -> engine::GameObject& {
        auto& box = e.create("IncreaseScoreBox");
        box.transform().setSizeDelta({240, 90});
        makeText(box.transform(), "Score Text", "+0", {0, 0}, {240, 90}, kTheme.sizes.heading,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.accent);
        return box;
    });
    // One factory serves the three parts. The pairs exist just for the loop, so what the factory
    // needs is copied into star and objectName before being captured.
    for (const auto& [name, object] :
         {std::pair{kMeteorStar, "MeteorStar"}, std::pair{kMeteorMoveLine, "MeteorMoveLine"},
          std::pair{kMeteorLine, "MeteorLine"}}) {
        // Compared as std::string so that the characters count; comparing the two pointers would
        // depend on whether equal literals share storage.
        const bool star = std::string(object) == "MeteorStar";
        const std::string objectName = object;
        engine.registerTemplate(name, [star, objectName](engine::Engine& e) -> engine::GameObject& {
            auto& piece = e.create(objectName);
            piece.transform().setSizeDelta({40, 40});
            auto& image = piece.addComponent<ui::Image>();
            image.color = engine::Color{1, 1, 1, star ? 0.8f : 0.45f};
            image.raycastTarget = false;
            // The star alone gets a sprite and is the more opaque at 0.8. The two line parts stay
            // plain tinted rectangles at 0.45.
            if (star) {
                image.sprite = YellowStar();
            }
            return piece;
        });
    }
}

// Keys use their top left corner as pivot, the same corner the keyboard object uses, so a key's
// position is simply its offset from the keyboard's top left. White keys are 420 high in a panel
// of 440, and black ones 250.
void RegisterKeys(engine::Engine& engine) {
    for (const bool white : {true, false}) {
        engine.registerTemplate(
            white ? kWhiteKey : kBlackKey, [white](engine::Engine& e) -> engine::GameObject& {
                auto& key = e.create(white ? "WhiteKey" : "BlackKey");
                key.transform().setPivot({0, 1});
                key.transform().setSizeDelta(white ? engine::Vec2{150, kKeyboardHeight - 20}
                                                   : engine::Vec2{110, 250});
                auto& image = key.addComponent<ui::Image>();
                // The starting colours come from the drill controller's constants, so a fresh key
                // looks the same as one the controller paints with those values.
                image.color = engine::Color::rgb(white ? SinglePlayController::kKeyWhite
                                                       : SinglePlayController::kKeyBlack);
                image.cornerRadius = 14;
                key.addComponent<ui::Button>();
                // Without this, a key could sound as soon as it is created instead of when it is
                // played.
                key.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
                key.addComponent<KBEvent>();
                if (white) {
                    auto& label = makeText(key.transform(), "StepShowText", "", {0, 0}, {140, 60},
                                           kTheme.sizes.body, ui::TextAnchor::MiddleCenter,
                                           kTheme.palette.mutedText);
                    // Anchors are changed before the position, because the position is read
                    // against them: 60 now means above the key's bottom edge, where a black key
                    // lying over the upper part does not cover the label.
                    label.transform().setAnchors({0.5f, 0}, {0.5f, 0});
                    label.transform().setAnchoredPosition({0, 60});
                }
                return key;
            });
    }
}

// One layout registered under two names, for the scene's messages and for the settings notice. As
// they are separate templates, text written to one prototype does not show up in the other.
void RegisterConfirmPopup(engine::Engine& engine, const std::string& name) {
    const std::string objectName = name.substr(name.find('/') + 1);
    engine.registerTemplate(name, [objectName](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{860, 560};
        auto& root = e.create(objectName);
        auto& window = makePopup(root.transform(), "Window", "提示", {0, 0}, size);
        auto& card = *window.transform().find("Panel");
        auto& popup = root.addComponent<Popup>();
        AddPopupAnimator(root);
        auto& content = root.addComponent<MountConfirmPopup>();
        // The title object made by makePopup is reused instead of adding another text. Both
        // "Panel" and "Title" are looked up by name and dereferenced unchecked, so they must exist
        // under those names.
        content.TitleText = card.find("Title")->gameObject().handle();
        content.ContentText = makeText(card, "ContentText", "", {0, 30},
                                       {size.x - 2 * sh.margin, 220}, kTheme.sizes.body)
                                  .gameObject()
                                  .handle();
        std::weak_ptr<Popup> weak = popup.handle<Popup>();
        // Centre of the button row: for this card, 560 high, the lower edge is at -280, and the
        // row sits one margin plus half a button height above it.
        const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
        content.YesButton =
            Bind(makeButton(card, "YesButton", "确定", {0, y}, {320, sh.buttonHeight}),
                 [weak] {
                     if (auto p = weak.lock()) {
                         p->yesCloseCallBack();
                     }
                 })
                .gameObject()
                .handle();
        content.NoButton = Bind(makeButton(card, "NoButton", "取消", {-200, y},
                                           {320, sh.buttonHeight}, ButtonStyle::Secondary),
                                [weak] {
                                    if (auto p = weak.lock()) {
                                        p->noCloseCallBack();
                                    }
                                })
                               .gameObject()
                               .handle();
        root.setActive(false);
        return root;
    });
}

// Fixed text with a single button. Its listener calls Close directly, where the confirm popup goes
// through its yes and no callbacks, as there is no answer to report here.
void RegisterHelpPopup(engine::Engine& engine) {
    engine.registerTemplate(kHelpPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{900, 900};
        auto& root = e.create("SingleHelpPopup");
        auto& card = *makePopup(root.transform(), "Window", "练习说明", {0, 0}, size)
                          .transform()
                          .find("Panel");
        auto& popup = root.addComponent<Popup>();
        AddPopupAnimator(root);
        makeText(card, "HelpText", kHelpText, {0, 40}, {size.x - 2 * sh.margin, 560},
                 kTheme.sizes.caption + 2, ui::TextAnchor::MiddleLeft);
        std::weak_ptr<Popup> weak = popup.handle<Popup>();
        Bind(makeButton(card, "YesButton", "知道了",
                        {0, -size.y / 2 + sh.margin + sh.buttonHeight / 2}, {320, sh.buttonHeight}),
             [weak] {
                 if (auto p = weak.lock()) {
                     p->Close();
                 }
             });
        root.setActive(false);
        return root;
    });
}

// Builds the settings form and gives SettingsSingleScenePopup a handle to each control. The
// controls only notify: listeners drop the new value and call a method without arguments, so the
// popup has to read the state from the handles.
void RegisterSettingsPopup(engine::Engine& engine) {
    engine.registerTemplate(kSettingsPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sz = kTheme.sizes;
        const engine::Vec2 size{940, 1180};
        auto& root = e.create("SettingsSingleScenePopup");
        auto& settings = root.addComponent<SettingsSingleScenePopup>();
        auto weak = settings.handle<SettingsSingleScenePopup>();
        // Makes a listener from a method pointer. It tests destroyed() besides the lock, because a
        // component can be marked destroyed while something still holds it, and a late slider
        // event must not run on it then.
        const auto call = [weak](void (SettingsSingleScenePopup::*fn)()) {
            return [weak, fn] {
                if (auto s = weak.lock(); s && !s->destroyed()) {
                    ((*s).*fn)();
                }
            };
        };
        auto& card =
            SettingsCard(root, "设置", size, call(&SettingsSingleScenePopup::confirmPopup));
        root.addComponent<PopupOpener>().popupMatrice = kSettingsNotice;

        // The cursor for the rows: it starts 200 below the card's top edge, at 390, and moves down
        // as rows are added.
        float y = size.y / 2 - 200;
        RowCaption(card, "SourceCaption", "弹奏方式", y);
        auto& group = makeChild(card, "Source", {0, y}, {10, 10}).addComponent<ui::ToggleGroup>();
        auto& keyboard = MakeToggle(card, "Radio1", "屏幕键盘", {40, y}, {240, 80}, group);
        // The label is left empty and handed over as option2Text, so the popup can fill it. The
        // instrument captions stand 70 below, at the same x as this toggle.
        auto& real = MakeToggle(card, "Radio2", "", {300, y}, {240, 80}, group);
        settings.radio1 = keyboard.gameObject().handle();
        settings.radio2 = real.gameObject().handle();
        settings.option2Text = real.gameObject().find("Label")->handle();
        real.onValueChanged.addListener(
            [c = call(&SettingsSingleScenePopup::changeRadio2)](bool) { c(); });
        const std::array<const char*, 4> icons{"♪ 钢琴", "♪ 小提琴", "♪ 吉他", "♪ 口琴"};
        auto& iconBox = makeChild(card, "Option2Image", {300, y - 70}, {240, 50});
        settings.option2Image = iconBox.handle();
        // The four captions lie on top of one another, so one at most should be active. Piano,
        // violin, guitar, harmonica is also the order in the instrument popup and on the
        // instrument button; keep the three lists alike, since each is indexed by position.
        for (size_t i = 0; i < icons.size(); ++i) {
            settings.musicalInstrumentIconList[i] =
                makeText(iconBox.transform(), "Icon" + std::to_string(i + 1), icons[i], {0, 0},
                         {240, 50}, sz.caption - 6, ui::TextAnchor::MiddleCenter,
                         kTheme.palette.mutedText)
                    .gameObject()
                    .handle();
        }

        // Describes one slider row. The two pointers aim at fields of the settings component, so
        // the loop can fill a different pair of handles on each pass without a branch.
        struct Row {
            const char* name;
            const char* caption;
            float min, max;
            std::weak_ptr<engine::GameObject>* slider;
            std::weak_ptr<engine::GameObject>* text;
            void (SettingsSingleScenePopup::*changed)();
        };
        const Row rows[] = {
            {"Speed", "下落速度", 1, 600, &settings.sliderSpeed, &settings.speedText,
             &SettingsSingleScenePopup::changeSliderSpeed},
            {"Level", "关卡", 1, 1, &settings.sliderLevel, &settings.levelText,
             &SettingsSingleScenePopup::changeSliderLevel},
            {"Amount", "音符数量", 1, 5, &settings.sliderAmount, &settings.amountText,
             &SettingsSingleScenePopup::changeSliderAmount},
        };
        y -= 170;
        // Starting from 220 and stepping 130, the rows stand at 220, 90 and -40, and y leaves the
        // loop at -170, where the switch rows go on. Adding a row pushes those switches down by
        // itself.
        for (const Row& row : rows) {
            RowCaption(card, std::string(row.name) + "Caption", row.caption, y);
            auto& slider =
                MakeSlider(card, std::string("Slider") + row.name, {120, y}, 420, row.min, row.max);
            // call copies the method pointer into the listener, so nothing refers to the local
            // rows array after the factory returns. The slider already has its range when the
            // listener is attached.
            slider.onValueChanged.addListener([c = call(row.changed)](float) { c(); });
            *row.slider = slider.gameObject().handle();
            *row.text = makeText(card, std::string(row.name) + "Text", "", {390, y}, {110, 60},
                                 sz.body, ui::TextAnchor::MiddleCenter, kTheme.palette.primary)
                            .gameObject()
                            .handle();
            y -= 130;
        }
        MakeSwitchRows(card, y, settings.sliderMusic, settings.sliderSounds);
        root.setActive(false);
        return root;
    });
}

// Builds the instrument chooser: four toggles in one group above a panel of tips. The toggle's
// index is its place in chooser.radio, so the names and that array must keep one order.
void RegisterInstrumentPopup(engine::Engine& engine) {
    engine.registerTemplate(kInstrumentPopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{940, 1000};
        auto& root = e.create("SingleChooseMusicalPopup");
        auto& chooser = root.addComponent<SingleChooseMusicalPopup>();
        auto weak = chooser.handle<SingleChooseMusicalPopup>();
        auto& card = SettingsCard(root, "选择乐器", size, [weak] {
            if (auto c = weak.lock(); c && !c->destroyed()) {
                c->ConfirmPopup();
            }
        });
        auto& group =
            makeChild(card, "Instruments", {0, 0}, {10, 10}).addComponent<ui::ToggleGroup>();
        const std::array<const char*, 4> names{"钢琴", "小提琴", "吉他", "口琴"};
        for (size_t i = 0; i < names.size(); ++i) {
            // Centres four toggles around the middle: the factors -1.5, -0.5, 0.5 and 1.5 give
            // -315, -105, 105 and 315. At 190 wide they leave 20 between them. Another count would
            // need another offset than 1.5.
            const float x = (static_cast<float>(i) - 1.5f) * 210;
            auto& toggle = MakeToggle(card, "Radio" + std::to_string(i + 1), names[i],
                                      {x, size.y / 2 - 220}, {190, 100}, group);
            // Each toggle calls the same method without saying which it is or whether it went on,
            // so switching from one to another can call it twice and it has to read the toggles
            // itself.
            toggle.onValueChanged.addListener([weak](bool) {
                if (auto c = weak.lock(); c && !c->destroyed()) {
                    c->RadioOnChanged();
                }
            });
            chooser.radio[i] = toggle.gameObject().handle();
        }
        auto& tips = makePanel(card, "TipsBox", {0, -20}, {820, 420}, kTheme.palette.background,
                               kTheme.shapes.cornerRadius);
        tips.raycastTarget = false;
        chooser.TipsBox = tips.gameObject().handle();
        auto& text = makeText(tips.transform(), "TipsText", "", {0, 0}, {760, 380},
                              kTheme.sizes.caption, ui::TextAnchor::MiddleLeft);
        chooser.TipsText = text.gameObject().handle();
        root.setActive(false);
        return root;
    });
}

// Builds the popup shown at the end of a round. Two components share the root: Popup handles
// opening and closing, while LevelUpPopupSingleController receives the texts, stars, buttons and
// sounds to fill in.
void RegisterResultPopup(engine::Engine& engine) {
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const auto& sz = kTheme.sizes;
        // Wide enough for the song and the next button side by side, clear of the edges.
        const engine::Vec2 size{1000, 900};
        auto& root = e.create("LevelUpPopupSingle");
        auto& card =
            *makePopup(root.transform(), "Window", "", {0, 0}, size).transform().find("Panel");
        auto& frame = root.addComponent<Popup>();
        frame.setIsPauseBool = true;
        AddPopupAnimator(root);
        auto& popup = root.addComponent<LevelUpPopupSingleController>();
        // The window was made with an empty title; this handle lets the controller write the
        // headline into it.
        popup.headlineText = card.find("Title")->gameObject().handle();
        popup.starYellow = YellowStar();
        // The stars stand at -170, 0 and 170, the middle one 20 higher. They begin grey, and the
        // yellow sprite is given to the controller separately so that it can swap it in.
        for (int i = 0; i < 3; ++i) {
            auto& star = makePanel(card, "Star" + std::to_string(i + 1),
                                   {(static_cast<float>(i) - 1) * 170, i == 1 ? 230.f : 210.f},
                                   {140, 140}, engine::Color{1, 1, 1, 1}, 0);
            star.sprite = GreyStar();
            star.raycastTarget = false;
            (i == 0   ? popup.star1
             : i == 1 ? popup.star2
                      : popup.star3) = star.gameObject().handle();
        }
        makeText(card, "ComboCaption", "最高连击", {-210, 80}, {360, 60}, sz.caption,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
        popup.bestComboAmountText =
            makeText(card, "BestComboAmountText", "0", {-210, 10}, {360, 80}, sz.heading)
                .gameObject()
                .handle();
        makeText(card, "ScoreCaption", "本关得分", {210, 80}, {360, 60}, sz.caption,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
        popup.yourScoreAmountText =
            makeText(card, "YourScoreAmountText", "0", {210, 10}, {360, 80}, sz.heading)
                .gameObject()
                .handle();
        popup.questionText =
            makeText(card, "QuestionText", "喜欢这个练习吗？", {0, -90}, {400, 60}, sz.caption,
                     ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText)
                .gameObject()
                .handle();
        auto& positive = makeButton(card, "PositiveText", "给个好评", {200, -90}, {240, 76},
                                    ButtonStyle::Secondary);
        positive.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
        positive.gameObject().setActive(false);
        popup.positiveText = positive.gameObject().handle();
        const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
        // The song button, when offered, takes the left place and the next button moves right.
        const float w = 280;
        auto& close = makeButton(card, "CloseButton", "×", {size.x / 2 - 70, size.y / 2 - 70},
                                 {80, 80}, ButtonStyle::Secondary);
        auto& next = makeButton(card, "NextButton", "下一级", {0, y}, {w, sh.buttonHeight});
        // At 280 wide and centred on -300, the button covers -440 to -160, while the next button
        // covers -140 to 140, so they keep 20 apart even before the latter moves. It stays hidden
        // until the controller offers a song.
        auto& song = makeButton(card, "SongButton", "试弹", {-300, y}, {w, sh.buttonHeight});
        song.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
        song.gameObject().setActive(false);
        popup.closeButton = close.gameObject().handle();
        popup.nextButton = next.gameObject().handle();
        popup.nextButtonText = next.gameObject().find("Text")->handle();
        // Both fields name the same label object, so a text set through either shows on the one
        // button.
        popup.nextChildButtonText = popup.nextButtonText;
        popup.songButton = song.gameObject().handle();
        popup.songButtonText = song.gameObject().find("Text")->handle();
        std::weak_ptr<LevelUpPopupSingleController> weak =
            popup.handle<LevelUpPopupSingleController>();
        std::weak_ptr<Popup> weakFrame = frame.handle<Popup>();
        // Unlike the next and song buttons, closing goes to the controller alone; the frame is not
        // closed in this listener.
        Bind(close, [weak] {
            if (auto p = weak.lock()) {
                p->closeButtonClick();
            }
        });
        Bind(positive, [weak] {
            if (auto p = weak.lock()) {
                p->positiveTextClick();
            }
        });
        // The popup goes when the drill or the song starts again.
        const auto closeThen = [weak, weakFrame](void (LevelUpPopupSingleController::*then)()) {
            return [weak, weakFrame, then] {
                // The locked pointer keeps the controller alive to the end of the listener, so the
                // method can still be called after the frame has closed. The destroyed test must
                // come before Close, as closing may itself mark the popup destroyed.
                auto p = weak.lock();
                if (!p || p->destroyed()) {
                    return;
                }
                if (auto f = weakFrame.lock()) {
                    f->Close();
                }
                ((*p).*then)();
            };
        };
        Bind(next, closeThen(&LevelUpPopupSingleController::nextButtonClick));
        Bind(song, closeThen(&LevelUpPopupSingleController::songButtonClick));
        auto& sound = e.create("WinOrFailSound", &root.transform());
        sound.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
        popup.winOrFailSound = sound.handle();
        // Order matters: index 0 is the combo sound and index 1 the miss sound. The clips are
        // looked up when the factory runs and not at registration.
        popup.audios = {Clip("Audio/combo-50"), Clip("Audio/single-miss")};
        root.setActive(false);
        return root;
    });
}

ui::Text& Caption(engine::Transform& parent, const std::string& name, const std::string& text,
                  engine::Vec2 centre, float width) {
    return makeText(parent, name, text, centre, {width, 44}, kTheme.sizes.caption - 4,
                    ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
}

// Lays out three rows in a bar 330 high, so positions inside it run from -165 to 165. The same
// pass feeds the view and the combo controller and binds the buttons to the drill and the checker.
void BuildTopBar(engine::Transform& canvas, SingleView& view, SinglePlayController& drill,
                 SingleCheckController& checker, ScoreComboSingleController& combo) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& bar = makePanel(canvas, "Top Bar", {0, kHeight / 2 - kTopBarHeight / 2},
                          {kWidth, kTopBarHeight}, p.surface, 0);
    bar.raycastTarget = false;
    // Drill comes first and is thus the colour the bar starts with. Song is there to be switched
    // to by name.
    AddColourStates(bar.gameObject(),
                    {{"Drill", p.surface}, {"Song", engine::Color::rgb(0xFFF4DE)}});
    view.animator = bar.gameObject().handle();
    auto& t = bar.transform();
    std::weak_ptr<SinglePlayController> weak = drill.handle<SinglePlayController>();

    // Row one: back, level with its arrows, seconds left, score.
    const float row1 = 95;
    auto& back = makeButton(t, "BackButton", "‹", {-470, row1}, {96, 96}, ButtonStyle::Secondary);
    auto& opener = back.gameObject().addComponent<SceneOpener>();
    opener.scene = kHomeScene;
    opener.checkBackKey = true;
    std::weak_ptr<SceneOpener> weakOpener = opener.handle<SceneOpener>();
    Bind(back, [weakOpener] {
        if (auto o = weakOpener.lock()) {
            o->OpenScene();
        }
    });
    Caption(t, "LevelCaption", "关卡", {-240, row1 + 52}, 200);
    Bind(makeButton(t, "Arrow Left Button", "<", {-330, row1 - 12}, {76, 76},
                    ButtonStyle::Secondary),
         [weak] {
             // A living drill controller is not enough: while it is disabled, as when a song has
             // taken over, the arrows must not change the level.
             if (auto d = weak.lock(); d && d->enabled()) {
                 d->leftButton();
             }
         });
    view.movesAmountText =
        makeText(t, "MovesAmountText", "1", {-240, row1 - 12}, {100, 76}, sz.heading)
            .gameObject()
            .handle();
    Bind(makeButton(t, "Arrow Right Button", ">", {-150, row1 - 12}, {76, 76},
                    ButtonStyle::Secondary),
         [weak] {
             if (auto d = weak.lock(); d && d->enabled()) {
                 d->rightButton();
             }
         });
    Caption(t, "TimeCaption", "时间", {10, row1 + 52}, 160);
    view.timeAmountText = makeText(t, "TimeAmountText", "0", {10, row1 - 12}, {160, 76}, sz.heading,
                                   ui::TextAnchor::MiddleCenter, p.primary)
                              .gameObject()
                              .handle();
    Caption(t, "ScoreCaption", "得分", {200, row1 + 52}, 200);
    auto& score = makeText(t, "ScoreAmountText", "0", {200, row1 - 12}, {200, 76}, sz.heading);
    view.scoreAmountText = score.gameObject().handle();
    // The score text has two users: the view keeps its object, the combo controller the text
    // component. Both write to the same widget.
    combo.scoreText = score.handle<ui::Text>();
    auto& settings =
        makeButton(t, "SettingsButton", "设置", {480, row1}, {90, 90}, ButtonStyle::Secondary);
    settings.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.caption;
    OpensPopup(settings, kSettingsPopup);

    // A child of the canvas and not of the bar, so it is placed in canvas units: the top bar ends
    // at 630 and this sits 50 below, at 580.
    auto& comboBar = makePanel(canvas, "ComboBar", {0, kHeight / 2 - kTopBarHeight - 50}, {260, 20},
                               p.accent, 10);
    comboBar.type = ui::Image::Type::Filled;
    comboBar.fillMethod = ui::Image::FillMethod::Horizontal;
    comboBar.raycastTarget = false;
    combo.comboImg = comboBar.handle<ui::Image>();
    combo.comboText = makeText(comboBar.transform(), "ComboText", "", {0, 40}, {260, 56},
                               sz.caption, ui::TextAnchor::MiddleCenter, p.accent)
                          .handle<ui::Text>();

    // Row two: the star bar with its three stars, and the best stars ever reached.
    const float row2 = -5;
    auto& track = makePanel(t, "ProgressTrack", {-130, row2}, {700, 36}, p.secondary, 18);
    track.raycastTarget = false;
    auto& fill = makePanel(track.transform(), "ProgressBar", {0, 0}, {700, 36}, p.accent, 18);
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    view.progressBarColorAnimation = fill.gameObject().handle();
    // The stars stand where the bar stands on reaching them (0.50, 0.65, 0.80).
    const std::array<float, 3> starAt{0.50f, 0.65f, 0.80f};
    // Pointers to the view's three fields let the loop assign them by index. The track runs from
    // -480 to 220, so the shares 0.50, 0.65 and 0.80 of its 700 units put the stars at -130, -25
    // and 80.
    std::array<std::weak_ptr<engine::GameObject>*, 3> stars{&view.star1, &view.star2, &view.star3};
    for (size_t i = 0; i < 3; ++i) {
        *stars[i] = MakeStarBadge(t, "Star" + std::to_string(i + 1),
                                  {-130 - 350 + 700 * starAt[i], row2}, 66)
                        .handle();
    }
    // Uses what the track leaves free: the track ends at 220, and this box, 290 wide around 385,
    // covers 240 to 530, just inside the canvas edge at 540.
    auto& history = makeChild(t, "HistoryHighestStars", {385, row2}, {290, 80});
    auto& historyStars = history.addComponent<HistoryStarsController>();
    historyStars.historyText =
        Caption(history.transform(), "HistoryText", "历史最高", {-85, 0}, 130)
            .gameObject()
            .handle();
    for (int i = 0; i < 3; ++i) {
        (i == 0   ? historyStars.star1
         : i == 1 ? historyStars.star2
                  : historyStars.star3) =
            MakeStarBadge(history.transform(), "HistoryStar" + std::to_string(i + 1),
                          {20 + 46.f * static_cast<float>(i), 0}, 42)
                .handle();
    }
    view.historyHighestStars = history.handle();

    // Row three: how the notes are named.
    const float row3 = -110;
    auto& options = makeChild(t, "Option Box", {0, row3}, {kWidth, 80});
    auto& group = options.addComponent<ui::ToggleGroup>();
    const std::array<const char*, 4> labels{"音名", "唱名", "简谱", "无"};
    std::weak_ptr<SingleCheckController> weakChecker = checker.handle<SingleCheckController>();
    // The index ties label, view field and changeBox argument together, so reordering the labels
    // would change which naming each toggle selects. The toggles stand at -330, -110, 110 and 330.
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 220;
        auto& toggle = MakeToggle(options.transform(), "Option" + std::to_string(i + 1),
                                  labels[static_cast<size_t>(i)], {x, 0}, {200, 70}, group);
        toggle.onValueChanged.addListener([weakChecker, i](bool on) {
            // Acts for the toggle that went on; the one going off reports too and would otherwise
            // apply its own index. There is no enabled() test, so naming can be changed in either
            // mode.
            if (auto c = weakChecker.lock(); c && on) {
                c->changeBox(i);
            }
        });
        view.solFaOption[static_cast<size_t>(i)] = toggle.gameObject().handle();
    }
}

// Prepares the reward layer out of view. The background and the box with combo and score both
// start at 2771, so the background's lower edge is at 1811, far above the canvas top at 960, and
// they can later be brought down together.
void BuildRewards(engine::Engine& e, engine::Transform& canvas, SingleView& view,
                  SingleSecondBGController& reward) {
    const auto& sz = kTheme.sizes;
    auto& background =
        makePanel(canvas, "SecondBackground", {0, 2771}, {kWidth, kHeight}, kSecondBackground, 0);
    background.raycastTarget = false;
    reward.secondBackground = background.gameObject().handle();
    auto& meteorParent = e.create("MeteorBox", &canvas);
    // The meteor controller gets template names instead of objects, and its own object as the
    // parent for the pieces, so whatever it spawns there stays in one place in the canvas.
    auto& meteors = meteorParent.addComponent<MeteorBoxController>();
    meteors.meteorStar = kMeteorStar;
    meteors.meteorMoveLine = kMeteorMoveLine;
    meteors.meteorLine = kMeteorLine;
    meteors.piecesParent = meteorParent.handle();
    reward.meteorBoxController = meteors.handle<MeteorBoxController>();
    auto& box = makeChild(canvas, "SecondBox", {0, 2771}, {kWidth, 200});
    reward.secondBox = box.handle();
    // The box lies 158 above the centre when in: its score stands just under the top bar.
    const float boxY = kHeight / 2 - kTopBarHeight - 60 - 158;
    // boxY works out to 412. With the box in at 158, the captions lie at 158 + 412 + 40 = 610 and
    // the values at 550, close under the top bar's edge at 630.
    makeText(box.transform(), "ComboCaption", "连击", {-330, boxY + 40}, {200, 50}, sz.caption,
             ui::TextAnchor::MiddleCenter, engine::Color{1, 1, 1, 0.7f});
    reward.comboValue = makeText(box.transform(), "ComboValue", "0", {-330, boxY - 20}, {200, 80},
                                 sz.heading, ui::TextAnchor::MiddleCenter, kTheme.palette.accent)
                            .gameObject()
                            .handle();
    makeText(box.transform(), "ScoreCaption", "得分", {200, boxY + 40}, {300, 50}, sz.caption,
             ui::TextAnchor::MiddleCenter, engine::Color{1, 1, 1, 0.7f});
    reward.scoreValue = makeText(box.transform(), "ScoreValue", "0000", {200, boxY - 20}, {300, 80},
                                 sz.title, ui::TextAnchor::MiddleCenter, engine::Color{1, 1, 1, 1})
                            .gameObject()
                            .handle();
    reward.scoreAmountText = view.scoreAmountText;
    reward.topBarAnimator = view.animator;
    reward.increaseScoreBox = kScoreBox;
    // Read by position: first pop, second pop, then the entrance sound of the reward layer.
    reward.bubblePo = {Clip("Audio/bubble-pop"), Clip("Audio/bubble-pop-second"),
                       Clip("Audio/second-entrance")};
    // Loads the sounds for 20, 30, 40 and 50, so the clip for a combo has index combo / 10 - 2. A
    // clip that cannot be loaded is still pushed, as null, which keeps the later ones at their
    // index.
    for (int combo = 20; combo <= 50; combo += 10) {
        reward.comboClip.push_back(Clip("Audio/combo-" + std::to_string(combo)));
    }
}

// The banner starts at 1616 with its lower edge at 1526, above the canvas top at 960. Text and
// sound source are children found under it, as the reward controller is given the banner object
// alone.
void BuildBanner(engine::Engine& e, engine::Transform& canvas, SingleSecondBGController& reward) {
    auto& banner = makePanel(canvas, "EffectsTransitionBox", {0, 1616}, {820, 180},
                             kTheme.palette.accent, kTheme.shapes.panelRadius);
    banner.raycastTarget = false;
    makeText(banner.transform(), "Text", "", {0, 0}, {800, 160}, kTheme.sizes.title,
             ui::TextAnchor::MiddleCenter, kTheme.palette.onPrimary);
    e.create("Audio", &banner.transform()).addComponent<audio::AudioSourceComponent>().playOnAwake =
        false;
    reward.effectsTransitionBox = banner.gameObject().handle();
}

// Builds what lies below the top bar: the start button, the note's name, the miss line, the
// keyboard, the two corner buttons and the button that ends a song.
void BuildDrillFloor(engine::Engine& e, engine::Transform& canvas, SingleView& view,
                     SinglePlayController& drill, SingleSongController& song) {
    const auto& sh = kTheme.shapes;
    std::weak_ptr<SinglePlayController> weakDrill = drill.handle<SinglePlayController>();
    auto& play = makeButton(canvas, "PlayButton", "开始", {0, 0}, {360, sh.buttonHeight});
    Bind(play, [weakDrill] {
        // While the drill is disabled a press is ignored, so it cannot start a drill beneath a
        // running song.
        if (auto d = weakDrill.lock(); d && d->enabled()) {
            d->StartButton();
        }
    });
    view.playButton = play.gameObject().handle();

    auto& label =
        makeText(canvas, "SolFaName", "", {0, kKeyboardTop + 90}, {600, 120}, kTheme.sizes.title,
                 ui::TextAnchor::MiddleCenter, kTheme.palette.primary);
    auto pulse = std::make_shared<engine::AnimatorController>();
    pulse->addState("New State", engine::AnimationClip{
                                     0.3f, false, [](engine::GameObject& o, float t) {
                                         // The name appears at 1.25 times its size and shrinks to
                                         // normal: 1.125 at 0.15 s and 1 at 0.3 s. The min holds
                                         // it at 1 should the time run past the clip's end, where
                                         // the scale would otherwise go on falling.
                                         const float k = 1 + 0.25f * (1 - std::min(t / 0.3f, 1.f));
                                         o.transform().setLocalScale({k, k, 1});
                                     }});
    pulse->setDefault("New State");
    label.gameObject().addComponent<engine::Animator>().setController(pulse);
    view.solFaName = label.gameObject().handle();

    // Bubbles are lost where their lower edge meets this line.
    auto& miss = e.create("MissLine", &canvas);
    // buildSingle lets the bubble layer collide with this layer and no other, so a miss line on a
    // different layer would never be hit.
    miss.setLayer(ScoreViewSingle::kMissLineLayer);
    miss.transform().setLocalPosition({0, kKeyboardTop + 20, 0});
    auto& box = miss.addComponent<engine::BoxCollider2D>();
    // Centred at -500 and 40 high, the collider reaches from -520 to -480, so its upper side is 40
    // above the keys. Twice the canvas width leaves no way round it at the sides.
    box.size = {kWidth * 2, 40};
    // Autoplay is turned off before the clip is set, so that the miss sound does not play on
    // entering the scene.
    miss.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    miss.getComponent<audio::AudioSourceComponent>()->setClip(Clip("Audio/single-miss"));
    miss.addComponent<NoteCollisionSingle>();

    auto& keys = makePanel(canvas, "KBObject", {0, -kHeight / 2 + kKeyboardHeight / 2},
                           {kWidth, kKeyboardHeight}, kTheme.palette.ink, 0);
    keys.raycastTarget = false;
    auto& board = keys.gameObject();
    // The panel was placed by its centre at (0, -740). With the pivot moved to the top left, the
    // same place is written as (-540, -520), so the position has to be set again after the pivot.
    // The keys, which share this pivot, then count from that corner.
    board.transform().setPivot({0, 1});
    board.transform().setLocalPosition({-kWidth / 2, kKeyboardTop, 0});
    auto& kb = board.addComponent<KBInit7>();
    kb.whiteImage = kWhiteKey;
    kb.blackImage = kBlackKey;
    view.KBObject = board.handle();

    // Below the drill area: the help on the left, the instrument on the right.
    auto& tutorial01 =
        makeChild(canvas, "Tutorial01", {kWidth / 2 - 100, kKeyboardTop + 75}, {150, 96});
    auto& instrument = makeButton(tutorial01.transform(), "MusicalInstrumentButton", "", {0, 0},
                                  {150, 96}, ButtonStyle::Secondary);
    OpensPopup(instrument, kInstrumentPopup);
    view.musicalInstrumentIcon = instrument.gameObject().handle();
    const std::array<const char*, 4> instruments{"钢琴", "小提琴", "吉他", "口琴"};
    // The button has no label of its own; four names lie over one another in its middle, and the
    // view gets them by index to show one. The order matches the instrument lists in the popups.
    for (size_t i = 0; i < instruments.size(); ++i) {
        view.musicalInstrumentIconList[i] =
            makeText(instrument.gameObject().transform(), "Icon" + std::to_string(i + 1),
                     instruments[i], {0, 0}, {140, 60}, kTheme.sizes.caption,
                     ui::TextAnchor::MiddleCenter, kTheme.palette.onSecondary)
                .gameObject()
                .handle();
    }
    auto& tutorial02 =
        makeChild(canvas, "Tutorial02", {-kWidth / 2 + 80, kKeyboardTop + 75}, {96, 96});
    auto& help = makeButton(tutorial02.transform(), "HelpButton", "?", {0, 0}, {96, 96},
                            ButtonStyle::Secondary);
    OpensPopup(help, kHelpPopup);

    std::weak_ptr<SingleSongController> weakSong = song.handle<SingleSongController>();
    auto& close = makeButton(canvas, "SongCloseButton", "结束歌曲",
                             {kWidth / 2 - 170, kHeight / 2 - kTopBarHeight - 80}, {300, 100},
                             ButtonStyle::Secondary);
    Bind(close, [weakSong] {
        // The counterpart of the start button's test: closing works just while the song controller
        // is enabled. The button itself is hidden until then.
        if (auto s = weakSong.lock(); s && s->enabled()) {
            s->songCloseClick();
        }
    });
    close.gameObject().setActive(false);
    view.songCloseAnimation = close.gameObject().handle();
}

// Fills the scene's message popup and opens it.
SingleController::ConfirmOpener ConfirmOpenerOf(engine::Engine& e, PopupOpener& opener) {
    std::weak_ptr<PopupOpener> weak = opener.handle<PopupOpener>();
    // The engine is captured by reference and so must outlive the returned function, which is
    // stored in the controllers. The opener is held weakly and may go first.
    return [&e, weak](const std::string& title, const std::string& text, PopupCallBack callback) {
        auto o = weak.lock();
        engine::GameObject* prototype = e.prototype(kConfirmPopup);
        // Without an opener or a registered prototype nothing opens, and the callback is dropped
        // without being called. Callers cannot count on an answer.
        if (!o || !prototype) {
            return;
        }
        // Writes to the template's prototype, so the message must be filled in before the popup is
        // opened from it. Each call sets all four fields, which leaves nothing over from the
        // message before.
        if (auto* content = prototype->getComponent<MountConfirmPopup>()) {
            content->titleText = title;
            content->contentText = text;
            content->yesShow = true;
            content->noShow = false;
        }
        // Set ahead of opening, so the popup cannot be answered while the opener still holds an
        // earlier callback.
        o->callBack = std::move(callback);
        o->OpenComfirmPopup();
    };
}

}  // namespace

// The order carries meaning: templates first, then the collision table, then the components, then
// the widgets that are bound to them. Controllers are created before the Build functions since
// these take them by reference.
void buildSingle(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    RegisterBubbles(engine);
    RegisterEffects(engine);
    RegisterKeys(engine);
    RegisterConfirmPopup(engine, kConfirmPopup);
    RegisterConfirmPopup(engine, kSettingsNotice);
    RegisterSettingsPopup(engine);
    RegisterInstrumentPopup(engine);
    RegisterHelpPopup(engine);
    RegisterResultPopup(engine);
    registerPointerToast(engine);
    // Bubbles meet only the miss line.
    engine.physics().resetLayerCollisions();
    // Goes through each layer and allows the bubble layer to meet one of them. Its own layer is
    // switched off too, so bubbles pass through each other. The table is reset just before because
    // it belongs to the engine and could still hold another scene's settings.
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer) {
        engine.physics().setLayerCollision(ScoreViewSingle::kBubbleLayer, layer,
                                           layer == ScoreViewSingle::kMissLineLayer);
    }

    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::Portrait);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    auto& ambient = engine.create("Particle System", &canvas);
    ambient.addComponent<engine::ParticleSystem>().settings.color = kTheme.palette.secondary;

    auto& view = canvasObject.addComponent<SingleView>();
    const PracticeCanvas parts =
        addPracticeCanvas(canvasObject, kResultPopup, kConfirmPopup, "Audio/bubble-pop");
    auto& reward = canvasObject.addComponent<SingleSecondBGController>();
    auto& combo = canvasObject.addComponent<ScoreComboSingleController>();
    auto& checker = canvasObject.addComponent<SingleCheckController>();
    auto& drill = canvasObject.addComponent<SinglePlayController>();
    auto& song = canvasObject.addComponent<SingleSongController>();
    // The scene starts in drill mode. The listeners test this flag, so exactly one of the two
    // controllers answers its buttons until the modes are switched.
    song.setEnabled(false);
    // Both controllers are cast to their common base so that one list can hold them, and each gets
    // its own opener function around the same PopupOpener.
    for (SingleController* controller :
         {static_cast<SingleController*>(&drill), static_cast<SingleController*>(&song)}) {
        controller->openConfirm = ConfirmOpenerOf(engine, parts.opener);
    }
    drill.showToast = pointerToastShower(engine, canvasObject);

    BuildRewards(engine, canvas, view, reward);
    BuildTopBar(canvas, view, drill, checker, combo);
    BuildDrillFloor(engine, canvas, view, drill, song);
    // Above the instrument, clear of the note's name; falling bubbles pass over it.
    addRankingBox(canvas, moduleName::single, {265, -300});
    BuildBanner(engine, canvas, reward);

    // One overlay and one chain are made and shared by both controllers, so drill and song do not
    // each put an overlay on the canvas.
    const auto tutorial =
        TutorialChain(MakeTutorialOverlay(canvas), &TutorialInfoController::SingleTutorial);
    drill.singleTutorial = tutorial;
    song.singleTutorial = tutorial;

    auto& camera = engine.create("Main Camera");
    auto& shake = camera.addComponent<ShakeCamera>();
    // What shakes is the keyboard object and not the camera the component sits on. The handle is
    // set in BuildDrillFloor, so this has to come after it. The component stays disabled until a
    // shake is wanted.
    shake.target = view.KBObject;
    shake.setEnabled(false);
}

}  // namespace app
