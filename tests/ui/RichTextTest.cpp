/*
 * Checks parseRichText against a table that pairs each marked-up string with the styled runs it
 * should split into. Each row runs as a test of its own through one parameterised body. Good tags
 * vanish into the style of a run, while unknown, malformed or unclosed ones are expected back as
 * literal text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// An empty colour or size means that the markup set none, which differs from a run that names a
// default value.
RichTextRun run(std::string text, std::optional<RichTextColor> color = {},
                std::optional<float> size = {}, bool bold = false, bool italic = false) {
    return {std::move(text), color, size, bold, italic};
}

constexpr RichTextColor kRed{255, 0, 0, 255};
constexpr RichTextColor kOrange{255, 165, 0, 255};

struct ParseCase {
    std::string name;
    std::string input;
    std::vector<RichTextRun> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase; failures then show the row's name.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, Runs) {
    const ParseCase& c = GetParam();
    const std::vector<RichTextRun> runs = parseRichText(c.input);
    // Has to stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The text is compared on its own first, so that a wrong split reads as two plain strings
        // before the full comparison adds the style.
        EXPECT_EQ(runs[i].text, c.runs[i].text) << c.input << " run " << i;
        EXPECT_EQ(runs[i], c.runs[i]) << c.input << " run " << i;
    }
}

// Six hex digits give alpha 255, eight carry their own, so 80 ends as 0x80. The empty string
// yields no run at all, not one empty run. In the crossed row the italic pair is honoured: "<b>"
// stays as text before it, and "</b>" stays inside the italic run.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "当前正在练习", {run("当前正在练习")}}, ParseCase{"empty", "", {}},
        ParseCase{
            "named colour", "连击 <color=orange>5</color>", {run("连击 "), run("5", kOrange)}},
        ParseCase{
            "hex", "<color=#61C6e1>a</color>", {run("a", RichTextColor{0x61, 0xC6, 0xE1, 255})}},
        ParseCase{"hex alpha",
                  "<color=#00FF3580>a</color>",
                  {run("a", RichTextColor{0, 255, 0x35, 0x80})}},
        ParseCase{"double quoted", "<color=\"red\">x</color>y", {run("x", kRed), run("y")}},
        ParseCase{"single quoted",
                  "<color='#FD4087'>x</color>",
                  {run("x", RichTextColor{0xFD, 0x40, 0x87, 255})}},
        ParseCase{"nested size in colour",
                  "第 <color=\"#00FF35\"><size=66>3</size></color> 小节",
                  {run("第 "), run("3", RichTextColor{0, 255, 0x35, 255}, 66.0f), run(" 小节")}},
        ParseCase{"inner colour wins",
                  "<color=red>a<color=orange>b</color>c</color>",
                  {run("a", kRed), run("b", kOrange), run("c", kRed)}},
        ParseCase{"bold italic",
                  "<b>a<i>b</i></b>",
                  {run("a", {}, {}, true), run("b", {}, {}, true, true)}},
        ParseCase{"adjacent same style merge", "<b>a</b><b>b</b>", {run("ab", {}, {}, true)}},
        ParseCase{"unknown tag stays", "<u>x</u>", {run("<u>x</u>")}},
        ParseCase{"bad hex stays", "<color=#12>x</color>", {run("<color=#12>x</color>")}},
        ParseCase{"bad name stays", "<color=rouge>x</color>", {run("<color=rouge>x</color>")}},
        ParseCase{"bad size stays",
                  "<size=abc>x</size><size=0>y</size>",
                  {run("<size=abc>x</size><size=0>y</size>")}},
        ParseCase{"unclosed stays", "<b>x", {run("<b>x")}},
        ParseCase{"stray close stays", "x</color>", {run("x</color>")}},
        ParseCase{
            "crossed tags", "<b><i>x</b></i>", {run("<b>"), run("x</b>", {}, {}, false, true)}},
        ParseCase{"angle brackets in text",
                  "a < b > c <<b>d</b>",
                  {run("a < b > c <"), run("d", {}, {}, true)}},
        ParseCase{"unterminated tag", "x<color=red", {run("x<color=red")}}));

}  // namespace
}  // namespace ui
