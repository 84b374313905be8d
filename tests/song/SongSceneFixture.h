#pragma once

#include <string>

#include "Song/NoteCollisionSong.h"
#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongMoveMeasureController.h"
#include "Song/SongView.h"
#include "app/scenes/SongScene.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "score/BaseCommonParamsFlow.h"
#include "tests/support/HaltedNoteFixture.h"

// The Song scene in the app's test setting. The chosen song is put where the song list puts it; a
// learner answers the notes halted at the judge line by injected detections, at once or too late.
class SongSceneFixture : public testing_support::HaltedNoteFixture<NoteCollisionSong> {
  protected:
    static constexpr const char* kAddPath = "/mvapi/song/add";
    static constexpr const char* kStaff =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    // A late answer comes after 1 s, beyond the 0.8 s of a right answer.
    SongSceneFixture() : HaltedNoteFixture({.lateAfter = 1.0f, .inactiveJudges = true}) {
        alsoReset({&CacheDataSong::ResetForTests, &SongModel::ResetForTests});
        driver.engine().registerScene("Song", app::buildSong);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        // The tutorial has been seen, unless a test asks for it.
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_SONG_TUTORIAL_01, 1);
    }

    std::string logIn() { return AppSceneFixture::logIn("open-song"); }

    // Chooses a song as the song list does, in the key given (the Song mode's saved key).
    void choose(const std::string& xml, const std::string& modeAndKey = "01|C|0|0",
                const std::string& name = "小星星") {
        SongDataBean song;
        song.Id(std::string("-1"));
        song.SongName(name);
        song.Author(std::string("法国民歌"));
        song.Mode(std::string("01|C|0|0"));
        song.Content(xml);
        CacheUserParameter::Instance().SetCurrentSongBean(song);
        CacheUserParameter::Instance().SetCurrentModeAndKey(SongModel::kModeName, modeAndKey);
    }
    void chooseShipped(const std::string& file, const std::string& modeAndKey = "01|C|0|0") {
        const auto read = shipped.read(file);
        ASSERT_TRUE(read.ok()) << file << ": " << read.error();
        choose(*read, modeAndKey);
    }

    // Boots the scene and waits until the score is drawn.
    void bootSong() {
        ASSERT_TRUE(driver.boot("Song"));
        driver.seconds(1.2f);
    }
    void start() { ASSERT_TRUE(driver.click("Canvas/PlayButton")); }

    SongController& controller() {
        return *driver.object("Canvas")->getComponent<SongController>();
    }
    SongModel& model() { return SongModel::Instance(); }
    BaseCommonParamsFlow& flow() { return BaseCommonParamsFlow::Instance(); }
    engine::GameObject* staff() { return driver.object(kStaff); }
    float staffX() { return staff()->transform().localPosition().x; }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupSong(Clone)") != nullptr; }
};
