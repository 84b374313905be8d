/*
 * Drives the settings, user, course, rhythm and notice caches through their shared instances and
 * checks what they leave in the fixture's preferences and save data. Logging a member in or out
 * changes the keys the settings are read and written under, so the order of login, setter and
 * getter calls is itself part of what is tested. Several checks read the stores directly by key,
 * which pins the stored names as well as the values. Where the stores are reopened midway, the
 * values have to outlive the objects that wrote them.
 */
#include "tests/foundation_http/AppFixture.h"

#include <fstream>
#include <iterator>

namespace {

class SettingsStores : public AppFixture {
  protected:
    CacheUserParameter& settings() { return CacheUserParameter::Instance(); }
    CacheDataUser& user() { return CacheDataUser::Instance(); }

    // The bean carries an id and nothing else, which is enough to move the settings to that
    // member's keys: after "m7", "staveCurrentLevel" becomes "staveCurrentLevelm7".
    void logInAs(const std::string& id) {
        UserInfoBean bean;
        bean.Id(id);
        user().setUser(bean);
    }
};

TEST_F(SettingsStores, SettingsKeysAreModeSuffixAndMemberId) {
    settings().setModelCurrentLevel("stave", 4);
    settings().SetCurrentModeAndKey("song", "02|G|4|1");
    // With nobody logged in the member part is empty, so the key is just "stave" + "CurrentLevel".
    // The fallback of -1 can't be mistaken for a stored level, so a differently built key fails
    // here.
    EXPECT_EQ(stores.prefs().getInt("staveCurrentLevel", -1), 4);
    EXPECT_EQ(stores.prefs().getString("songModeAndKey"), "02|G|4|1");

    logInAs("m7");
    // The 4 stored before the login sits under the bare key; the member starts from the default of
    // 1 and does not inherit it.
    EXPECT_EQ(settings().getModelCurrentLevel("stave"), 1);  // the member's own set
    settings().setModelCurrentLevel("stave", 6);
    settings().setSingleAudioSource(2);
    EXPECT_EQ(stores.prefs().getInt("staveCurrentLevelm7", -1), 6);
    EXPECT_EQ(stores.prefs().getInt("singleAudioSourcem7", -1), 2);

    user().removeUser();  // the logged-out player is back on the bare keys
    EXPECT_EQ(settings().getModelCurrentLevel("stave"), 4);
    EXPECT_EQ(settings().GetCurrentModeAndKey("song", "01|C|0|0"), "02|G|4|1");
    logInAs("m7");  // and the member's settings come back with the member
    EXPECT_EQ(settings().getModelCurrentLevel("stave"), 6);
}

TEST_F(SettingsStores, SettingsSurviveANewRunOfTheApp) {
    logInAs("m7");
    settings().setModelMaxLevel("single1", 5);
    settings().SetCurrentChordKey("chord", "Major3");
    CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_STAVE_CLICKTEST, 1);
    // The cache objects are reset before the stores are reopened, so the reads below must be
    // answered from what was stored, including who is logged in.
    resetSingletons();
    stores.reopen();
    EXPECT_EQ(user().getId(), "m7");
    EXPECT_EQ(settings().getModelMaxLevel("single1"), 5);
    EXPECT_EQ(settings().GetCurrentChordKey("chord"), "Major3");
    // Chord keys live in the save data, whereas the levels above are found in the preferences. The
    // name is "chord" + "ChordKey" + "m7".
    EXPECT_EQ(stores.saveData().getString("chordChordKeym7"), "Major3");
    // Written through the constant and read by its literal name: renaming the stored key would
    // strand values already saved on devices, and it would fail here.
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt("clickTestStave"), 1);
}

TEST_F(SettingsStores, LevelsBelowTwoReadAsOne) {
    // 0 and -3 are raised to 1 on reading, and 1 is the boundary that stays as it is. The 2 below
    // is the first level returned as stored.
    for (const int stored : {0, -3, 1}) {
        settings().setModelCurrentLevel("chord", stored);
        EXPECT_EQ(settings().getModelCurrentLevel("chord"), 1) << stored;
    }
    settings().setModelCurrentLevel("chord", 2);
    EXPECT_EQ(settings().getModelCurrentLevel("chord"), 2);
}

TEST_F(SettingsStores, SingleMaxLevelFallsBackToTheOlderKeyForThePianoOnly) {
    logInAs("m1");
    // The older key has no instrument number, only "singleMaxLevel" and the member id. It is
    // written directly here because the setter below uses the numbered mode "single1".
    stores.prefs().setInt("singleMaxLevelm1", 7);
    EXPECT_EQ(settings().getSingleMaxLevel("1"), 7);
    EXPECT_EQ(settings().getSingleMaxLevel("2"), 1);
    // The newer key wins as soon as it exists, even with a lower level: 3 is returned although 7
    // was stored under the older one.
    settings().setModelMaxLevel("single1", 3);
    EXPECT_EQ(settings().getSingleMaxLevel("1"), 3);
}

TEST_F(SettingsStores, AnEmptyModeAndKeyReadsAsTheDefault) {
    EXPECT_EQ(settings().GetCurrentModeAndKey(), "01|C|0|0");
    // An empty value that was stored explicitly has to read like a key that was never written, so
    // both give "01|C|0|0".
    settings().SetCurrentModeAndKey("");
    EXPECT_EQ(settings().GetCurrentModeAndKey(), "01|C|0|0");
    settings().SetCurrentModeAndKey("05|D|1|2");
    // Calls that name no mode use "all", hence the key "allModeAndKey".
    EXPECT_EQ(stores.prefs().getString("allModeAndKey"), "05|D|1|2");
    EXPECT_EQ(settings().GetCurrentModeAndKey(), "05|D|1|2");
}

