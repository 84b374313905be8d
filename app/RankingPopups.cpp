/*
 * Builds the two ranking boards, the popup that shares a result, and the small ranking box that a
 * scene places on its own page. The boards come from one builder, which makes a page for each mode
 * and ties each tab to its page and to a method of the controller. Templates refer to one another
 * by name: the boards to the row and the share popup, the share popup to its message popup, so
 * they are registered together. The code lays out and connects objects; parts whose text is not
 * known yet start empty or hidden, and the controllers get handles to them.
 */
#include "app/RankingPopups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/PopupTemplates.h"
#include "app/SceneParts.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/HwRankingController.h"
#include "shell/PhotoTool.h"
#include "shell/RankingBoxController.h"
#include "shell/RankingController.h"
#include "shell/RankingShareController.h"
#include "shell/ShareUtil.h"

namespace app {

namespace {

constexpr const char* kRankingRow = "Popups/RankingRow";
constexpr const char* kShareMessagePopup = "Popups/ShareMessagePopup";
constexpr engine::Vec2 kPopupSize{1000, 1680};
constexpr float kRowWidth = 920;
constexpr engine::Color kAvatarPlaceholder = engine::Color::rgb(0xC9D6EE);
// The member's own row stands out from the list in a light accent.
constexpr engine::Color kOwnRow = engine::Color::rgb(0xFFF1DD);

// name is the prefix of the tab's object names, as in "singlePage", "singleItem" and
// "singleToggle"; label is the text on the tab.
struct Tab {
    const char* name;
    const char* label;
};
// The order is shared with the arrays of fields and handlers in RegisterRankingPopup, which are
// read with the same index. Moving an entry here alone would put one mode's label on another
// mode's list.
constexpr std::array<Tab, RankingModes::kCount> kTabs{{
    {"single", "单音"},
    {"rhythm", "节奏"},
    {"stave", "五线谱"},
    {"song", "乐曲"},
    {"chord", "和弦"},
}};

// A row of a ranking: rank badge, avatar, nickname, and the score line with the second line
// beside it. Own rows and list rows share it.
void FillRow(engine::GameObject& row, engine::Color background) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    // The visible row is 14 lower than kRowHeight, so rows placed one kRowHeight apart show a gap
    // between them. The size is set here, which also overrides the full height MakeRow starts
    // with.
    const float h = BaseRankingController::kRowHeight - 14;
    row.transform().setSizeDelta({kRowWidth, h});
    auto& image = row.addComponent<ui::Image>();
    image.color = background;
    image.cornerRadius = kTheme.shapes.cornerRadius;
    image.raycastTarget = false;
    auto& t = row.transform();
    // Across the row's 920, counted from its middle, the badge covers -445 to -295, the avatar
    // -280 to -170 and the text -140 to 400. Widening one of them means moving its neighbours. The
    // corner radii are half the heights, which makes the badge a pill and the avatar a circle.
    auto& badge = makePanel(t, "Badge", {-370, 0}, {150, 80}, p.secondary, 40);
    badge.raycastTarget = false;
    // Two objects in a row are called "Rank Text", this one under "Badge" and another under
    // "Text/Rank Box", so a lookup has to go through the parent.
    makeText(badge.transform(), "Rank Text", "", {0, 0}, {150, 80}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.onSecondary);
    makePanel(t, "Avatar", {-225, 0}, {110, 110}, kAvatarPlaceholder, 55).raycastTarget = false;
    auto& text = makeChild(t, "Text", {130, 0}, {540, h});
    makeText(text.transform(), "Name Text", "", {0, 30}, {540, 60}, sz.body,
             ui::TextAnchor::MiddleLeft);
    auto& box = makeChild(text.transform(), "Rank Box", {0, -32}, {540, 56});
    makeText(box.transform(), "Rank Text", "", {0, 0}, {540, 56}, sz.caption,
             ui::TextAnchor::MiddleLeft, p.mutedText);
    // Shares its box with the text before it; left and right alignment keep the two apart as long
    // as together they fit in 540.
    makeText(box.transform(), "Points Text", "", {0, 0}, {540, 56}, sz.caption,
             ui::TextAnchor::MiddleRight, p.mutedText);
}

// A row inside an existing page, where RegisterRow makes one on its own for the template. Both go
// through FillRow, so code that fills a row finds the same child names in either.
engine::GameObject& MakeRow(engine::Transform& parent, const std::string& name,
                            engine::Color background) {
    auto& row = makeChild(parent, name, {0, 0}, {kRowWidth, BaseRankingController::kRowHeight});
    FillRow(row, background);
    return row;
}

void RegisterRow(engine::Engine& engine) {
    engine.registerTemplate(kRankingRow, [](engine::Engine& e) -> engine::GameObject& {
        auto& row = e.create("RankingItem");
        FillRow(row, kTheme.palette.surface);
        return row;
    });
}

// A tab's list: a masked view that scrolls its content, holding the inactive row template
// and "Loading" until the list arrives.
engine::GameObject& MakeList(engine::Transform& page, float top, float bottom) {
    // top and bottom are heights in the page's coordinates, with y pointing up and the origin in
    // the middle. A top of 300 and a bottom of -700 give a view 1000 high centred at -200.
    const float h = top - bottom;
    auto& view = makeChild(page, "Scroll View", {0, (top + bottom) / 2}, {kRowWidth, h});
    view.addComponent<ui::RectMask2D>();
    // Fully transparent, but it still takes raycasts. The rows' own images do not, so a drag that
    // starts on a row or between rows reaches this view and can scroll it.
    auto& background = view.addComponent<ui::Image>();
    background.color = engine::Color::rgb(0xFFFFFF, 0);
    auto& scroll = view.addComponent<ui::ScrollRect>();
    auto& content = makeChild(view.transform(), "Content", {0, 0}, {0, 0});
    auto& c = content.transform();
    // Spans the view's width and hangs from its top edge. With the pivot at the top as well, a
    // greater height extends the content downwards and leaves the first row in place.
    c.setAnchors({0, 1}, {1, 1});
    c.setPivot({0.5f, 1});
    c.setSizeDelta({0, h});
    c.setAnchoredPosition({0, 0});
    scroll.content = &c;
    auto& loading = makeText(c, "Loading", "加载中…", {0, -120}, {kRowWidth, 80}, kTheme.sizes.body,
                             ui::TextAnchor::MiddleCenter, kTheme.palette.mutedText);
    // Pinned to the top of the content, not to its middle, so the text stays where it is when the
    // content's height changes.
    loading.transform().setAnchors({0.5f, 1}, {0.5f, 1});
    auto& item = MakeRow(c, "RankingItem", kTheme.palette.surface);
    item.setActive(false);
    // The result is the hidden row, not the scroll view, although the caller stores it in fields
    // named after the scroll view. The content is the row's parent.
    return item;
}

// Controller has to derive from BaseRankingController and have the fields set below. The lambda
// keeps rootName and title as bare pointers, so they must stay valid as long as the template is
// registered; string literals do.
template <class Controller>
void RegisterRankingPopup(engine::Engine& engine, const char* name, const char* rootName,
                          const char* title) {
    engine.registerTemplate(name, [rootName, title](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        const auto& sh = kTheme.shapes;
        auto [root, card, popup] = makePopupFrame(e, rootName, title, kPopupSize);
        auto& controller = root.addComponent<Controller>();
        controller.rankingItemMatrice = kRankingRow;
        const float top = kPopupSize.y / 2;

        auto& close = makeButton(card, "CloseButton", "×", {kPopupSize.x / 2 - 80, top - 80},
                                 {96, 96}, ButtonStyle::Secondary);
        ui::bindClick(close, popup.handle<Popup>(), &Popup::noCloseCallBack);
        auto& share = makeButton(card, "ShareButton", "分享", {-kPopupSize.x / 2 + 120, top - 80},
                                 {160, 96}, ButtonStyle::Secondary);
        OpensPopup(share, kRankingSharePopup);

        auto& group = root.addComponent<ui::ToggleGroup>();
        // Laid out downwards from the card's top at 840: the tabs are centred at 640 and the
        // member's own row at 490. The list starts 20 below the own row's full height and ends one
        // margin above the card's bottom.
        const float tabY = top - 200;
        const float ownY = tabY - 150;
        const float listTop = ownY - BaseRankingController::kRowHeight / 2 - 20;
        const float listBottom = -top + sh.margin;
        // Takes the same place as the own rows, so the two should not be visible together. It
        // belongs to the card and not to a page, which lets one text serve the five tabs.
        auto& guest =
            makeText(card, "GuestItem", "登录后可以看到自己的排名", {0, ownY}, {kRowWidth, 120},
                     kTheme.sizes.body, ui::TextAnchor::MiddleCenter, p.mutedText);
        guest.gameObject().setActive(false);
        controller.guestItem = guest.gameObject().handle();

        // These four arrays gather the controller's separate fields and methods so that the loop
        // can fill them by index. Their entries follow the order of kTabs, and a new mode needs an
        // entry in each.
        engine::Ref<engine::GameObject>* items[] = {&controller.singleItem, &controller.rhythmItem,
                                                    &controller.staveItem, &controller.songItem,
                                                    &controller.chordItem};
        engine::Ref<engine::GameObject>* lists[] = {
            &controller.singleScrollViewItem, &controller.rhythmScrollViewItem,
            &controller.staveScrollViewItem, &controller.songScrollViewItem,
            &controller.chordScrollViewItem};
        engine::Ref<ui::Toggle>* toggles[] = {&controller.singleToggle, &controller.rhythmToggle,
                                              &controller.staveToggle, &controller.songToggle,
                                              &controller.chordToggle};
        // Pointers to methods of the base class, so the same table works for both controllers.
        void (BaseRankingController::*handlers[])() = {
            &BaseRankingController::SingleRankingChange,
            &BaseRankingController::RhythmRamkingChange, &BaseRankingController::StaveRankingChange,
            &BaseRankingController::SongRankingChange, &BaseRankingController::ChordRankingChange};
        const float tabWidth = 176;
        // The middle tab, i = 2, is centred at x = 0 and the others lie 188 apart, at -376, -188,
        // 188 and 376. The outer edges reach 464 to each side, inside the card's 500. The fixed 2
        // holds for five tabs.
        for (int i = 0; i < RankingModes::kCount; ++i) {
            const std::string mode = kTabs[i].name;
            auto& page = makeChild(card, mode + "Page", {0, 0}, kPopupSize);
            auto& own = MakeRow(page.transform(), mode + "Item", kOwnRow);
            own.transform().setAnchoredPosition({0, ownY});
            *items[i] = own.handle();
            *lists[i] = MakeList(page.transform(), listTop, listBottom).handle();
            // Pages start hidden and no tab is chosen here; a page appears when its toggle reports
            // that it is on.
            page.setActive(false);

            auto& tab = MakeToggle(card, mode + "Toggle", kTabs[i].label,
                                   {(i - 2) * (tabWidth + 12), tabY}, {tabWidth, 96}, group);
            *toggles[i] = tab.handle<ui::Toggle>();
            // Runs for the tab that goes off as well as for the one that comes on: the first hides
            // its page, the second shows its page and then calls the handler, which thus finds the
            // page already active. The page and the controller are held by handle and checked,
            // since the toggle may report a change while they are being destroyed. The handler is
            // copied because the array ends with the builder.
            tab.onValueChanged.addListener(
                [target = controller.template handle<BaseRankingController>(),
                 shown = page.handle(), handler = handlers[i]](bool on) {
                    if (engine::GameObject* o = shown.get()) {
                        o->setActive(on);
                    }
                    if (BaseRankingController* live = target.get(); live && on) {
                        (live->*handler)();
                    }
                });
        }
        root.setActive(false);
        return root;
    });
}

constexpr render::Color kOn{0x3A, 0x6F, 0xD8};
constexpr render::Color kOff{0xB8, 0xB8, 0xB8};
constexpr render::Color kKnob{0xFF, 0xFF, 0xFF};

// The show/hide switch's pictures, 100 x 56 at twice that resolution: the track (a pill of
// one colour), or the knob alone at the right (on) or left (off) end.
std::shared_ptr<const render::Sprite> SwitchSprite(render::Color color, bool knob, bool on) {
    // The radius r is 56, half the height. The knob's centre is at x = 144 when on and 56 when
    // off, and its radius is 48, which leaves a rim of 8 pixels, or 4 units on screen. For the
    // track, on makes no difference.
    constexpr int w = 200, h = 112, r = h / 2;
    // Starts as zeros, so pixels outside the shape stay transparent.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    const int cx = on ? w - r : r;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dy = y + 0.5f - r;
            bool inside = false;
            if (knob) {
                const float dx = x + 0.5f - cx;
                inside = dx * dx + dy * dy <= (r - 8.f) * (r - 8.f);
            } else {
                // Distance to the nearest point of the middle line from x = 56 to x = 144, which
                // gives straight sides and round ends. At x = 100 dx is 0 and the full height is
                // inside; at x = 10 dx is -45.5, so only rows within about 32 of the middle are.
                const float dx = x + 0.5f - std::clamp(x + 0.5f, float(r), float(w - r));
                inside = dx * dx + dy * dy <= float(r * r);
            }
            if (inside) {
                std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                px[0] = color.r;
                px[1] = color.g;
                px[2] = color.b;
                px[3] = 255;
            }
        }
    }
    return std::make_shared<render::Sprite>(
        render::Sprite::whole(render::Texture::fromStraightRgba(w, h, rgba)));
}

