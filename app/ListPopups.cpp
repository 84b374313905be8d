/*
 * Builds the song and course selection popups with their list rows, and registers each as a
 * template the engine can make by name. A popup's list controller receives the name of its row
 * template, the scrolling content as a handle and the lit star sprite. Song and course rows share
 * a background and basic fields, and both popups share the scroll list and the close button. Rows
 * and popups are handed over inactive, so whoever makes one has to switch it on.
 */
#include "app/ListPopups.h"

#include <string>

#include "Course/CourseListController.h"
#include "Song/SongListController.h"
#include "Song/SongStudyHistoryListController.h"
#include "app/PopupTemplates.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "score/SongDataRow.h"
#include "score/UIKeyController.h"

namespace app {
namespace {

// These names tie a popup to its rows: the same constant is used to register a row and to set the
// controller's item. They are separate from the names of the created objects, such as SongItem.
constexpr const char* kSongPopup = "ItemsSongPopup";
constexpr const char* kSongItem = "SongListItem";
constexpr const char* kHistoryItem = "SongHistoryItem";
constexpr const char* kCoursePopup = "ItemsCoursePopup";
constexpr const char* kCourseItem = "CourseListItem";

const engine::Vec2 kCardSize{1560, 960};
const engine::Vec2 kListSize{1440, 460};
constexpr float kRowHeight = 120;
constexpr float kStarSize = 44;

// Makes the bare background of a row with no parent yet. It is 1400 wide, 40 less than the list,
// and takes no pointer hits itself.
engine::Transform& Row(engine::Engine& e, const std::string& name) {
    auto& root = e.create(name);
    root.transform().setSizeDelta({kListSize.x - 40, kRowHeight});
    auto& image = root.addComponent<ui::Image>();
    image.color = kTheme.palette.secondary;
    image.cornerRadius = kTheme.shapes.cornerRadius;
    image.raycastTarget = false;
    root.setActive(false);
    return root.transform();
}

// Grey stars "Star1" to "Star<count>" in a row around `centre`, lit by the lists.
void Stars(engine::Transform& parent, engine::Vec2 centre, int count, float size) {
    // Names count from 1. Subtracting (count + 1) / 2 centres the row, and the float division
    // keeps the half step an even count needs. Three stars of size 28 have a pitch of 34 and sit
    // at -34, 0 and 34.
    for (int a = 1; a <= count; ++a) {
        auto& star = makePanel(parent, "Star" + std::to_string(a),
                               {centre.x + (a - (count + 1) / 2.f) * (size + 6), centre.y},
                               {size, size}, engine::Color{1, 1, 1, 1}, 0);
        star.sprite = GreyStar();
        star.raycastTarget = false;
    }
}

// The name, key and difficulty of a song or course item, with its select button at the right.
void ItemBasics(engine::Transform& row) {
    // Positions are measured from the row's centre, whose edges are at -700 and 700. The name
    // covers -660 to -240, the mode -225 to -115 and the button 470 to 670. Song rows put their
    // score between 180 and 440, so widening a field here can run into it.
    const auto& p = kTheme.palette;
    makeText(row, "Song Name", "", {-450, 0}, {420, 80}, kTheme.sizes.body,
             ui::TextAnchor::MiddleLeft, p.text);
    makeText(row, "Song Mode", "", {-170, 0}, {110, 70}, kTheme.sizes.caption,
             ui::TextAnchor::MiddleCenter, p.onSecondary);
    // The box grows with the star limit, at 50 units a star, so a higher limit also needs room in
    // the row.
    const int stars = SongDataRow::kMaxStars;
    auto& box = makeChild(row, "Star Box", {20, 0}, {stars * (kStarSize + 6), kStarSize});
    Stars(box.transform(), {0, 0}, stars, kStarSize);
    makeButton(row, "Select Button", "选择", {570, 0}, {200, 88});
}

// A list that scrolls up and down: "Scroll View" with its "Content", whose children stack.
engine::GameObject& ScrollList(engine::Transform& parent, engine::Vec2 centre,
                               engine::GameObject*& content) {
    auto& view = makePanel(parent, "Scroll View", centre, kListSize, kTheme.palette.surface, 0);
    // Clips rows that have scrolled out of the view.
    view.gameObject().addComponent<ui::RectMask2D>();
    auto& scroll = view.gameObject().addComponent<ui::ScrollRect>();
    auto& list = view.gameObject().engine().create("Content", &view.transform());
    // Pinned by its top left corner, the content grows downwards and the first row stays at the
    // top. Its height starts at 0, as an empty list has no rows.
    list.transform().setAnchors({0, 1}, {0, 1});
    list.transform().setPivot({0, 1});
    list.transform().setRectSize({kListSize.x, 0});
    auto& layout = list.addComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 16;
    layout.padding = 8;
    scroll.content = &list.transform();
    // The content goes back through the reference and the view as the return value, because the
    // history pane's controller needs both.
    content = &list;
    return view.gameObject();
}

// Places the text just below the parent's centre; a caller that wants it elsewhere moves the
// result, as the song pane does.
ui::Text& Notice(engine::Transform& parent, const std::string& name, const std::string& text,
                 engine::Color color) {
    return makeText(parent, name, text, {0, -40}, {1200, 80}, kTheme.sizes.body,
                    ui::TextAnchor::MiddleCenter, color);
}

void CloseButton(engine::Transform& card, Popup& popup) {
    // Lies at -480 + 100 = -380 and reaches up to -325, which clears the song list's lower edge at
    // -280.
    auto& close = makeButton(card, "CloseButton", "关闭", {0, -kCardSize.y / 2 + 100}, {320, 110},
                             ButtonStyle::Secondary);
    // The click is bound to a handle of the popup and not to the bare reference.
    ui::bindClick(close, popup.handle<Popup>(), &Popup::noCloseCallBack);
}

void RegisterSongItems(engine::Engine& engine) {
    engine.registerTemplate(kSongItem, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        engine::Transform& row = Row(e, "SongItem");
        ItemBasics(row);
        // Centred at -672, 48, so the tag sticks out past the row's top left corner by 4 units to
        // the left and 8 upwards.
        auto& tips =
            makePanel(row, "NewTips", {-(kListSize.x - 40) / 2 + 28, 48}, {64, 40}, p.accent, 12);
        tips.raycastTarget = false;
        makeText(tips.transform(), "Text", "新", {0, 0}, {64, 40}, kTheme.sizes.caption - 6,
                 ui::TextAnchor::MiddleCenter, p.onPrimary);
        tips.gameObject().setActive(false);
        makeText(row, "TitleNothing", "暂无成绩", {310, 0}, {260, 70}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, p.mutedText);
        // Shares its place with TitleNothing, so only one of the two should be visible. A new row
        // starts with the text for no result, and this box is hidden below.
        auto& score = makeChild(row, "ScoreBox", {310, 0}, {260, 90});
        makeText(score.transform(), "ScoreLabel", "最高分", {-65, 20}, {120, 44},
                 kTheme.sizes.caption - 6, ui::TextAnchor::MiddleCenter, p.mutedText);
        makeText(score.transform(), "ScoreText", "", {-65, -20}, {130, 48}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, p.text);
        makeText(score.transform(), "RankingLabel", "排名", {65, 20}, {120, 44},
                 kTheme.sizes.caption - 6, ui::TextAnchor::MiddleCenter, p.mutedText);
        makeText(score.transform(), "RankingText", "", {65, -20}, {130, 48}, kTheme.sizes.caption,
                 ui::TextAnchor::MiddleCenter, p.accent);
        score.setActive(false);
        return row.gameObject();
    });
    engine.registerTemplate(kHistoryItem, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        engine::Transform& row = Row(e, "HistoryItem");
        makeText(row, "Song Name", "", {-500, 0}, {340, 80}, kTheme.sizes.body,
                 ui::TextAnchor::MiddleLeft, p.text);
        const auto& keys = UIKeyController::MODE_IONIAN_KEYS;
        const float pitch = 120;
        // The box is one pitch wide for each key in the table, so its width follows the table's
        // length.
        auto& box = makeChild(row, "KeyAndStarBox", {180, 0}, {pitch * keys.size(), kRowHeight});
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Each column is named by the raw key, not by the label shown. The offset is worked
            // out in floats because k and size() are unsigned and could not go below zero; three
            // keys would sit at -120, 0 and 120.
            auto& key = makeChild(box.transform(), keys[k].key,
                                  {(k + 0.5f - keys.size() / 2.f) * pitch, 0}, {pitch, kRowHeight});
            std::string label = keys[k].key;
            // Turns a two-character key ending in $ into a flat sign followed by the letter, so B$
            // is shown as ♭B. Other keys are shown as they are.
            if (label.size() == 2 && label[1] == '$') {
                label = std::string("\u266D") + label[0];
            }
            makeText(key.transform(), "KeyName", label, {0, 24}, {pitch, 48},
                     kTheme.sizes.caption - 4, ui::TextAnchor::MiddleCenter, p.onSecondary);
            // Three stars of 28 take 96 units, which fits the 120 of a column.
            Stars(key.transform(), {0, -24}, 3, 28);
        }
        return row.gameObject();
    });
}

