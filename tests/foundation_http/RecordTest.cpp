/*
 * Checks the record beans on their own, without a backend or frames: their defaults, their stored
 * JSON form, the dates they hold and the texts made from profile rows. The upload queues depend on
 * these rules, since a record is recognised by its uuid and read back from this JSON.
 */
#include "foundation/Bean/BeanJson.h"
#include "foundation/Bean/ProfileTop10Bean.h"
#include "foundation/Bean/SingleBean.h"
#include "foundation/Bean/SongBean.h"

#include <gtest/gtest.h>

namespace {

TEST(Records, FreshRecordsHaveTheirOwnGuidAndDefaults) {
    const SingleBean a;
    const SingleBean b;
    EXPECT_NE(a.Uuid(), b.Uuid());
    // A GUID in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(a.Uuid().size(), 36u);
    EXPECT_EQ(a.MusicalInstruments(), 1);
    EXPECT_FALSE(a.Level().has_value());
    EXPECT_EQ(a.PlayDate().ToText(), "0001/01/01 00:00:00");
}

// An unset field and an empty text must stay apart: the id goes out as null and comes back without
// a value, while the member id stays "".
TEST(Records, StoredFormRoundTripsNullsNumbersAndDates) {
    SongBean song;
    song.MemberId("");
    song.SongDataName("欢乐颂");
    song.TestRealAccuracy(83.33f);
    song.StudyUseTime(45);
    song.PlayDate(LocalDateTime(2026, 12, 31, 23, 59, 58));
    const nlohmann::json stored = BeanJson::ToJson(song);
    EXPECT_TRUE(stored["id"].is_null());
    EXPECT_EQ(stored["memberId"], "");
    EXPECT_EQ(stored["playDate"], "2026/12/31 23:59:58");

    SongBean back;
    ASSERT_TRUE(BeanJson::FromJson(stored, back));
    EXPECT_EQ(back.Uuid(), song.Uuid());
    EXPECT_FALSE(back.Id().has_value());
    EXPECT_EQ(back.MemberId(), "");
    // Exact comparison works because a float widened to double and narrowed again is unchanged.
    EXPECT_EQ(back.TestRealAccuracy(), 83.33f);
    EXPECT_EQ(back.PlayDate(), song.PlayDate());
}

TEST(Records, MembersOfTheWrongTypeMakeARecordUnreadable) {
    // 4294967296 is 2^32, one more than 32 bits can hold. It has to be rejected, because cutting
    // it to 32 bits would give 0.
    const char* bad[] = {R"({"studyUseTime":"45"})", R"({"songDataName":7})",
                         R"({"playDate":"yesterday"})", R"({"studyUseTime":4294967296})", R"([])"};
    for (const char* text : bad) {
        SongBean song;
        EXPECT_FALSE(BeanJson::FromJson(nlohmann::json::parse(text), song)) << text;
    }
}

// Either date separator works if used twice, a space or T may precede the time, and missing
// seconds count as 0. A missing time, mixed separators, hour 24, trailing text and days such as 30
// February are refused.
TEST(Records, DatesParseOnlyRealDateTimes) {
    EXPECT_EQ(LocalDateTime::Parse("2026-03-05 09:07:03"), LocalDateTime(2026, 3, 5, 9, 7, 3));
    EXPECT_EQ(LocalDateTime::Parse("2026/03/05T09:07"), LocalDateTime(2026, 3, 5, 9, 7, 0));
    for (const char* text : {"2026-02-30 10:00:00", "2026-03-05", "2026-03/05 10:00:00",
                             "2026-03-05 24:00:00", "2026-03-05 10:00:00x", ""}) {
        EXPECT_FALSE(LocalDateTime::Parse(text).has_value()) << text;
    }
}

struct RowCase {
    const char* row;
    std::vector<std::string> cells;  // playTime, level, rightNote, combo, rightRate, score
};

TEST(ProfileTop10, RowsBecomeDisplayTexts) {
    const LocalDateTime today(2026, 3, 5, 20, 0, 0);
    // The rate is right / (right + wrong), rounded: 12 of 16 gives 75%, 2 of 3 gives 67%. One
    // count missing or not numeric gives "--", but both missing gives "0%". A date on the same day
    // as today shows the time, an earlier one the day and hour. Counts may be numbers or text.
    const RowCase cases[] = {
        {R"({"createDate":"2026-03-05 09:07:00","level":3,"rightNote":12,"errorNote":4,"combo":5,"score":"80"})",
         {"09:07", "3", "12个", "5", "75%", "80分"}},
        {R"({"createDate":"2026-03-04 09:07:00","level":"2","rightNote":"2","errorNote":"1"})",
         {"4日09时", "2", "2个", "--", "67%", "--"}},
        {R"({"rightNote":"0","errorNote":"9"})", {"--", "--", "0个", "--", "0%", "--"}},
        {R"({"rightNote":"5"})", {"--", "--", "5个", "--", "--", "--"}},
        {R"({"level":null,"createDate":"not a date","rightNote":"x","errorNote":"1"})",
         {"--", "--", "x个", "--", "--", "--"}},
        {R"({})", {"--", "--", "--", "--", "0%", "--"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        const auto rows = ProfileTop10Bean::GetProfileTop10PO(
            nlohmann::json::array({nlohmann::json::parse(c.row)}), today);
        ASSERT_EQ(rows.size(), 1u);
        const ProfileTop10Bean& bean = rows[0];
        EXPECT_EQ((std::vector<std::string>{bean.PlayTime(), bean.Level(), bean.RightNote(),
                                            bean.Combo(), bean.RightRate(), bean.Score()}),
                  c.cells);
    }
    EXPECT_TRUE(ProfileTop10Bean::GetProfileTop10PO(nlohmann::json::array(), today).empty());
    EXPECT_TRUE(ProfileTop10Bean::GetProfileTop10PO(nlohmann::json("bad"), today).empty());
}

}  // namespace
