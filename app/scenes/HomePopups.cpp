/*
 * Registers builder functions for the home scene's popups under string keys and builds the notice
 * strip straight onto a canvas. A popup builder makes a framed card, adds the popup's controller
 * to the root, lays out the controls and stores their handles in the controller's fields, while
 * clicks reach the controllers through handles. The templates refer to one another by key: the
 * profile names its table row and the name input, the chat its two bubbles, the notice list its
 * item. Popup roots are switched inactive before they are returned; rows and bubbles stay active.
 */
#include "app/scenes/HomePopups.h"

#include <array>
#include <string>

#include "app/PopupTemplates.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/InformationCollectController.h"
#include "shell/InputPopup.h"
#include "shell/MessagePopupController.h"
#include "shell/NoticeController.h"
#include "shell/NoticePopupController.h"
#include "shell/ProfilePopupController.h"

namespace app::homepopups {

namespace {

// These keys serve twice, once to register a builder and once as the value a controller or opener
// receives, so both uses must go through the same constant. kNameInput, for example, is registered
// by RegisterNameInput and handed to the edit button's opener in RegisterProfile.
constexpr const char* kNameInput = "Popups/NameInputPopup";
constexpr const char* kRow = "Popups/ProfilePopup/RowData";
constexpr const char* kNoticeItem = "Popups/NoticePopup/Item";
constexpr const char* kUserBubble = "Popups/MessagePopup/UserItem";
constexpr const char* kSupportBubble = "Popups/MessagePopup/MelvoraItem";
constexpr const char* kTickerItem = "Home/NoticeItem";

// Shared width of the list rows, the scroll views and the boxes laid out with them. A row spans
// -430 to 430 around its centre, and the column positions and bubble offsets below are worked out
// for that span.
constexpr float kListWidth = 860;
constexpr float kSmallButton = 260;

// Places the object by its top edge, `top` below its parent's top, so that it keeps its
// place when the parent grows downwards.
void PinTop(engine::Transform& t, float x, float top) {
    // Anchor and pivot both sit at the middle of the top edge, so the offset runs between two top
    // edges and y must be negative to go down. The size is left as it was: with top 86 and a
    // height of 44 the object covers 86 to 130 below the parent's top.
    t.setAnchors({0.5f, 1}, {0.5f, 1});
    t.setPivot({0.5f, 1});
    t.setAnchoredPosition({x, -top});
}

// Stretches the object over its parent's height below `top` and above `bottom`.
void StretchDown(engine::Transform& t, float x, float width, float top, float bottom) {
    // The vertical anchors follow both parent edges, so the second size value is a difference from
    // the parent's height, not a height. With top 144 and bottom 20 it is -164, which gives 76 in
    // a parent 240 high and 236 in one 400 high.
    t.setAnchors({0.5f, 0}, {0.5f, 1});
    t.setPivot({0.5f, 1});
    t.setSizeDelta({width, -top - bottom});
    t.setAnchoredPosition({x, -top});
}

// A label that shows its text as typed, tags and all.
ui::Text& PlainText(ui::Text& label) {
    // Returns the same label, so that the call can wrap makeText in place. The nickname, the input
    // boxes and the chat bubbles go through it, since they show what a person typed.
    label.richText = false;
    return label;
}

// A vertical scroll view: "<name>/Viewport/Content", the content growing down from the top.
engine::Transform& MakeScrollView(engine::Transform& parent, const std::string& name,
                                  engine::Vec2 centre, engine::Vec2 size) {
    auto& view = makeChild(parent, name, centre, size);
    auto& scroll = view.addComponent<ui::ScrollRect>();
    auto& viewport = makePanel(view.transform(), "Viewport", {0, 0}, size, {1, 1, 1, 0}, 0);
    // Replaces the position and size given just before, so the viewport follows the view if that
    // is resized. The panel is fully transparent and serves as the rectangle to which RectMask2D
    // clips the content.
    viewport.transform().fillParent();
    viewport.gameObject().addComponent<ui::RectMask2D>();
    // The content is as wide as the viewport and starts with no height. Its pivot is on the top
    // edge, so added height extends downwards and the first row keeps its place.
    auto& content = makeChild(viewport.transform(), "Content", {0, 0}, {0, 0});
    content.transform().setAnchors({0, 1}, {1, 1});
    content.transform().setPivot({0.5f, 1});
    content.transform().setSizeDelta({0, 0});
    content.transform().setAnchoredPosition({0, 0});
    scroll.content = &content.transform();
    // Callers get the content, not the view; RegisterChat climbs two parents from it to reach the
    // ScrollRect.
    return content.transform();
}

// A one-line text box: "<name>" with the field, its "Placeholder" and its "Text".
ui::InputField& MakeInputBox(engine::Transform& parent, const std::string& name,
                             engine::Vec2 centre, engine::Vec2 size,
                             const std::string& placeholder) {
    const auto& p = kTheme.palette;
    auto& box = makePanel(parent, name, centre, size, p.background, kTheme.shapes.cornerRadius);
    auto& field = box.gameObject().addComponent<ui::InputField>();
    // Leaves 24 free at either side: a box 740 wide gives 692 for the text. Placeholder and text
    // share this rectangle, so typing starts where the hint stood.
    const engine::Vec2 inner{size.x - 48, size.y};
    auto& hint = makeText(box.transform(), "Placeholder", placeholder, {0, 0}, inner,
                          kTheme.sizes.body, ui::TextAnchor::MiddleLeft, p.mutedText);
    auto& text = PlainText(makeText(box.transform(), "Text", "", {0, 0}, inner, kTheme.sizes.body,
                                    ui::TextAnchor::MiddleLeft));
    field.textComponent = &text;
    field.placeholder = hint.gameObject().handle();
    return field;
}

// The round close button at the card's top right corner.
void MakeCloseButton(engine::Transform& card, engine::Vec2 cardSize, Popup& popup) {
    // The centre lies 70 in from the card's top and right edges, which leaves 25 between them and
    // the 90 wide button. On a card of 960 by 1640 that is (410, 750).
    auto& close = makeButton(card, "CloseButton", "×", {cardSize.x / 2 - 70, cardSize.y / 2 - 70},
                             {90, 90}, ButtonStyle::Secondary);
    ui::bindClick(close, popup.handle<Popup>(), &Popup::noCloseCallBack);
}

// Returns the centre height of a button row whose bottom edge lies one theme margin above the
// card's bottom, measured from the card's centre. For a card 560 high this is -280 + margin + half
// the button height, so the result fits buttons of the theme's buttonHeight.
float BottomRowY(engine::Vec2 size) {
    const auto& sh = kTheme.shapes;
    return -size.y / 2 + sh.margin + sh.buttonHeight / 2;
}

// ------------------------------------------------------------------ profile

constexpr std::array<float, 6> kColumnX{-330, -175, -55, 75, 215, 355};
// Centres and widths go together: the first column covers -430 to -230, the second -230 to -120,
// and the last ends at 430, the right edge of a list row. Both the headings and the row cells read
// these arrays, so a change here moves them together.
constexpr std::array<float, 6> kColumnWidth{200, 110, 130, 130, 150, 150};

// The builder keeps the messagePopup pointer and not a copy of its characters, so the string must
// live as long as the template may be built; buildHome passes a constant. The controller receives
// title, hint and typed text as game objects, but the field itself as a component.
void RegisterNameInput(engine::Engine& engine, const char* messagePopup) {
    engine.registerTemplate(kNameInput, [messagePopup](engine::Engine& e) -> engine::GameObject& {
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{900, 560};
        auto [root, card, popup] = makePopupFrame(e, "NameInputPopup", "", size);
        root.addComponent<PopupOpener>().popupMatrice = messagePopup;
        auto& content = root.addComponent<InputPopup>();
        // The frame is made with an empty title, yet its Title object is still looked up, so the
        // card must have a child of that name.
        content.TitleText = card.find("Title")->gameObject().handle();
        auto& field = MakeInputBox(card, "Input", {0, 40}, {740, 120}, "请输入昵称");
        content.inputField = field.handle<ui::InputField>();
        content.placeHolder = field.placeholder;
        content.inputText = field.textComponent->gameObject().handle();
        popup.inputScenob = content.inputText;
        // Centres that lie half of (width + spacing) from the middle leave exactly one spacing
        // between the two buttons.
        const float w = 320;
        const float y = BottomRowY(size);
        auto& no = makeButton(card, "NoButton", "取消", {-(w + sh.spacing) / 2, y},
                              {w, sh.buttonHeight}, ButtonStyle::Secondary);
        auto& yes =
            makeButton(card, "YesButton", "确定", {(w + sh.spacing) / 2, y}, {w, sh.buttonHeight});
        ui::bindClick(no, popup.handle<Popup>(), &Popup::noCloseCallBack);
        ui::bindClick(yes, content.handle<InputPopup>(), &InputPopup::yesButtionClick);
        content.NoButton = no.gameObject().handle();
        content.YesButton = yes.gameObject().handle();
        root.setActive(false);
        return root;
    });
}

// The cells are named Cell0 to Cell5 in column order and start empty. Their x values are measured
// from the row's centre, so they line up with the headings when the row is centred in the table's
// width.
void RegisterRow(engine::Engine& engine) {
    engine.registerTemplate(kRow, [](engine::Engine& e) -> engine::GameObject& {
        auto& row = e.create("RowData");
        row.transform().setSizeDelta({kListWidth, 76});
        for (std::size_t c = 0; c < kColumnX.size(); ++c) {
            makeText(row.transform(), "Cell" + std::to_string(c), "", {kColumnX[c], 0},
                     {kColumnWidth[c], 70}, kTheme.sizes.caption);
        }
        // Two high and centred at -37, the line covers -38 to -36, the very bottom of the 76 high
        // row, and so rules stacked rows apart.
        makePanel(row.transform(), "Line", {0, -37}, {kListWidth, 2}, kTheme.palette.secondary, 0)
            .raycastTarget = false;
        return row;
    });
}

// The totals: four values over their captions, in a box of their own.
void BuildTotals(engine::Transform& card, ProfilePopupController& profile) {
    const auto& p = kTheme.palette;
    auto& box = makePanel(card, "TotalsBox", {0, 350}, {kListWidth, 210}, p.secondary,
                          kTheme.shapes.cornerRadius);
    box.raycastTarget = false;
    // The last member points at the controller's field that should receive the value's handle,
    // which lets one loop fill four differently named fields. These pointers are used only while
    // this function runs.
    struct Column {
        const char* name;
        const char* value;
        const char* caption;
        engine::Ref<engine::GameObject>* field;
    };
    const std::array<Column, 4> columns{{
        {"LevelAmountText", "1", "最高等级", &profile.levelAmountTextScenob},
        {"ScoreText", "0分", "总得分", &profile.scoreTextScenob},
        {"PlayTimesText", "0", "练习次数", &profile.playTimesTextScenob},
        {"NoteAmountText", "0个", "正确音符", &profile.noteAmountTextScenob},
    }};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Four columns share the box's 860, 215 each, so the centres fall at -322.5, -107.5, 107.5
        // and 322.5. The texts are 210 wide and leave 5 between neighbours.
        const float x = -322.5f + 215 * static_cast<float>(i);
        *columns[i].field =
            makeText(box.transform(), columns[i].name, columns[i].value, {x, 30}, {210, 80},
                     kTheme.sizes.heading, ui::TextAnchor::MiddleCenter, p.onSecondary)
                .gameObject()
                .handle();
        makeText(box.transform(), std::string(columns[i].name) + "Caption", columns[i].caption,
                 {x, -50}, {210, 56}, kTheme.sizes.caption, ui::TextAnchor::MiddleCenter,
                 p.mutedText);
    }
}

// The table and its message box stand on the popup's root, where the controller finds them.
void BuildTable(engine::Transform& root, ProfilePopupController& profile) {
    const auto& p = kTheme.palette;
    const engine::Vec2 size{kListWidth, 640};
    const engine::Vec2 centre{0, -230};
    auto& table = makeChild(root, "Data Table", centre, size);
    constexpr std::array<const char*, 6> kHeads{"时间", "等级", "正确", "连击", "正确率", "得分"};
    for (std::size_t c = 0; c < kHeads.size(); ++c) {
        makeText(table.transform(), std::string("Head") + std::to_string(c), kHeads[c],
                 {kColumnX[c], size.y / 2 - 35}, {kColumnWidth[c], 70}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, p.mutedText);
    }
    // Headings and list meet without a gap: the 70 high headings are centred at 285 and cover 250
    // to 320, while the list is 570 high around -35 and covers -320 to 250. A new heading height
    // has to be carried into both.
    MakeScrollView(table.transform(), "Scroll View", {0, -35}, {size.x, size.y - 70});
    profile.RowData = kRow;
    // The table starts hidden, and the message box made next, with the same centre and size,
    // starts visible. The popup therefore shows the log-in text until the two are switched.
    table.setActive(false);

    auto& box =
        makePanel(root, "HandleTextBox", centre, size, p.background, kTheme.shapes.cornerRadius);
    box.raycastTarget = false;
    makeText(box.transform(), "HandleText", ProfilePopupController::kLoginFirst, {0, 0},
             {size.x - 80, 200}, kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.mutedText);
}

// The frame and the controller come first, since the later steps write handles into the
// controller's fields or bind clicks to it. The captured messagePopup follows the same lifetime
// rule as in RegisterNameInput.
void RegisterProfile(engine::Engine& engine, const char* messagePopup) {
    engine.registerTemplate(kProfile, [messagePopup](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        const auto& sh = kTheme.shapes;
        const engine::Vec2 size{960, 1640};
        auto [root, card, popup] = makePopupFrame(e, "ProfilePopup", "个人中心", size);
        auto& opener = root.addComponent<PopupOpener>();
        // Both templates of the root's opener are the message popup. The edit button below has an
        // opener of its own, which names the input popup instead.
        opener.popupMatrice = messagePopup;
        opener.confirmMatrice = messagePopup;
        auto& profile = root.addComponent<ProfilePopupController>();
        MakeCloseButton(card, size, popup);

        // A corner radius of half the side turns the 150 square into a circle.
        auto& head = makePanel(card, "Head", {-330, 580}, {150, 150}, p.secondary, 75);
        profile.headScenob = head.gameObject().handle();
        profile.nickNameTextScenob =
            PlainText(makeText(card, "NickNameText", "", {-20, 580}, {440, 90},
                               kTheme.sizes.heading, ui::TextAnchor::MiddleLeft))
                .gameObject()
                .handle();
        auto& edit =
            makeButton(card, "EditButton", "修改", {330, 580}, {170, 96}, ButtonStyle::Secondary);
        edit.gameObject().addComponent<PopupOpener>().popupMatrice = kNameInput;
        // The click is bound to the controller's method and not to the opener just added, so the
        // button opens nothing by itself.
        ui::bindClick(edit, profile.handle<ProfilePopupController>(),
                      &ProfilePopupController::EditNameClick);
        profile.editButton = edit.gameObject().handle();

        BuildTotals(card, profile);

        auto& tabs = makeChild(card, "ReportTabs", {0, 170}, {kListWidth, 90});
        auto& group = tabs.addComponent<ui::ToggleGroup>();
        auto& recent =
            MakeToggle(tabs.transform(), "SolFaOption1", "最近练习", {-215, 0}, {400, 84}, group);
        auto& report =
            MakeToggle(tabs.transform(), "SolFaOption2", "练习报表", {215, 0}, {400, 84}, group);
        // Selected before the listeners are added, so ChangeBox1 cannot run while the popup is
        // still being built and BuildTable has yet to make the table.
        recent.setIsOn(true, false);
        const auto ref = profile.handle<ProfilePopupController>();
        // Switching tabs turns one toggle on and the other off. Testing the flag lets only the
        // newly chosen tab act, and locking the handle makes the listener do nothing once the
        // controller is gone.
        recent.onValueChanged.addListener([ref](bool on) {
            if (auto controller = ref.lock(); controller && on) {
                controller->ChangeBox1();
            }
        });
        report.onValueChanged.addListener([ref](bool on) {
            if (auto controller = ref.lock(); controller && on) {
                controller->ChangeBox2();
            }
        });

        BuildTable(root.transform(), profile);

        // The row is raised by 50 to make room for the version line, which is centred 40 above the
        // card's bottom and 50 high, so it takes 15 to 65.
        const float y = BottomRowY(size) + 50;
        auto& update = makeButton(card, "CheckUpdateButton", "检查更新", {-300, y},
                                  {kSmallButton, sh.buttonHeight}, ButtonStyle::Secondary);
        ui::bindClick(update, ref, &ProfilePopupController::checkUpdate);
        profile.checkUpdateButtonScenob = update.gameObject().handle();
        // A holder without a look of its own: the controller gets this one object, so sign-out and
        // account deletion can be shown or hidden together while the update button stays. With the
        // holder at 150 its buttons are centred at 0 and 300 on the card, and the three buttons of
        // 260 lie 40 apart.
        auto& exit = makeChild(card, "ExitButton", {150, y}, {560, sh.buttonHeight});
        auto& logout = makeButton(exit.transform(), "LogoutButton", "退出登录", {-150, 0},
                                  {kSmallButton, sh.buttonHeight}, ButtonStyle::Secondary);
        ui::bindClick(logout, ref, &ProfilePopupController::exitLogin);
        auto& remove = makeButton(exit.transform(), "DeleteButton", "注销帐号", {150, 0},
                                  {kSmallButton, sh.buttonHeight}, ButtonStyle::Secondary);
        remove.gameObject().find("Text")->getComponent<ui::Text>()->color = p.danger;
        // LogoutClick serves the button that deletes the account; signing out is exitLogin, on the
        // button before it. The two names are easily mixed up.
        ui::bindClick(remove, ref, &ProfilePopupController::LogoutClick);
        profile.exitButtonScenob = exit.handle();
        profile.versionScenob =
            makeText(card, "VersionText", "", {0, -size.y / 2 + 40}, {600, 50},
                     kTheme.sizes.caption, ui::TextAnchor::MiddleCenter, p.mutedText)
                .gameObject()
                .handle();
        root.setActive(false);
        return root;
    });
}

// ------------------------------------------------------------------ notices

// A template's root object drawn as a rounded panel.
engine::GameObject& RootPanel(engine::Engine& e, const std::string& name, engine::Vec2 size,
                              engine::Color color) {
    // The image sits on the root itself and not on a child, so the panel grows with the row when
    // the row's height is changed.
    auto& root = e.create(name);
    root.transform().setSizeDelta(size);
    auto& image = root.addComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = kTheme.shapes.cornerRadius;
    image.raycastTarget = false;
    return root;
}

// Title and time keep their distance from the top, 20 to 84 and 86 to 130, and the content takes
// the rest down to 20 above the bottom. The row can thus be made taller without moving the first
// two; at 240 the content is 76 high. The positions given to makeText do not matter, as PinTop and
// StretchDown replace them.
void RegisterNoticeItem(engine::Engine& engine) {
    engine.registerTemplate(kNoticeItem, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        auto& row = RootPanel(e, "Item", {kListWidth, 240}, p.background);
        auto& title = makeText(row.transform(), "Title Text", "", {0, 0}, {kListWidth - 60, 64},
                               kTheme.sizes.body, ui::TextAnchor::MiddleLeft);
        title.style = ui::Text::Style::Bold;
        PinTop(title.transform(), 0, 20);
        auto& time = makeText(row.transform(), "Time Text", "", {0, 0}, {kListWidth - 60, 44},
                              kTheme.sizes.caption, ui::TextAnchor::MiddleLeft, p.mutedText);
        PinTop(time.transform(), 0, 86);
        auto& content = makeText(row.transform(), "Content Text", "", {0, 0}, {0, 0},
                                 kTheme.sizes.caption, ui::TextAnchor::UpperLeft);
        StretchDown(content.transform(), 0, kListWidth - 60, 144, 20);
        return row;
    });
}

