/*
 * Adds the figures of a Stave run to what BaseBean stores. The two note counts are integers, while
 * the time used and the accuracy are texts that may be null, so code shared with SongBean cannot
 * assume one type for these names.
 */
#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"
#include "foundation/Bean/LocalDateTime.h"

// The result of one Stave run, sent to "/mvapi/stave/add".
class StaveBean : public BaseBean {
  public:
    const NullableText& ModeKey() const { return modeKey_; }
    void ModeKey(NullableText value) { modeKey_ = std::move(value); }
    const NullableText& Level() const { return level_; }
    void Level(NullableText value) { level_ = std::move(value); }
    int StudyRightNote() const { return studyRightNote_; }
    void StudyRightNote(int value) { studyRightNote_ = value; }
    int StudyErrorNote() const { return studyErrorNote_; }
    void StudyErrorNote(int value) { studyErrorNote_ = value; }
    const NullableText& StudyUseTime() const { return studyUseTime_; }
    void StudyUseTime(NullableText value) { studyUseTime_ = std::move(value); }
    const NullableText& TestRealAccuracy() const { return testRealAccuracy_; }
    void TestRealAccuracy(NullableText value) { testRealAccuracy_ = std::move(value); }
    const LocalDateTime& PlayDate() const { return playDate_; }
    void PlayDate(LocalDateTime value) { playDate_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // Runs the base's list first, then this class's own; visit is not forwarded because it is
        // needed again. A field left out of this list would be unknown to code that works through
        // eachField.
        BaseBean::eachField(self, visit);
        visit("modeKey", self.modeKey_);
        visit("level", self.level_);
        visit("studyRightNote", self.studyRightNote_);
        visit("studyErrorNote", self.studyErrorNote_);
        visit("studyUseTime", self.studyUseTime_);
        visit("testRealAccuracy", self.testRealAccuracy_);
        visit("playDate", self.playDate_);
    }

  private:
    NullableText modeKey_;
    NullableText level_;
    int studyRightNote_ = 0;
    int studyErrorNote_ = 0;
    // Null means no time was set, which differs from a stored "0".
    NullableText studyUseTime_;
    NullableText testRealAccuracy_;
    // Defaults to the zero date, not to the current time, so it has to be set for each run.
    LocalDateTime playDate_;
};
