/*
 * Adds the figures of a Rhythm run to what BaseBean stores. Level, score and model type are
 * nullable texts, while the note counts are plain integers that start at 0.
 */
#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"
#include "foundation/Bean/LocalDateTime.h"

// The result of one Rhythm run, sent to "/mvapi/rhythm/add".
class RhythmBean : public BaseBean {
  public:
    const NullableText& Level() const { return level_; }
    void Level(NullableText value) { level_ = std::move(value); }
    const NullableText& Score() const { return score_; }
    void Score(NullableText value) { score_ = std::move(value); }
    const NullableText& ModelType() const { return modelType_; }
    void ModelType(NullableText value) { modelType_ = std::move(value); }
    int RightNote() const { return rightNote_; }
    void RightNote(int value) { rightNote_ = value; }
    int ErrorNote() const { return errorNote_; }
    void ErrorNote(int value) { errorNote_ = value; }
    const LocalDateTime& PlayDate() const { return playDate_; }
    void PlayDate(LocalDateTime value) { playDate_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // The base fields are visited first. The visitor is passed on as an lvalue, not forwarded,
        // because it is used again for the fields below; it must accept NullableText, int and
        // LocalDateTime.
        BaseBean::eachField(self, visit);
        visit("level", self.level_);
        visit("score", self.score_);
        visit("modelType", self.modelType_);
        visit("rightNote", self.rightNote_);
        visit("errorNote", self.errorNote_);
        visit("playDate", self.playDate_);
    }

  private:
    NullableText level_;
    NullableText score_;
    // Text here, whereas RhythmLevelBean keeps its modelType as an int.
    NullableText modelType_;
    int rightNote_ = 0;
    int errorNote_ = 0;
    // Reads as 0001/01/01 00:00:00 until it is set.
    LocalDateTime playDate_;
};