void RegisterNotices(engine::Engine& engine) {
    RegisterNoticeItem(engine);
    engine.registerTemplate(kNotices, [](engine::Engine& e) -> engine::GameObject& {
        const engine::Vec2 size{960, 1500};
        auto [root, card, popup] = makePopupFrame(e, "NoticePopup", "公告", size);
        MakeCloseButton(card, size, popup);
        auto& list = root.addComponent<NoticePopupController>();
        list.item = kNoticeItem;
        // The controller gets the scrolled content, not the view, as the parent for its items. On
        // the 1500 high card the list is 1240 high around -50, which leaves 180 above it for the
        // title and the close button and 80 below.
        list.itemParent = MakeScrollView(card, "Scroll View", {0, -50}, {kListWidth, size.y - 260})
                              .gameObject()
                              .handle();
        root.setActive(false);
        return root;
    });
    engine.registerTemplate(kTickerItem, [](engine::Engine& e) -> engine::GameObject& {
        auto& item = e.create("NoticeItem");
        item.transform().setSizeDelta({300, 96});
        auto& title = makeText(item.transform(), "Title Text", "", {0, 0}, {300, 96},
                               kTheme.sizes.caption, ui::TextAnchor::MiddleLeft);
        // A long title runs on past the 300 of its box instead of wrapping; the mask in
        // BuildNoticeStrip cuts off what leaves the strip.
        title.horizontalOverflow = ui::Text::Overflow::Overflow;
        return item;
    });
}

