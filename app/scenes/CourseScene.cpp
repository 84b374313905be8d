/*
 * Builds the course practice screen in two stages: templates are registered by name, then a canvas
 * is made that carries both a CourseView and a CourseController. The builders put handles to the
 * visible parts into the view, while the start button's clicks go to the controller. The course's
 * name doubles as a button that opens the course list through a PopupOpener. The start button and
 * the message panel share one row under the staff, so they are meant to take turns there.
 */
#include "app/scenes/CourseScene.h"

#include <memory>
#include <string>

#include "Course/CourseController.h"
#include "Course/CourseView.h"
#include "Course/LevelUpPopupCourseController.h"
#include "app/ListPopups.h"
#include "app/PopupTemplates.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/scenes/PracticeSceneParts.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/MeasureNumberBox.h"
#include "score/ScoreTemplates.h"

namespace app {

namespace {

constexpr const char* kResultPopup = "Popups/LevelUpPopupCourse";
constexpr const char* kMessagePopup = "Popups/CourseMessage";
// The course list's popup, opened from the course's name.
constexpr const char* kCourseList = "ItemsCoursePopup";
constexpr const char* kFightLine = "Matrices/FightLine";
constexpr float kWidth = 1920;
constexpr float kBoxRow = 90;
// The row below the staff, above the hint keyboard.
constexpr float kPanelRowY = -205;
// Shared by the start button and the message panel, so that one replaces the other without a jump
// in height.
constexpr float kRowHeight = 96;

void RegisterResultPopup(engine::Engine& engine) {
    engine.registerTemplate(kResultPopup, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{900, 760};
        // The root must name the engine's own object and not a copy, since it is returned by
        // reference after these local bindings are gone.
        auto [root, card, frame] = makePopupFrame(e, "LevelUpPopupCourse", "", size);
        auto& popup = root.addComponent<LevelUpPopupCourseController>();
        makeResultStars(card, popup, 100);
        // The two results stand side by side, 200 to the left and right of the card's center, and
        // each starts at "0" until the popup's fields are used to write the real values.
        popup.SuccessText =
            makeResultNumber(card, "SuccessTextCaption", "正确率", "SuccessText", "0", -200);
        popup.StudyTimeText = makeResultNumber(card, "StudyTimeTextCaption", "练习时间（秒）",
                                               "StudyTimeText", "0", 200);
        auto& praise =
            makeText(card, "PositiveText", "太棒了，继续加油！", {0, -150}, {700, 60},
                     kTheme.sizes.body, ui::TextAnchor::MiddleCenter, kTheme.palette.primary);
        // The praise starts hidden; the popup holds the handle of its object, so it can be shown
        // or left out for each result.
        praise.gameObject().setActive(false);
        popup.positiveText = praise.gameObject().handle();
        makeResultCloseButton(card, popup, size);
        root.setActive(false);
        return root;
    });
}

// The measure-number box: its number only; a course neither loops nor counts by measures.
void RegisterMeasureNumberBox(engine::Engine& engine) {
    // The callback styles a box that the shared registration has already made. The number's text
    // is left unnamed because nothing about it changes here, and the face ignores presses since
    // the box has no action in a course.
    registerMeasureNumberBox(engine, [](engine::GameObject& box, ui::Image& face, ui::Text&) {
        face.color = kTheme.palette.secondary;
        face.raycastTarget = false;
        box.addComponent<MeasureNumberBox>();
    });
}

void BuildTopBar(engine::Transform& canvas, CourseView& view) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& t = makeTopBar(canvas);
    // The course's name opens the course list.
    auto& course =
        makeButton(t, "ShowItemCourseButton", "", {-560, 0}, {560, 84}, ButtonStyle::Secondary);
    auto& list = course.gameObject().addComponent<PopupOpener>();
    // Must equal the name under which registerCourseListPopup registers its popup. That call takes
    // no name, so unlike the other templates here, nothing ties the two spellings together.
    list.popupMatrice = kCourseList;
    ui::bindClick(course, list.handle<PopupOpener>(), &PopupOpener::OpenPopup);
    // Relies on makeButton giving its label the name "Text". The label starts empty and is filled
    // through courseNameText; the view also keeps the button's object, so it can reach the two
    // separately.
    auto* label = course.gameObject().find("Text")->getComponent<ui::Text>();
    label->fontSize = sz.caption;
    view.courseNameText = label->handle<ui::Text>();
    view.showItemCourseButton = course.gameObject().handle();
    makeText(t, "KeyCaption", "调号", {-170, 0}, {100, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    view.currentText =
        makeText(t, "CurrentText", "C", {-90, 0}, {90, 70}, sz.heading).handle<ui::Text>();
    view.statusText = makeText(t, "StatusText", "", {160, 0}, {300, 70}, sz.body,
                               ui::TextAnchor::MiddleCenter, p.primary)
                          .handle<ui::Text>();
}

void BuildStaffArea(engine::Transform& canvas, CourseView& view) {
    // Below the top bar by the height of the measure-number boxes over the treble staff.
    auto& staff = makeStaffView(canvas, "StaveView", kBoxRow);
    // The view keeps the whole staff object as well as the firework, which is a child of it and so
    // moves and hides with it.
    view.parentObject = staff.handle();
    view.firework = makeFirework(staff.transform()).handle();
}

void BuildControls(engine::Transform& canvas, CourseController& controller, CourseView& view) {
    auto& play = makeButton(canvas, "PlayButton", "开始练习", {0, kPanelRowY}, {360, kRowHeight});
    ui::bindClick(play, controller.handle<CourseController>(), &CourseController::StartButtonClick);
    // Switched off at the start, because it has the same center as the message panel and would
    // otherwise lie in the same place.
    play.gameObject().setActive(false);
    view.playButton = play.gameObject().handle();

    const MessagePanel panel =
        makeMessagePanel(canvas, {0, kPanelRowY}, {900, kRowHeight}, {-110, 640}, {330, 200});
    // The panel comes back as a small set of handles, which are copied into the view; the local
    // struct is not needed after this.
    view.titleText = panel.titleText;
    view.countDownNumberText = panel.countDownNumberText;
}

}  // namespace

void buildCourse(engine::Engine& engine) {
    ScoreTemplates::Register(engine);
    registerFightLine(engine, kFightLine);
    RegisterResultPopup(engine);
    RegisterMeasureNumberBox(engine);
    registerMessagePopup(engine, kMessagePopup);
    registerCourseListPopup(engine);
    registerKeys(engine);
    meetOnlyJudgeLine(engine);

    const PracticeCanvas parts =
        makeStaffCanvas(engine, kResultPopup, kMessagePopup, "Audio/click");
    auto& canvasObject = parts.canvas;
    auto& canvas = canvasObject.transform();
    // View and controller sit on the same canvas object. No line here hands one to the other, so
    // the object is all that links them in this function.
    auto& view = canvasObject.addComponent<CourseView>();
    auto& controller = canvasObject.addComponent<CourseController>();
    controller.fightLineMatrice = kFightLine;
    // The chord scene keeps this call's result to show further messages; here only the call itself
    // is needed.
    promptForMicrophone(parts);

    BuildStaffArea(canvas, view);
    BuildTopBar(canvas, view);
    BuildControls(canvas, controller, view);
    view.keyBoard88 = makeHintKeyboard(canvas, kWidth).handle();
    makeHitEffect(engine);
}

}  // namespace app
