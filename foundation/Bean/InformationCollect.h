#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// One answer of the questionnaire.
class InformationCollect {
  public:
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& QuestionId() const { return questionId_; }
    void QuestionId(NullableText value) { questionId_ = std::move(value); }
    const NullableText& ChooseId() const { return chooseId_; }
    void ChooseId(NullableText value) { chooseId_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("id", self.id_);
        visit("questionId", self.questionId_);
        visit("chooseId", self.chooseId_);
    }

  private:
    NullableText id_;
    NullableText questionId_;
    NullableText chooseId_;
};