// ------------------------------------------------------------------ feedback chat

// A chat bubble: the time above it, the text inside, at the right for the user and at the
// left for the support team.
void RegisterBubble(engine::Engine& engine, const char* name, bool own) {
    engine.registerTemplate(name, [own](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        auto& row = e.create(own ? "UserItem" : "MelvoraItem");
        row.transform().setSizeDelta({kListWidth, 160});
        const float width = 640;
        // A bubble of 640 in a row of 860 can move 110 from the middle before it touches an edge.
        // Moving it by 100 puts the user's bubble at -220 to 420, 10 inside the row's right edge,
        // and the other one mirrors it.
        const float x = own ? (kListWidth - width) / 2 - 10 : -(kListWidth - width) / 2 + 10;
        auto& time = PlainText(
            makeText(row.transform(), "Time", "", {0, 0}, {width, 44}, kTheme.sizes.caption - 4,
                     own ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft, p.mutedText));
        PinTop(time.transform(), x, 0);
        auto& bubble = makePanel(row.transform(), "Bubble", {0, 0}, {0, 0},
                                 own ? p.primary : p.secondary, kTheme.shapes.cornerRadius);
        bubble.raycastTarget = false;
        // The bubble begins 50 below the row's top, under the 44 high time, and reaches the row's
        // bottom; the text inside keeps 28 free above and below. A text of height h therefore
        // needs a row of h + 106, and the initial 160 leaves 54.
        StretchDown(bubble.transform(), x, width, 50, 0);
        auto& content = PlainText(makeText(bubble.transform(), "Content", "", {0, 0}, {0, 0},
                                           kTheme.sizes.caption, ui::TextAnchor::UpperLeft,
                                           own ? p.onPrimary : p.onSecondary));
        StretchDown(content.transform(), 0, width - 48, 28, 28);
        return row;
    });
}

