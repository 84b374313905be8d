#pragma once

#include <utility>
#include "foundation/Bean/BaseBean.h"

// One row of the rhythm level list; never queued or sent.
class RhythmLevelBean : public BaseBean {
  public:
    int LevelNumber() const { return levelNumber_; }
    void LevelNumber(int value) { levelNumber_ = value; }
    const NullableText& LevelName() const { return levelName_; }
    void LevelName(NullableText value) { levelName_ = std::move(value); }
    int ModelType() const { return modelType_; }
    void ModelType(int value) { modelType_ = value; }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        BaseBean::eachField(self, visit);
        visit("levelNumber", self.levelNumber_);
        visit("levelName", self.levelName_);
        visit("modelType", self.modelType_);
    }

  private:
    int levelNumber_ = 0;
    NullableText levelName_;
    int modelType_ = 0;
};
