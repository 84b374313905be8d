#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// The member's own place in one ranking; `mostKey` and `mostValue` stay null when the server
// leaves them out.
class RankingBean {
  public:
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& NickName() const { return nickName_; }
    void NickName(NullableText value) { nickName_ = std::move(value); }
    const NullableText& HeadImage() const { return headImage_; }
    void HeadImage(NullableText value) { headImage_ = std::move(value); }
    int RankNumber() const { return rankNumber_; }
    void RankNumber(int value) { rankNumber_ = value; }
    int Score() const { return score_; }
    void Score(int value) { score_ = value; }
    const NullableText& MostKey() const { return mostKey_; }
    void MostKey(NullableText value) { mostKey_ = std::move(value); }
    const NullableText& MostValue() const { return mostValue_; }
    void MostValue(NullableText value) { mostValue_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("id", self.id_);
        visit("nickName", self.nickName_);
        visit("headImage", self.headImage_);
        visit("rankNumber", self.rankNumber_);
        visit("score", self.score_);
        visit("mostKey", self.mostKey_);
        visit("mostValue", self.mostValue_);
    }

  private:
    NullableText id_;
    NullableText nickName_;
    NullableText headImage_;
    int rankNumber_ = 0;
    int score_ = 0;
    NullableText mostKey_;
    NullableText mostValue_;
};