// The bubbles are registered under the very keys the controller receives as its two items. The
// flag decides side and colours, so swapping it would draw the user's messages as the support
// team's.
void RegisterChat(engine::Engine& engine) {
    RegisterBubble(engine, kUserBubble, true);
    RegisterBubble(engine, kSupportBubble, false);
    engine.registerTemplate(kChat, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        const engine::Vec2 size{960, 1640};
        auto [root, card, popup] = makePopupFrame(e, "MessagePopup", "意见反馈", size);
        MakeCloseButton(card, size, popup);
        auto& chat = root.addComponent<MessagePopupController>();
        chat.userItem = kUserBubble;
        chat.melvoraItem = kSupportBubble;
        auto& list = MakeScrollView(card, "Scroll View", {0, 40}, {kListWidth, 1240});
        chat.messageList = list.gameObject().handle();
        // One parent up from the content is the viewport, the next is the object with the
        // ScrollRect. This depends on the nesting made by MakeScrollView.
        chat.messageScrollRect = list.parent()->parent()->gameObject().handle();
        auto& failed = makePanel(card, "HandleTextBox", {0, 40}, {kListWidth, 240}, p.background,
                                 kTheme.shapes.cornerRadius);
        failed.raycastTarget = false;
        makeText(failed.transform(), "HandleText", "消息加载失败，请稍后再试", {0, 0},
                 {kListWidth - 80, 120}, kTheme.sizes.body, ui::TextAnchor::MiddleCenter,
                 p.mutedText);
        // Shares its centre with the list and starts hidden, the reverse of the profile's message
        // box, so an untouched popup shows the list.
        failed.gameObject().setActive(false);
        chat.handleTextBox = failed.gameObject().handle();

        // On the root, where the controller finds the send button.
        auto& send = makePanel(root.transform(), "Send Message", {0, -size.y / 2 + 110},
                               {kListWidth, 150}, p.secondary, kTheme.shapes.cornerRadius);
        send.raycastTarget = false;
        // The object is named by the controller's own constant, so the two cannot drift apart. The
        // box covers -410 to 190 and the send button 210 to 410, which leaves 20 between them and
        // 20 to the row's edges.
        auto& field = MakeInputBox(send.transform(), MessagePopupController::kInputField, {-110, 0},
                                   {600, 110}, "请输入您的意见");
        field.characterLimit = 200;
        // This is the text object inside the box, not the one that carries the InputField.
        chat.inputFieldMessage = field.textComponent->gameObject().handle();
        // The send button's holder goes by this name. The controller looks the button up, so treat
        // the names along this path as part of its contract.
        auto& area = makeChild(send.transform(), "Privacy Button", {310, 0}, {200, 110});
        auto& button = makeButton(area.transform(), "Button", "发送", {0, 0}, {200, 110});
        button.gameObject().getComponent<ui::Image>()->color = {1, 1, 1, 1};
        button.gameObject().find("Text")->getComponent<ui::Text>()->color = p.primary;
        ui::bindClick(button, chat.handle<MessagePopupController>(),
                      &MessagePopupController::addFeedback);
        root.setActive(false);
        return root;
    });
}

