#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Song/NoteCollisionSong.h"
#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongMoveMeasureController.h"
#include "Song/SongView.h"
#include "app/scenes/SongScene.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "tests/support/AppSceneFixture.h"
#include "tests/support/DetectedPitches.h"

// The Song scene in the app's test setting. The chosen song is put where the song list puts it; a
// learner answers the notes halted at the judge line by injected detections, at once or too late.
class SongSceneFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kAddPath = "/mvapi/song/add";
    static constexpr const char* kStaff =
        "Canvas/StaveView/Paragraph1/measureParentMask/measureParent";

    SongSceneFixture() {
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

    std::vector<NoteCollisionSong*> halted() {
        std::vector<NoteCollisionSong*> out;
        if (CommonParams::Instance().isMoveBool) {
            return out;
        }
        for (auto* judge : driver.engine().findObjectsOfType<NoteCollisionSong>(true)) {
            if (judge->isIn && !judge->isCheckPassNoteBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    static PitchDetectionResult detected(const std::string& joined) {
        std::vector<std::string> names;
        std::stringstream parts(joined);
        for (std::string name; std::getline(parts, name, '|');) {
            names.push_back(name);
        }
        return testing_support::Detected(std::move(names));
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note at once
    // unless `late` says it is to be answered late (after 1 s, beyond the 0.8 s of a right
    // answer). `late` is asked with the number of notes judged so far.
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& late = {}) {
        const float step = 1.f / static_cast<float>(driver.engine().targetFrameRate);
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
            } else {
                haltedFor += step;
                const int judged = flow().studyRightNote + flow().studyErrorNote;
                if (!(late && late(judged)) || haltedFor > 1.0f) {
                    for (auto* judge : waiting) {
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            detected(judge->octaveStep));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupSong(Clone)") != nullptr; }
};