TEST_F(SettingsStores, DefaultsOfTheDeviceSettings) {
    EXPECT_EQ(settings().getRhythmSpeedType(), 2);
    EXPECT_EQ(settings().GetChooseMusicalType(), 1);
    EXPECT_TRUE(settings().GetChordTooltip());
    EXPECT_TRUE(settings().GetStaveTooltip());
    EXPECT_EQ(settings().GetCurrentChordKey("chord"), "Major3AndMinor3");
    EXPECT_FALSE(settings().GetCurrentSongDataBean().has_value());
    EXPECT_EQ(CacheDataOther::Instance().getCacheString("notUpdateVersion"), "0");
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt("agreeUserAgreement"), 0);
    EXPECT_FALSE(CacheDataOther::Instance().getCacheBool("songMetronomeOn"));

    settings().SetStaveTooltip(false);
    // The fallback is true, so a false result can only come from a stored value.
    EXPECT_FALSE(stores.saveData().getBool("staveTooltip", true));
    SongDataBean song;
    song.Id("101");
    song.SongName("欢乐颂");
    song.Duration(60);
    settings().SetCurrentSongBean(song);
    const auto stored = settings().GetCurrentSongDataBean();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->SongName(), "欢乐颂");
    EXPECT_EQ(stored->Duration(), 60);
    // Remarks was never set, and it comes back from storage as absent, not as an empty string.
    EXPECT_FALSE(stored->Remarks().has_value());
}

TEST_F(SettingsStores, LogoutForgetsTheMemberAndTokenButNotTheMachine) {
    UserInfoBean bean;
    bean.Id("m3");
    bean.NickName("小明");
    bean.OpenId("open-3");
    user().setUser(bean);
    user().setLoginType("1");
    user().setMachineCode("dev*-*guid");
    user().setXAccessToken("tok-secret-123");
    EXPECT_TRUE(user().isLogin());
    EXPECT_EQ(user().getXAccessToken(), "tok-secret-123");

    user().removeUser();
    EXPECT_FALSE(user().isLogin());
    // Cleared texts read as empty strings after the logout, while the machine code below belongs
    // to the device and has to stay.
    EXPECT_EQ(user().getNickName(), "");
    EXPECT_EQ(user().getLoginType(), "");
    EXPECT_EQ(user().getMachineCode(), "dev*-*guid");
    EXPECT_EQ(user().getXAccessToken(), "");
}

TEST_F(SettingsStores, TheAccessTokenNeverReachesThePreferences) {
    user().setXAccessToken("tok-secret-123");
    EXPECT_FALSE(stores.prefs().hasKey("xAccessToken"));
    // Saving before the reopen makes sure that whatever the preferences hold has been written out
    // before the file is searched.
    stores.prefs().save();
    stores.reopen();
    EXPECT_EQ(CacheDataUser::Instance().getXAccessToken(), "tok-secret-123");
    std::ifstream in(stores.databaseFile(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // The search goes over the raw bytes of the file and not over one key, so a token written in
    // plain text under any name would be found.
    EXPECT_EQ(bytes.find("tok-secret-123"), std::string::npos);
}

TEST_F(SettingsStores, CachedListsRoundTrip) {
    CourseDataBean first;
    first.Id("c1");
    first.Name("第一课");
    // Same id "c1" with another name: adding it last replaces the first entry in place, so the
    // list stays c1, c2 with two elements and its order unchanged.
    CourseDataBean replaced = first;
    replaced.Name("第一课（新）");
    CourseDataBean second;
    second.Id("c2");
    auto& courses = CacheDataCourse::Instance();
    courses.addCourseDataList(first);
    courses.addCourseDataList(second);
    courses.addCourseDataList(replaced);
    const auto all = courses.getCourseDataBeanList();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Name(), "第一课（新）");
    EXPECT_EQ(all[1].Id(), "c2");
    EXPECT_FALSE(courses.getCourseDataBean("c9").has_value());
    courses.SetCurrentCourseBean(second);
    EXPECT_EQ(courses.GetCurrentCourseDataBean()->Id(), "c2");

    auto& rhythm = CacheDataRhythm::Instance();
    EXPECT_FALSE(rhythm.GetRhythmWeightList("Left").has_value());
    rhythm.SetRhythmWeightList({{10, 8}, {4, 4, 2}}, "Left");
    EXPECT_EQ(rhythm.GetRhythmWeightList("Left"),
              (CacheDataRhythm::WeightList{{10, 8}, {4, 4, 2}}));
    EXPECT_FALSE(rhythm.GetRhythmWeightList("Right").has_value());
    // The key is "rhythmWeightList" plus the hand. The inner list mixes a number with a text, and
    // a stored value of the wrong shape must read as no list at all, not as a partial one.
    stores.saveData().setJson("rhythmWeightListRight", nlohmann::json::array({{1, "x"}}));
    EXPECT_FALSE(rhythm.GetRhythmWeightList("Right").has_value());

    NoticeBean notice;
    notice.Id("1");
    notice.Title("欢迎");
    notice.CreateDate("2026-01-05 09:07:00");
    CacheDataNotice::Instance().saveNoticeBeanList({notice});
    const auto notices = CacheDataNotice::Instance().getNoticeBeanList();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Title(), "欢迎");
    // The status was not set on the saved notice and reads back as 0.
    EXPECT_EQ(notices[0].Status(), 0);
}

}  // namespace