// ------------------------------------------------------------------ questionnaire

struct Question {
    // The number is typed into the text, so reordering questions means renumbering them by hand.
    const char* text;
    std::array<const char*, 4> answers;
};
// The order fixes what the toggles mean: answer a of question q becomes form.toggles[q * 4 + a].
// Moving an answer changes which index stands for it.
constexpr std::array<Question, 3> kQuestions{{
    {"1. 您的年龄段", {"12岁以下", "12-18岁", "18-30岁", "30岁以上"}},
    {"2. 您学习乐器多久了", {"还没开始", "1年以内", "1-3年", "3年以上"}},
    {"3. 您主要练习的乐器", {"钢琴", "电子琴", "吉他", "其他"}},
}};

void RegisterQuestionnaire(engine::Engine& engine, const char* messagePopup) {
    engine.registerTemplate(
        kQuestionnaire, [messagePopup](engine::Engine& e) -> engine::GameObject& {
            const auto& sh = kTheme.shapes;
            const engine::Vec2 size{960, 1360};
            auto [root, card, popup] =
                makePopupFrame(e, "InformationCollectPopup", "问卷调查", size);
            auto& form = root.addComponent<InformationCollectController>();
            form.messagePopup = messagePopup;
            // The first question stands at 680 - 230 = 450 and the others follow 320 apart, at 130
            // and -190. Answers stand 100 and 200 below their question, so a fourth block would
            // run past the card's bottom at -680.
            float y = size.y / 2 - 230;
            for (std::size_t q = 0; q < kQuestions.size(); ++q) {
                makeText(card, "Question" + std::to_string(q + 1), kQuestions[q].text, {0, y},
                         {kListWidth, 70}, kTheme.sizes.body, ui::TextAnchor::MiddleLeft);
                // With a group for each question, choosing an answer clears only the others of
                // that question. The group object merely carries the component; the toggles are
                // children of the card and join by reference.
                auto& group = makeChild(card, "Answers" + std::to_string(q + 1), {0, y}, {10, 10})
                                  .addComponent<ui::ToggleGroup>();
                // Allows a question to have no toggle on, so a chosen answer can also be tapped
                // off again.
                group.allowSwitchOff = true;
                for (std::size_t a = 0; a < 4; ++a) {
                    // For q = 1 and a = 2 the index is 6 and the name toggle7; the centre is
                    // (-215, -70), left column and second row, from 130 - 100 - 100. The integer
                    // division a / 2 has to happen before the cast, or the answers would step down
                    // by halves of a row.
                    const std::size_t index = q * 4 + a;
                    const engine::Vec2 centre{a % 2 == 0 ? -215.f : 215.f,
                                              y - 100 - static_cast<float>(a / 2) * 100};
                    form.toggles[index] =
                        MakeToggle(card, "toggle" + std::to_string(index + 1),
                                   kQuestions[q].answers[a], centre, {400, 84}, group)
                            .handle<ui::Toggle>();
                }
                y -= 320;
            }
            const float row = BottomRowY(size);
            const float width = 340;
            const float dx = (width + sh.spacing) / 2;
            ui::bindClick(makeButton(card, "CloseButton", "关闭", {-dx, row},
                                     {width, sh.buttonHeight}, ButtonStyle::Secondary),
                          popup.handle<Popup>(), &Popup::noCloseCallBack);
            ui::bindClick(
                makeButton(card, "ConfirmButton", "提交", {dx, row}, {width, sh.buttonHeight}),
                form.handle<InformationCollectController>(),
                &InformationCollectController::confirmPopup);
            root.setActive(false);
            return root;
        });
}

}  // namespace

