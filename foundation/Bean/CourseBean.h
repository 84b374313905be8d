/*
 * Holds the figures of one run together with the ids and names they belong to, as plain values
 * behind getters and setters. The identity comes from the base class, whose constructor has
 * already made a uuid when a record is about to be filled from JSON. A single field visit serves
 * both directions: encoding passes a const record and decoding a mutable one. No setter checks its
 * value or adjusts another field.
 */
#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"
#include "foundation/Bean/LocalDateTime.h"

// The result of one Course run; the server has no endpoint for it, so it stays on the device.
class CourseBean : public BaseBean {
  public:
    const NullableText& CourseId() const { return courseId_; }
    void CourseId(NullableText value) { courseId_ = std::move(value); }
    const NullableText& CourseName() const { return courseName_; }
    void CourseName(NullableText value) { courseName_ = std::move(value); }
    const NullableText& SongDataId() const { return songDataId_; }
    void SongDataId(NullableText value) { songDataId_ = std::move(value); }
    const NullableText& SongDataName() const { return songDataName_; }
    void SongDataName(NullableText value) { songDataName_ = std::move(value); }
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
        // The base fields go through the same visitor, passed as an lvalue because it is used
        // again for each field below. A stored uuid thus replaces the one made at construction; if
        // the JSON has none, the new one stays.
        BaseBean::eachField(self, visit);
        // These names are the JSON keys. Renaming one makes records stored under the old key read
        // as if the member were missing, without an error.
        visit("courseId", self.courseId_);
        visit("courseName", self.courseName_);
        visit("songDataId", self.songDataId_);
        visit("songDataName", self.songDataName_);
        visit("studyRightNote", self.studyRightNote_);
        visit("studyErrorNote", self.studyErrorNote_);
        visit("studyUseTime", self.studyUseTime_);
        visit("testRealAccuracy", self.testRealAccuracy_);
        visit("playDate", self.playDate_);
    }

  private:
    NullableText courseId_;
    NullableText courseName_;
    NullableText songDataId_;
    NullableText songDataName_;
    // The zeros are also what a record keeps when its JSON lacks the member. A null is different:
    // it makes the whole record unreadable for these ints, but reads as 0 for the float accuracy.
    int studyRightNote_ = 0;
    int studyErrorNote_ = 0;
    int studyUseTime_ = 0;
    float testRealAccuracy_ = 0.0f;
    LocalDateTime playDate_;
};
