/*
 * Checks the wording of the share card's lines and the strict reading of ranking rows, by calling
 * the functions directly without a scene or backend.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/RankingReply.h"
#include "shell/ShareCardText.h"

namespace {

using nlohmann::json;

TEST(ShareCardText, PracticeTimeTurnsToHoursFrom60000Seconds) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // Below 60000 seconds whole minutes are shown, rounded down: 59 gives 0 and 59999 gives 999.
    // From there on the minutes are divided by 60 and kept to one decimal, so 1000 minutes are
    // 16.7 hours and 1200 are 20, with no ".0".
    const Case cases[] = {
        {0, "0</color></size>分钟"},
        {59, "0</color></size>分钟"},
        {59999, "999</color></size>分钟"},
        {60000, "16.7</color></size>小时"},
        {72000, "20</color></size>小时"},
        // 1005 minutes are 16.75 hours, kept as 16.8; 1011 are 16.85, kept as 16.8 (halves
        // to even); 1013 are 16.883.
        {60300, "16.8</color></size>小时"},
        {60660, "16.8</color></size>小时"},
        {60780, "16.9</color></size>小时"},
        {63000, "17.5</color></size>小时"},
    };
    for (const Case& c : cases) {
        const std::string line = ShareCardText::PracticeLine(c.seconds, 42);
        EXPECT_NE(line.find(std::string("<color='#61C6e1'>") + c.shown), std::string::npos)
            << c.seconds << ": " << line;
        EXPECT_TRUE(line.ends_with("  学习<size=86><color='#fbb884'>42</color></size>个音符"));
    }
}

TEST(ShareCardText, RankLineAndItsPlainLogText) {
    // Rank 0 means unranked and replaces the whole first part, without tags. The share is passed
    // as text and only gets its percent sign here.
    EXPECT_EQ(ShareCardText::RankLine(0, "0"),
              "未上榜  超过 <size=86><color='#FD4087'>0%</color></size>的人");
    const std::string ranked = ShareCardText::RankLine(12, "87.5");
    EXPECT_EQ(ranked,
              "全国第<size=86><color='#FD4087'>12</color></size>位  超过 "
              "<size=86><color='#FD4087'>87.5%</color></size>的人");
    EXPECT_EQ(ShareCardText::WithoutTags(" | " + ranked), " | 全国第12位  超过 87.5%的人");
    // Only "<...>" with something inside is a tag.
    EXPECT_EQ(ShareCardText::WithoutTags("a<>b<c"), "a<>b<c");
}

TEST(RankingReply, NumbersComeAsNumbersOrTheirTextAndNothingElse) {
    const auto bean = RankingReply::Bean(json{{"id", "m1"},
                                              {"nickName", "小明"},
                                              {"rankNumber", "37"},
                                              {"score", 120},
                                              {"mostKey", 4},
                                              {"mostValue", "88"}});
    ASSERT_TRUE(bean);
    // Places and scores become ints even when sent as text, while mostKey and mostValue become
    // text even when sent as numbers. A field that was not sent stays empty.
    EXPECT_EQ(bean->RankNumber(), 37);
    EXPECT_EQ(bean->Score(), 120);
    EXPECT_EQ(bean->MostKey(), "4");
    EXPECT_EQ(bean->MostValue(), "88");
    EXPECT_FALSE(bean->HeadImage());

    // "9999999999" is numeric but does not fit an int, and 1.5 is not whole; both reject the row
    // instead of being cut down.
    for (const json& bad :
         {json{{"rankNumber", "3rd"}}, json{{"score", 1.5}}, json{{"score", "9999999999"}},
          json{{"rankNumber", json::array()}}, json("row")}) {
        EXPECT_FALSE(RankingReply::Bean(bad)) << bad.dump();
    }
    // One malformed row makes the whole list unreadable; a missing list is an empty one.
    EXPECT_FALSE(RankingReply::List(json::array({{{"score", 3}}, {{"bothScore", "x"}}})));
    const auto none = RankingReply::List(json());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    const auto rows = RankingReply::List(json::array({{{"score", "0"}}, {{"bothScore", "7"}}}));
    ASSERT_TRUE(rows);
    // hasScore tells whether the field was sent, not whether it is above zero: "0" sets it, and a
    // row with only bothScore does not.
    EXPECT_TRUE((*rows)[0].hasScore);
    EXPECT_FALSE((*rows)[1].hasScore);
    EXPECT_EQ((*rows)[1].bothScore, 7);
}

}  // namespace