// Shared parts are registered along with the popups that name them; without one of them a
// controller or opener would hold a key with no builder behind it. Three of the builders keep the
// messagePopup pointer after this returns.
void Register(engine::Engine& engine, const char* messagePopup) {
    RegisterNameInput(engine, messagePopup);
    RegisterRow(engine);
    RegisterProfile(engine, messagePopup);
    RegisterNotices(engine);
    RegisterChat(engine);
    RegisterQuestionnaire(engine, messagePopup);
}

void BuildNoticeStrip(engine::Transform& canvas) {
    const auto& p = kTheme.palette;
    auto& bar =
        makePanel(canvas, "NoticeBar", {0, -818}, {984, 84}, p.surface, kTheme.shapes.cornerRadius);
    // The button is on the bar itself, so the whole bar is the tap area for the list.
    auto& button = bar.gameObject().addComponent<ui::Button>();
    OpensPopup(button, kNotices);
    makeText(bar.transform(), "NoticeLabel", "公告", {-430, 0}, {100, 80}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, p.primary)
        .style = ui::Text::Style::Bold;
    // Inside the bar the strip covers -370 to 470, just right of the label that ends at -380. Its
    // mask keeps moving titles from running over the label.
    auto& strip = makeChild(bar.transform(), "Strip", {50, 0}, {840, 84});
    strip.addComponent<ui::RectMask2D>();
    auto& content = makeChild(strip.transform(), "Content", {0, 0}, {0, 84});
    // The content hangs by its left middle from the strip's left edge and has no width yet. Items
    // can extend to the right, and changing x alone slides them along.
    content.transform().setAnchors({0, 0.5f}, {0, 0.5f});
    content.transform().setPivot({0, 0.5f});
    content.transform().setAnchoredPosition({0, 0});
    auto& ticker = bar.gameObject().addComponent<NoticeController>();
    // The controller gets the place for its items and the key of their template. RegisterNotices
    // supplies that template, so Register belongs with this call.
    ticker.contentItem = content.handle();
    ticker.itemBox = kTickerItem;
}

}  // namespace app::homepopups