void RegisterSongPopup(engine::Engine& engine) {
    engine.registerTemplate(kSongPopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        auto [root, card, popup] = makePopupFrame(e, "ItemsSongPopup", "选择歌曲", kCardSize);
        const engine::Vec2 listCentre{0, -50};

        // Both panes fill the whole card and lie over each other; the tabs choose between them.
        auto& songs = makeChild(card, "SongPane", {0, 0}, kCardSize);
        engine::GameObject* songContent = nullptr;
        ScrollList(songs.transform(), listCentre, songContent);
        auto& list = songs.addComponent<SongListController>();
        list.item = kSongItem;
        list.content = songContent->handle();
        list.starImageSprite = YellowStar();
        auto& notFound = Notice(songs.transform(), "Game404",
                                "暂时拿不到歌曲列表，先练练下面的歌曲吧", p.danger);
        // Moves the notice to -50 + 230 + 36 = 216, just above the list, so songs can still be
        // shown beneath it.
        notFound.transform().setAnchoredPosition({0, listCentre.y + kListSize.y / 2 + 36});
        notFound.fontSize = kTheme.sizes.caption;
        notFound.gameObject().setActive(false);
        list.game404 = notFound.gameObject().handle();
        // Left active, unlike the notice above, so the pane starts out in its loading state.
        list.loading =
            Notice(songs.transform(), "Loading", "加载中...", p.mutedText).gameObject().handle();

        auto& history = makeChild(card, "HistoryPane", {0, 0}, kCardSize);
        engine::GameObject* historyContent = nullptr;
        auto& historyView = ScrollList(history.transform(), listCentre, historyContent);
        auto& studies = history.addComponent<SongStudyHistoryListController>();
        studies.item = kHistoryItem;
        studies.content = historyContent->handle();
        studies.scrollView = historyView.handle();
        studies.starImageSprite = YellowStar();
        // Covers exactly the area of the list and starts hidden. The controller gets handles to
        // both this box and the scroll view.
        auto& noLogin = makeChild(history.transform(), "NoLoginBox", listCentre, kListSize);
        makeText(noLogin.transform(), "HandleText", "登录后可以看到练习记录", {0, 0}, {1200, 80},
                 kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.mutedText);
        noLogin.setActive(false);
        studies.noLoginBox = noLogin.handle();

        // Two tabs under the title: the songs, and the learner's history.
        auto& tabs = root.addComponent<ui::ToggleGroup>();
        // At 480 - 190 = 290, between the title and the notice above the list.
        const float tabY = kCardSize.y / 2 - 190;
        auto& songTab = MakeTab(card, "SongTab", "歌曲", {-120, tabY}, tabs, songs);
        MakeTab(card, "HistoryTab", "练习记录", {120, tabY}, tabs, history);
        songTab.setIsOn(true);
        // Shows the pane directly as well, so the starting state does not depend on the toggle
        // reporting a change.
        songs.setActive(true);
        CloseButton(card, popup);
        root.setActive(false);
        return root;
    });
}