// A QR code's look: finder squares in three corners and a fixed scatter of modules.
void MakeQrPattern(engine::Transform& parent, float size) {
    const auto& ink = kTheme.palette.ink;
    const int modules = 21;
    const float m = size / modules;
    // Takes a column and row counted from the top left and turns them into a centre measured from
    // the parent's middle, with y up. For size 400 a module is about 19, so the finder at column
    // 0, row 0 with span 7 is centred near (-133, 133).
    const auto square = [&](int col, int row, int span, engine::Color color) {
        makePanel(parent, "Module",
                  {(col + span / 2.f) * m - size / 2, size / 2 - (row + span / 2.f) * m},
                  {span * m, span * m}, color, 0)
            .raycastTarget = false;
    };
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{0, 14}}) {
        // Three nested squares make the dark ring, the light ring and the dark core. Each is drawn
        // over the one before, so the order matters.
        square(col, row, 7, ink);
        square(col + 1, row + 1, 5, kTheme.palette.surface);
        square(col + 2, row + 2, 3, ink);
    }
    for (int row = 0; row < modules; ++row) {
        for (int col = 0; col < modules; ++col) {
            // Leaves out 8 by 8 modules in each of the three corners: the 7 of the finder and one
            // empty line around it.
            const bool finder = (row < 8 && (col < 8 || col > 12)) || (row > 12 && col < 8);
            // Depends on the position alone, so the picture is the same each time. In row 0,
            // column 9 gives 117, which divides by 3 and is filled; column 8 gives 104 and stays
            // empty.
            if (!finder && (row * 7 + col * 13 + row * col) % 3 == 0) {
                square(col, row, 1, ink);
            }
        }
    }
}

