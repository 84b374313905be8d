/*
 * Shows the app's look on one portrait page: rich text, a grand staff with the notation glyphs,
 * the button styles and a popup. Nothing on it is bound to an action. The staff helpers work in
 * staff spaces from the staff's left edge for x and in steps of half a space for height, where
 * step 0 is the bottom line and step 8 the top one.
 */
#include "app/scenes/Gallery.h"

#include <algorithm>
#include <string>

#include "app/GrandStaff.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace app {

namespace {

// Notation code points of the music font.
constexpr char32_t kWholeHead = U'\uE12B', kHalfHead = U'\uE12C', kFilledHead = U'\uE12D';
constexpr char32_t kDot = U'\uE1A8';
constexpr char32_t kSharp = U'\uE10E', kFlat = U'\uE114', kNatural = U'\uE113';
// Index 0 is the eighth note's flag and each further entry halves the note value. The code points
// for stems down are not consecutive, so they are listed and not counted up from the first.
constexpr char32_t kFlagsUp[] = {U'\uE190', U'\uE191', U'\uE192', U'\uE193'};
constexpr char32_t kFlagsDown[] = {U'\uE194', U'\uE197', U'\uE198', U'\uE199'};
// Index i is the rest of value 1 / 2^i, from the whole rest to the 128th; the order must hold, as
// the object names are computed from the index.
constexpr char32_t kRests[] = {U'\uE100', U'\uE101', U'\uE107', U'\uE109',
                               U'\uE10A', U'\uE10B', U'\uE10C', U'\uE10D'};
constexpr char32_t kTrebleClef = U'\uE19E', kBassClef = U'\uE19C';

// Stems grow with the number of flags so that the flags clear the head.
float flagStem(int extraFlags) {
    // The first two flags fit the normal stem, so 0 and 1 add nothing, while 2 adds 0.5 and 3 adds
    // 1. The max keeps index 0 from shortening the stem.
    return kTheme.staff.stemLength + 0.5f * static_cast<float>(std::max(0, extraFlags - 1));
}

void addTimeSignature(GrandStaff& staff, int index, float x) {
    for (int s : {GrandStaff::kTreble, GrandStaff::kBass}) {
        const std::string prefix = s == GrandStaff::kTreble ? "Treble" : "Bass";
        // The index only keeps object names distinct should a staff carry several signatures. The
        // digits stand on steps 4 and 0, one in each half of the staff.
        staff.glyph(prefix + "TimeTop" + std::to_string(index), U'4', x, s, 4);
        staff.glyph(prefix + "TimeBottom" + std::to_string(index), U'4', x, s, 0);
    }
}

void addTrebleNotes(GrandStaff& staff, float x0, float dx) {
    const float u = kTheme.staff.space;
    constexpr int T = GrandStaff::kTreble;
    float x = x0;
    // The whole note is the one drawn without a stem, so its first flag is false.
    staff.note("Whole", kWholeHead, x, T, 3, false, true);
    staff.note("Half", kHalfHead, x += dx, T, 2, true, true);
    staff.note("Dotted", kFilledHead, x += dx, T, 1, true, true);
    staff.glyph("Dot", kDot, x + 1.8f * u, T, 1);
    const char32_t accidentals[] = {kSharp, kFlat, kNatural};
    const char* names[] = {"Sharp", "Flat", "Natural"};
    for (int i = 0; i < 3; ++i) {
        x += dx;
        // The accidental goes first and its note 1.5 spaces to the right on the same step. With
        // the extra half step after each pair, one pair takes 1.5 dx, which is 3.9 spaces for the
        // dx of 2.6 used here.
        staff.glyph(names[i], accidentals[i], x, T, 3.f + i);
        staff.note(std::string(names[i]) + "Note", kFilledHead, x + 1.5f * u, T, 3.f + i, true,
                   true);
        x += 0.5f * dx;
    }
    x += 0.4f * dx;
    for (int i = 0; i < 4; ++i) {
        const std::string n = "FlagUp" + std::to_string(8 << i);
        const engine::Vec2 end =
            staff.note(n + "Note", kFilledHead, x += dx, T, 0, true, true, flagStem(i));
        // The note returns the end of its stem as a position, but a glyph wants a step, so the
        // height above step 0 is divided by half a space. A stem ending 3.5 spaces above the
        // bottom line gives step 7.
        staff.glyph(n, kFlagsUp[i], end.x, T, (end.y - staff.stepY(T, 0)) / (u / 2));
    }
}

void addBassNotes(GrandStaff& staff, float x0, float dx) {
    const float u = kTheme.staff.space;
    constexpr int B = GrandStaff::kBass;
    // Rests on the middle line, the whole rest hanging from the fourth line.
    float x = x0;
    for (int i = 0; i < 8; ++i)
        staff.glyph("Rest" + std::to_string(1 << i), kRests[i], x += dx, B, i == 0 ? 6 : 4);
    // The loop above moves on before drawing, so x is still at the last rest here; this adds a
    // little extra room before the notes.
    x += 0.3f * dx;
    for (int i = 0; i < 4; ++i) {
        const std::string n = "FlagDown" + std::to_string(8 << i);
        // The heads sit on the top line with stems down, so the flags fall inside the staff. From
        // step 8, a stem of 3.5 spaces ends on step 1.
        const engine::Vec2 end =
            staff.note(n + "Note", kFilledHead, x += dx, B, 8, true, false, flagStem(i));
        staff.glyph(n, kFlagsDown[i], end.x, B, (end.y - staff.stepY(B, 0)) / (u / 2));
    }
}

void addStaffCard(engine::Transform& canvas) {
    const auto& sh = kTheme.shapes;
    const float u = kTheme.staff.space;
    auto& card = makePanel(canvas, "StaffCard", {0, 250}, {1080 - 2 * sh.margin + 16, 640},
                           kTheme.palette.surface, sh.panelRadius);
    card.raycastTarget = false;
    makeText(card.transform(), "Caption", "乐谱字形：谱号、符头、变音记号、休止符、符尾与拍号",
             {0, 270}, {920, 60}, kTheme.sizes.caption, ui::TextAnchor::MiddleCenter,
             kTheme.palette.mutedText);
    GrandStaff staff(card.transform(), "GrandStaff", {0, 30}, 940);
    const float left = staff.left();
    // Each clef is set on the line it names: the G line at step 2 for treble, the F line at step 6
    // for bass.
    staff.glyph("TrebleClef", kTrebleClef, left + 0.6f * u, GrandStaff::kTreble, 2);
    staff.glyph("BassClef", kBassClef, left + 0.6f * u, GrandStaff::kBass, 6);
    addTimeSignature(staff, 1, left + 4 * u);
    addTrebleNotes(staff, left + 6.5f * u, 2.6f * u);
    addBassNotes(staff, left + 5 * u, 2.6f * u);
    // The time-signature digits, all ten, under the staff.
    for (int d = 0; d <= 9; ++d)
        staff.glyph("Digit" + std::to_string(d), static_cast<char32_t>(U'0' + d),
                    -9 * u + 2 * u * static_cast<float>(d), GrandStaff::kBass, -9);
}

void addButtons(engine::Transform& canvas) {
    const auto& sh = kTheme.shapes;
    const float w = 300;
    const float y = -180;
    // Centers lie one width plus one spacing apart, so the gap between neighbors is exactly the
    // theme's spacing.
    makeButton(canvas, "StartButton", "开始练习", {-(w + sh.spacing), y}, {w, sh.buttonHeight});
    makeButton(canvas, "SettingsButton", "设置", {0, y}, {w, sh.buttonHeight},
               ButtonStyle::Secondary);
    makeButton(canvas, "BackButton", "返回", {w + sh.spacing, y}, {w, sh.buttonHeight},
               ButtonStyle::Secondary);
}

void addPopup(engine::Transform& canvas) {
    const auto& sh = kTheme.shapes;
    const engine::Vec2 size{860, 520};
    auto& popup = makePopup(canvas, "Popup", "提示", {0, -600}, size);
    // Needs makePopup to name its card "Panel"; the result is dereferenced directly. Children go
    // on the card so that their positions count from its center.
    auto& card = *popup.transform().find("Panel");
    makeText(card, "Message",
             "没有找到麦克风。请连接乐器或麦克风后重试，也可以用屏幕上的琴键作答。", {0, 20},
             {size.x - 2 * sh.margin, 160}, kTheme.sizes.body);
    const float w = 320;
    // Half the button's height is added to the margin, so that the button's lower edge, and not
    // its center, lies one margin above the card's bottom.
    const float y = -size.y / 2 + sh.margin + sh.buttonHeight / 2;
    makeButton(card, "OkButton", "确定", {-(w + sh.spacing) / 2, y}, {w, sh.buttonHeight});
    makeButton(card, "CancelButton", "取消", {(w + sh.spacing) / 2, y}, {w, sh.buttonHeight},
               ButtonStyle::Secondary);
}

}  // namespace

void buildGallery(engine::Engine& engine) {
    auto& canvas = makeCanvas(engine, device::Screen::Orientation::Portrait).transform();
    makeBackground(canvas);
    const auto& sh = kTheme.shapes;
    makeText(canvas, "Title", "视奏练习 · 界面一览", {0, 860}, {1080 - 2 * sh.margin, 100},
             kTheme.sizes.title);
    // The sample mixes color, size and bold tags and is long enough to wrap, so the page shows
    // both how tags are drawn and how lines break within the margins.
    makeText(canvas, "Paragraph1",
             "中文文本：<color=#D9534F>红色</color>、<size=56>大字</size>和<b>粗体</b>，"
             "长句会在框内自动换行，不会超出边界。",
             {0, 700}, {1080 - 2 * sh.margin, 140}, kTheme.sizes.body, ui::TextAnchor::UpperLeft);
    addStaffCard(canvas);
    addButtons(canvas);
    addPopup(canvas);
}

}  // namespace app
