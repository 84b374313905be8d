#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/SceneParts.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine
namespace render {
struct Sprite;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
class BaseLevelUpPopupController;
class LevelUpPopupStaveController;
class UIKeyController;

namespace app {

// The pieces the scrolling-staff practice scenes share besides those of app/SceneParts.h, so
// that every mode looks alike.

// The landscape canvas of a staff scene on its background, with the parts every practice canvas
// carries (addPracticeCanvas).
PracticeCanvas makeStaffCanvas(engine::Engine& engine, const char* resultPopup,
                               const char* messagePopup, const char* clip = nullptr);

// The round back button, also on the back key, that leads to the home scene.
ui::Button& makeBackButton(engine::Transform& parent, engine::Vec2 centre);

// The bar across the top of the landscape canvas, with the back button at its left end; gives the
// bar, for the mode's own controls.
constexpr float kTopBarHeight = 110;
engine::Transform& makeTopBar(engine::Transform& canvas);
// The object the staff is drawn in: the canvas below the top bar and `below` more.
engine::GameObject& makeStaffView(engine::Transform& canvas, const std::string& name,
                                  float below = 0);
// The burst of sparks over the staff that the mode sets off.
engine::GameObject& makeFirework(engine::Transform& staff);
// The top bar's progress of a run: the bar whose study part fills to about half, the exam part
// beyond, with the study star on it at x and the exam star at its right end.
struct RunProgress {
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> trainStar;
    engine::Ref<engine::GameObject> examStar;
};
RunProgress makeRunProgress(engine::Transform& bar, float x, float fillAmount);
// The message panel of the row below the staff: the title, and the count-down beside it while there
// is one, each in its column (centre x and width) of the panel.
struct PanelColumn {
    float x;
    float width;
};
struct MessagePanel {
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> countDownNumberText;
};
MessagePanel makeMessagePanel(engine::Transform& canvas, engine::Vec2 centre, engine::Vec2 size,
                              PanelColumn title, PanelColumn countDown);

// The canvas's detection component listens only where the microphone is allowed (or needs no
// permission) and warns in the scene's message popup where it is not. Gives what fills that popup
// with a title and a text and opens it (nothing once the opener is gone), for the mode's own
// notices.
using MessageShower = std::function<void(const std::string& title, const std::string& text)>;
MessageShower promptForMicrophone(const PracticeCanvas& parts);

// The headline (the card's title) and the row of three stars of a result popup, the middle star
// raised, at height y of the card.
void makeResultStars(engine::Transform& card, BaseLevelUpPopupController& popup, float y);
// One number of a result popup: its caption above its value, in the column at x.
engine::Ref<engine::GameObject> makeResultNumber(engine::Transform& card,
                                                 const std::string& captionName,
                                                 const std::string& caption,
                                                 const std::string& name, const std::string& value,
                                                 float x);
// The close button alone at the foot of a result popup of that size.
void makeResultCloseButton(engine::Transform& card, BaseLevelUpPopupController& popup,
                           engine::Vec2 size);

// The frame of a result popup under root: the card with its headline, three stars, the
// failed-exam line, the close and next buttons and the win or fail sound, wired to popup;
// left inactive, as templates are. Gives the card, for the numbers of the mode.
engine::Transform& makeResultPopupFrame(engine::GameObject& root,
                                        LevelUpPopupStaveController& popup, engine::Vec2 size);

// The measure-number box's template of a whole-score staff: its number on a rounded face, which the
// box writes when it starts; complete gives it what the mode's box does.
constexpr engine::Vec2 kMeasureNumberBoxSize{64, 46};
using MeasureNumberBoxCompletion =
    std::function<void(engine::GameObject& box, ui::Image& face, ui::Text& number)>;
void registerMeasureNumberBox(engine::Engine& engine, const MeasureNumberBoxCompletion& complete);

// The judge line's template, on its own physics layer; note heads meet only that layer.
void registerFightLine(engine::Engine& engine, const std::string& name);
void meetOnlyJudgeLine(engine::Engine& engine);
// The key templates of the 88-key hint keyboard, and the keyboard itself, out of sight below the
// screen until a note waits too long. Gives the keyboard's object. The white keys name their notes
// small and grey, or dark and bold where the names must read on the hint colour too at the board's
// scale in the smallest window.
enum class KeyNames { Small, Bold };
void registerKeys(engine::Engine& engine, KeyNames names = KeyNames::Small);
engine::GameObject& makeHintKeyboard(engine::Transform& canvas, float width);
// The 88-key board of a keyboard's slide `width` wide: 20 in from either side, its top edge `top`
// above the slide's centre. Gives the board's object.
engine::GameObject& makeBoard88(engine::Transform& slide, float width, float top);
// The key picker's button template, and the picker's box under the picker object that carries
// the mode's key controller; the opener (the key in the top bar) shows it, a choice reloads
// the scene.
void registerKeyButton(engine::Engine& engine);
void buildKeyPicker(ui::Button& opener, UIKeyController& controller);
// The effect played at the judge line on each answered note.
void makeHitEffect(engine::Engine& engine);

}  // namespace app
