#include "Rhythm/RhythmScore.h"

RhythmScore::Result RhythmScore::Score(int rightTaps, int wrongTaps) {
    // Without a right tap there is nothing to weigh the wrong ones against.
    if (rightTaps <= 0) {
        return {};
    }
    const int raw = static_cast<int>(100.0 - 50.0 * wrongTaps / rightTaps);
    return {raw, raw < 0 ? 0 : raw};
}

std::string RhythmScore::Comment(int raw) {
    if (raw < 50) {
        return "加油哦，试试右上角的试听吧";
    }
    if (raw < 80) {
        return "不错哦，可以换一下速度加强训练";
    }
    if (raw < 100) {
        return "哟，好厉害！试试换谱加强练习吧";
    }
    return "哇，节奏很准哦！可以挑战下一级了";
}