void RegisterSharePopup(engine::Engine& engine) {
    // Registered along with the share popup because the PopupOpener below is given this name to
    // open.
    registerMessagePopup(engine, kShareMessagePopup);
    engine.registerTemplate(kRankingSharePopup, [](engine::Engine& e) -> engine::GameObject& {
        const auto& p = kTheme.palette;
        const auto& sz = kTheme.sizes;
        const engine::Vec2 size{960, 1640};
        auto [root, card, popup] = makePopupFrame(e, "RankingSharePopup", "分享成绩", size);
        auto& controller = root.addComponent<RankingShareController>();
        auto& util = root.addComponent<ShareUtil>();
        root.addComponent<PhotoTool>();
        root.addComponent<PopupOpener>().popupMatrice = kShareMessagePopup;

        auto& close = makeButton(card, "CloseButton", "×", {size.x / 2 - 80, size.y / 2 - 80},
                                 {96, 96}, ButtonStyle::Secondary);
        ui::bindClick(close, popup.handle<Popup>(), &Popup::noCloseCallBack);

        // The picture that is shared.
        const engine::Vec2 area{820, 1060};
        // The panel covers y from -420 to 640. The close button above it and the switch and share
        // buttons below it stay outside, so they are not part of the picture; a control moved into
        // this range would be.
        auto& shot =
            makePanel(card, "ShareRect", {0, 110}, area, p.background, kTheme.shapes.panelRadius);
        shot.raycastTarget = false;
        util.shareRectScenob = shot.gameObject().handle();
        auto& s = shot.transform();
        makeText(s, "AppName", "识谱练习", {0, area.y / 2 - 90}, {700, 100}, sz.title,
                 ui::TextAnchor::MiddleCenter, p.primary);

        // "ContentBox", "NoLoginBox" and "QRContentBox" have the same place and size, so two of
        // them shown together would overlap. This one starts visible and the other two hidden, and
        // the controller gets handles to switch them.
        auto& content = makeChild(s, "ContentBox", {0, -40}, {area.x, 800});
        auto& c = content.transform();
        auto& avatar = makePanel(c, "HeadImage", {0, 250}, {220, 220}, kAvatarPlaceholder, 110);
        avatar.raycastTarget = false;
        controller.headImage = avatar.gameObject().handle();
        controller.nickNameText = makeText(c, "NickNameText", "", {0, 90}, {740, 80}, sz.heading,
                                           ui::TextAnchor::MiddleCenter)
                                      .gameObject()
                                      .handle();
        controller.rankingOfChinaText = makeText(c, "RankingOfChinaText", "全国排名", {0, -60},
                                                 {780, 150}, sz.body, ui::TextAnchor::MiddleCenter)
                                            .gameObject()
                                            .handle();
        controller.useTimeText = makeText(c, "UseTimeText", "练习时长", {0, -230}, {780, 150},
                                          sz.body, ui::TextAnchor::MiddleCenter)
                                     .gameObject()
                                     .handle();
        controller.contentBox = content.handle();

        auto& guest = makeChild(s, "NoLoginBox", {0, -40}, {area.x, 800});
        makeText(guest.transform(), "Text", "登录后分享你的全国排名", {0, 0}, {740, 200},
                 sz.heading, ui::TextAnchor::MiddleCenter, p.mutedText);
        guest.setActive(false);
        controller.noLoginBox = guest.handle();

        auto& qr = makeChild(s, "QRContentBox", {0, -40}, {area.x, 800});
        auto& code = makePanel(qr.transform(), "QRCode", {0, 60}, {460, 460}, p.surface, 0);
        code.raycastTarget = false;
        // The pattern is 400 wide on a panel of 460, which leaves a light border of 30 on each
        // side.
        MakeQrPattern(code.transform(), 400);
        makeText(qr.transform(), "Text", "扫码一起练习识谱", {0, -260}, {740, 80}, sz.body,
                 ui::TextAnchor::MiddleCenter, p.mutedText);
        qr.setActive(false);
        controller.qrContentBox = qr.handle();

        // The show/hide switch: a round knob on a track, with its label.
        auto& toggle = makeButton(card, "ShowQRContentButton", "", {0, -520}, {520, 96},
                                  ButtonStyle::Secondary);
        // Moves the label right to make room for the switch, which covers x from -240 to -140. The
        // lookups rely on makeButton creating a "Text" child even for an empty label.
        toggle.gameObject().find("Text")->transform().setAnchoredPosition({40, 0});
        toggle.gameObject().find("Text")->getComponent<ui::Text>()->setText(
            RankingShareController::kHideContent);
        toggle.gameObject().find("Text")->getComponent<ui::Text>()->fontSize = sz.body;
        // The first pair are the tracks for on and off, the second pair the knobs. Label, track
        // and knob all start in the on state, to match "ContentBox" being visible; a change to one
        // of them has to be made to the others.
        controller.showButtonImage = SwitchSprite(kOn, false, false);
        controller.noShowButtonImage = SwitchSprite(kOff, false, false);
        controller.showImage = SwitchSprite(kKnob, true, true);
        controller.noShowImage = SwitchSprite(kKnob, true, false);
        // The track is added before the knob, so the knob is drawn on top. Both pictures have the
        // same size and place, with the knob's offset drawn into the sprite, so flipping the
        // switch takes new sprites and no movement.
        for (const auto& [name, sprite] : {std::pair{"Button", controller.showButtonImage},
                                           std::pair{"Image", controller.showImage}}) {
            auto& look = makeChild(toggle.transform(), name, {-190, 0}, {100, 56});
            auto& image = look.addComponent<ui::Image>();
            image.sprite = sprite;
            image.raycastTarget = false;
        }
        controller.showQRContentButton = toggle.gameObject().handle();
        ui::bindClick(toggle, controller.handle<RankingShareController>(),
                      &RankingShareController::showQRContentButtonClick);

        const float y = -size.y / 2 + kTheme.shapes.margin + kTheme.shapes.buttonHeight / 2;
        const float w = 400;
        auto& moments = makeButton(card, "ShareMomentsButton", "分享到朋友圈",
                                   {-(w + kTheme.shapes.spacing) / 2, y}, {w, 128});
        // Each share button gets two listeners, the controller's and then ShareUtil's. Both
        // bindings are needed, as the two components sit side by side on the root and are called
        // separately.
        ui::bindClick(moments, controller.handle<RankingShareController>(),
                      &RankingShareController::ShareMoments);
        ui::bindClick(moments, util.handle<ShareUtil>(), &ShareUtil::ShareMoments);
        auto& friends = makeButton(card, "ShareFriendButton", "分享给朋友",
                                   {(w + kTheme.shapes.spacing) / 2, y}, {w, 128});
        ui::bindClick(friends, controller.handle<RankingShareController>(),
                      &RankingShareController::ShareFriend);
        ui::bindClick(friends, util.handle<ShareUtil>(), &ShareUtil::ShareFriend);
        root.setActive(false);
        return root;
    });
}

}  // namespace

