#pragma once

#include <functional>
#include <memory>

#include "Song/SongModel.h"
#include "score/MeasureNumberBox.h"

namespace render {
struct Sprite;
}

// The measure-number box of the Song staff and the two ways of repeating parts of a song.
// In performance mode the learner taps up to two boxes as loop points: whenever the later one
// reaches the judge line the score moves back to the earlier one. In practice mode the app
// repeats a measure with 2 or more wrong notes until it passes, then at the next even
// boundary the last two measures, then at the next multiple of four the last four (each until
// it has fewer than 3 wrong notes). Every box reaching the judge line counts the score up.
class MeasureNumberBoxController : public MeasureNumberBox {
  public:
    static constexpr const char* kPracticeToast = "\"练习模式\"下，不可以手动选择循环点哦。";
    // The loop move takes this long and lets the score run this far before the loop starts.
    static constexpr float kMoveSeconds = 2;
    static constexpr float kRunUp = 80;

    bool checkedValue = false;
    std::shared_ptr<const render::Sprite> checkedImage;
    std::shared_ptr<const render::Sprite> notCheckedImage;

    // A tap on the box.
    void SelectClickEvent();
    void setChecked();
    void setUnChecked();
    // Practice mode's decisions for the one-, two- and four-measure windows.
    void theFirst(int errorValue);
    void theSecond(int errorValue);
    void theThird(int errorValue);
    // Moves the score back so that the earlier box of the list takes this box's place.
    void moveParagraph1(const SongModel::BoxList& startOrEndList);
    void setStatusText();

    // Sets entry `index` of the window, or appends the box when the window is shorter.
    static void insert(SongModel::BoxList& list, size_t index, MeasureNumberBoxController& box);
    static int getIndex(const engine::Ref<MeasureNumberBoxController>& box);
    // After a note judged in practice mode: whether the measure being played ends in a loop
    // move; `show` shows the hint.
    static void DecideLoopTip(const SongModel& model, const std::function<void()>& show);

  protected:
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

  private:
    void setImage(const std::shared_ptr<const render::Sprite>& sprite);
    // The measure object ("Measure" + n) the box stands in.
    engine::Transform* measureObject();
    // Makes the window [this box].
    void reset(SongModel::BoxList& list);
};
