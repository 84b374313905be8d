/*
 * Adds the figures of a Song run to what BaseBean stores: which song and mode it was, the study
 * counts and the test accuracy. The same record serves before and after its upload, the difference
 * being whether the id is filled in. Fields of both the study and the test part exist in every
 * record and keep their zero defaults when unset.
 */
#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"
#include "foundation/Bean/LocalDateTime.h"

// The result of one Song run, sent to "/mvapi/song/add"; `id` is the server's id of the run once
// an upload of it succeeded, so that later uploads of the same run update it.
class SongBean : public BaseBean {
  public:
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& ModeKey() const { return modeKey_; }
    void ModeKey(NullableText value) { modeKey_ = std::move(value); }
    const NullableText& SongDataId() const { return songDataId_; }
    void SongDataId(NullableText value) { songDataId_ = std::move(value); }
    const NullableText& SongDataName() const { return songDataName_; }
    void SongDataName(NullableText value) { songDataName_ = std::move(value); }
    const NullableText& Score() const { return score_; }
    void Score(NullableText value) { score_ = std::move(value); }
    int StudyRightNote() const { return studyRightNote_; }
    void StudyRightNote(int value) { studyRightNote_ = value; }
    int StudyErrorNote() const { return studyErrorNote_; }
    void StudyErrorNote(int value) { studyErrorNote_ = value; }
    int StudyUseTime() const { return studyUseTime_; }
    void StudyUseTime(int value) { studyUseTime_ = value; }
    float TestRealAccuracy() const { return testRealAccuracy_; }
    void TestRealAccuracy(float value) { testRealAccuracy_ = value; }
    const LocalDateTime& PlayDate() const { return playDate_; }
    void PlayDate(LocalDateTime value) { playDate_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // The base fields are visited before the run's own, with visit kept as an lvalue for the
        // calls that follow. Besides NullableText, int and LocalDateTime, the visitor must take a
        // float here, for testRealAccuracy.
        BaseBean::eachField(self, visit);
        // Null until it is set, so a visitor can tell a run that has no server id yet.
        visit("id", self.id_);
        visit("modeKey", self.modeKey_);
        visit("songDataId", self.songDataId_);
        visit("songDataName", self.songDataName_);
        visit("score", self.score_);
        visit("studyRightNote", self.studyRightNote_);
        visit("studyErrorNote", self.studyErrorNote_);
        visit("studyUseTime", self.studyUseTime_);
        visit("testRealAccuracy", self.testRealAccuracy_);
        visit("playDate", self.playDate_);
    }

  private:
    NullableText id_;
    NullableText modeKey_;
    NullableText songDataId_;
    NullableText songDataName_;
    NullableText score_;
    int studyRightNote_ = 0;
    int studyErrorNote_ = 0;
    // An int here, while StaveBean holds the field of the same name as nullable text; the same
    // goes for testRealAccuracy, a float here.
    int studyUseTime_ = 0;
    float testRealAccuracy_ = 0.0f;
    LocalDateTime playDate_;
};