// The row comes along because both boards hand its template name to their controllers.
void registerRankingPopups(engine::Engine& engine) {
    RegisterRow(engine);
    RegisterRankingPopup<RankingController>(engine, kRankingPopup, "RankingPopup", "高手榜");
    RegisterRankingPopup<HwRankingController>(engine, kHwRankingPopup, "HwRankingPopup", "肝帝榜");
    RegisterSharePopup(engine);
}

// Unlike the popups this is no template: it builds the box at once under parent, and mode tells
// the controller which module the box stands for.
void addRankingBox(engine::Transform& parent, moduleName mode, engine::Vec2 centre) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    const engine::Vec2 size{500, 124};
    auto& box =
        makePanel(parent, "RankingBox", centre, size, p.surface, kTheme.shapes.cornerRadius);
    box.raycastTarget = false;
    auto& controller = box.gameObject().addComponent<RankingBoxController>();
    controller.moduleNameValue = mode;
    auto& t = box.transform();
    // The one text that starts visible, so until the controller changes it the box looks as it
    // does for someone who is not logged in.
    controller.noLoginText = makeText(t, "NoLoginText", "登录后查看排名", {0, 0}, {460, 80},
                                      sz.caption, ui::TextAnchor::MiddleCenter, p.mutedText)
                                 .gameObject()
                                 .handle();
    // Describes one line of the box. names and labels run in parallel, and labels points at fields
    // of the controller, to be filled once the texts exist.
    struct Line {
        const char* title;
        const char* names[3];  // caption, rank, change
        engine::Ref<engine::GameObject>* labels[3];
        float y;
    };
    // Mind the names: the field ending in "Value2" holds the place and the one ending in "Value"
    // the change. The lines are 56 high and centred at 29 and -29, so they stay 2 apart and inside
    // the box's 124.
    const Line lines[] = {
        {"高手榜",
         {"RankingText", "RankingValue2", "RankingValue"},
         {&controller.rankingText, &controller.rankingValue2, &controller.rankingValue},
         29},
        {"肝帝榜",
         {"HardWorkingText", "HardWorkingValue2", "HardWorkingValue"},
         {&controller.hardWorkingText, &controller.hardWorkingValue2, &controller.hardWorkingValue},
         -29},
    };
    // Three columns inside the box's margins: the title, the place ("排名1000位") and the
    // change ("上升1000位"), each wide enough for its longest text.
    const float left = -size.x / 2 + 20;
    // The widths use up the 460 between the margins exactly: the title runs from -230 to -130, the
    // place from -118 to 56 and the change from 56 to 230. Widening one column means narrowing
    // another.
    const float title = 100, column = 174;
    for (const Line& line : lines) {
        ui::Text* labels[] = {
            &makeText(t, line.names[0], line.title, {left + title / 2, line.y}, {title, 56},
                      sz.caption, ui::TextAnchor::MiddleLeft, p.onSecondary),
            &makeText(t, line.names[1], kRankingBoxUnknown,
                      {left + title + 12 + column / 2, line.y}, {column, 56}, sz.caption,
                      ui::TextAnchor::MiddleLeft),
            &makeText(t, line.names[2], kRankingBoxUnknown, {size.x / 2 - 20 - column / 2, line.y},
                      {column, 56}, sz.caption, ui::TextAnchor::MiddleRight, p.mutedText)};
        for (int i = 0; i < 3; ++i) {
            *line.labels[i] = labels[i]->gameObject().handle();
            // The handle is stored first, so the controller can still reach the hidden label and
            // show it later.
            labels[i]->gameObject().setActive(false);
        }
    }
}

}  // namespace app
