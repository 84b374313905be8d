/*
 * Adds the figures of a Single run to what BaseBean stores, and exposes them by accessor and by
 * name. The setters check nothing and do not relate the figures to each other, so whoever fills
 * the record keeps them consistent.
 */
#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"
#include "foundation/Bean/LocalDateTime.h"

// The result of one Single run: sent to "/mvapi/single/add", or "/mvapi/single/addSingleNoSign"
// when nobody is logged in.
class SingleBean : public BaseBean {
  public:
    int MusicalInstruments() const { return musicalInstruments_; }
    void MusicalInstruments(int value) { musicalInstruments_ = value; }
    int PlayType() const { return playType_; }
    void PlayType(int value) { playType_ = value; }
    const NullableText& Level() const { return level_; }
    void Level(NullableText value) { level_ = std::move(value); }
    const NullableText& Score() const { return score_; }
    void Score(NullableText value) { score_ = std::move(value); }
    int Combo() const { return combo_; }
    void Combo(int value) { combo_ = value; }
    int RightNote() const { return rightNote_; }
    void RightNote(int value) { rightNote_ = value; }
    int ErrorNote() const { return errorNote_; }
    void ErrorNote(int value) { errorNote_ = value; }
    const LocalDateTime& PlayDate() const { return playDate_; }
    void PlayDate(LocalDateTime value) { playDate_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // Base fields come first, and visit stays an lvalue since the lines below call it again. A
        // mutable self lets the visitor write to the fields, a const one only lets it read.
        BaseBean::eachField(self, visit);
        visit("musicalInstruments", self.musicalInstruments_);
        visit("playType", self.playType_);
        visit("level", self.level_);
        visit("score", self.score_);
        visit("combo", self.combo_);
        visit("rightNote", self.rightNote_);
        visit("errorNote", self.errorNote_);
        visit("playDate", self.playDate_);
    }

  private:
    // Starts at 1, unlike the other integers here, so an untouched record reports 1 and not 0.
    int musicalInstruments_ = 1;
    int playType_ = 0;
    NullableText level_;
    // A nullable text, so an unset score can be told from "0"; the counts below cannot make that
    // distinction.
    NullableText score_;
    int combo_ = 0;
    int rightNote_ = 0;
    int errorNote_ = 0;
    LocalDateTime playDate_;
};