void RegisterCoursePopup(engine::Engine& engine) {
    engine.registerTemplate(kCourseItem, [](engine::Engine& e) -> engine::GameObject& {
        engine::Transform& row = Row(e, "CourseItem");
        ItemBasics(row);
        return row.gameObject();
    });
    engine.registerTemplate(kCoursePopup, [](engine::Engine& e) -> engine::GameObject& {
        auto [root, card, popup] = makePopupFrame(e, "ItemsCoursePopup", "选择课程", kCardSize);
        engine::GameObject* content = nullptr;
        // With no tabs to make room for, the list sits 60 units higher than in the song popup,
        // from -220 to 240.
        ScrollList(card, {0, 10}, content);
        // There is a single list, so the controller sits on the card itself and not on a pane.
        auto& list = card.gameObject().addComponent<CourseListController>();
        list.item = kCourseItem;
        list.content = content->handle();
        list.starImageSprite = YellowStar();
        CloseButton(card, popup);
        root.setActive(false);
        return root;
    });
}

}  // namespace

void registerSongListPopup(engine::Engine& engine) {
    // The popup knows its rows only by template name, so the rows are registered together with it.
    RegisterSongItems(engine);
    RegisterSongPopup(engine);
}

void registerCourseListPopup(engine::Engine& engine) {
    RegisterCoursePopup(engine);
}

}  // namespace app
