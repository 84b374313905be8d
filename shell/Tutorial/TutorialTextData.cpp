/*
 * Builds the table of tutorial steps and looks a step up in it by id. Each row names its follower
 * in nextID, so a chain is walked by one lookup after another until MELVORA_OVER, which no row has
 * as its own id. A lookup first rebuilds the table into the member list, so changes made to list
 * don't survive the next one.
 */
#include "shell/Tutorial/TutorialTextData.h"

#include <algorithm>

namespace {

// Both ids are stored as int, which is why later comparisons cast the enum. Fields not assigned
// here, such as the target position and click size, keep what TutorialInfoBean gives them until
// the passes after the table fill them in.
TutorialInfoBean Step(TutorialTID tid, const char* target, DialogDir dialog, AvatarDir avatar,
                      bool finger, MaskType mask, TutorialTID next, const char* text) {
    TutorialInfoBean step;
    step.tid = static_cast<int>(tid);
    step.targetName = std::string(target);
    step.dialogDir = dialog;
    step.avatarDir = avatar;
    step.isShowFinger = finger;
    step.showType = ShowType::Mask;
    step.maskType = mask;
    step.nextID = static_cast<int>(next);
    step.isShowBG = true;
    step.text = std::string(text);
    return step;
}

}  // namespace

std::vector<TutorialInfoBean> TutorialTextData::CreateTutorialInfoList() {
    using T = TutorialTID;
    using D = DialogDir;
    using A = AvatarDir;
    using M = MaskType;
    // The rows form four separate chains, starting at the steps numbered 01. Target names such as
    // "Tutorial01" recur across chains, so only the id identifies a row. Adjacent literals are
    // joined into one text, and some color tags are split between two of them, so those halves
    // must stay next to each other.
    std::vector<TutorialInfoBean> steps{
        Step(T::TEST_TUTORIAL_01, "Name Text", D::Bottom, A::Right, true, M::Circle,
             T::TEST_TUTORIAL_02,
             "欢迎来到岚音五线谱<color=green>新手引导</"
             "color>，如果您是第一次使用，请熟知以下的这些基础操，(点<color=green>小三角</"
             "color>继续。。。)"),
        Step(T::TEST_TUTORIAL_02, "White Background", D::Top, A::Right, true, M::Rect,
             T::TEST_TUTORIAL_03,
             "我们为小伙伴们提供了<color=green>\"微信与苹果\"</"
             "color>两种第三方账户登录，登陆后日常训练数据才会同步到<color=green>云端</"
             "color>，同时我们准备了丰富的<color=green>五线谱入门</"
             "color>教程与各种日常训练小技巧。"),
        Step(T::TEST_TUTORIAL_03, "Info Button", D::Bottom, A::Right, false, M::Circle,
             T::MELVORA_OVER,
             "上面是个人中心，登录账户后可以查看历史训练数据、总分数、正确率、六维数据图等有用的训"
             "练信息。"),
        Step(T::SONG_TUTORIAL_01, "Tutorial01", D::Top, A::Left, true, M::Rect, T::SONG_TUTORIAL_02,
             "点击\"开始后\"，可以通过左右滑动将五线谱移动到自已想练习的位置。"),
        Step(T::SONG_TUTORIAL_02, "Tutorial02", D::Bottom, A::Left, true, M::Rect,
             T::SONG_TUTORIAL_03, "选择两个小节点后，可以在两个小节点间循环练习。"),
        Step(T::SONG_TUTORIAL_03, "Tutorial03", D::Bottom, A::Left, true, M::Rect,
             T::SONG_TUTORIAL_04,
             "除了歌曲原有的时值外,我们还提供了慢速，来帮助大家更好的上手练习。"),
        Step(T::SONG_TUTORIAL_04, "Tutorial04", D::Bottom, A::Left, true, M::Rect,
             T::SONG_TUTORIAL_05,
             "您可以在练习的过程中随时点击试听，来听一听当前要练习的小节或整首歌是什么旋律。"),
        Step(T::SONG_TUTORIAL_05, "Tutorial05", D::Bottom, A::Right, true, M::Rect,
             T::SONG_TUTORIAL_06,
             "我们提供了演奏模式和练习模式，练习模式开启后,"
             "当你弹奏不是很顺畅时，APP将自动移动到小节开始，来帮助你重复练习。"),
        Step(T::SONG_TUTORIAL_06, "Tutorial06", D::Bottom, A::Right, true, M::Rect, T::MELVORA_OVER,
             "我们优化了歌曲的分数计算方法,连击越多分数越高,还等什么,赶紧练起来吧！"),
        Step(T::RHYTHM_TUTORIAL_01, "Tutorial01", D::Bottom, A::Right, true, M::Rect,
             T::MELVORA_OVER,
             "等级里可以看到所有等级包括单手等级、双手等级以及各等级的练习情况，还可以直接选择自已"
             "想练习的等级哦！"),
        Step(T::SINGLE_TUTORIAL_01, "Tutorial01", D::Top, A::Right, true, M::Rect,
             T::SINGLE_TUTORIAL_02, "这里可以选择不同音域的乐器去练习哦。"),
        Step(T::SINGLE_TUTORIAL_02, "Tutorial02", D::Top, A::Left, true, M::Rect, T::MELVORA_OVER,
             "选择了不同音域后，这里可以查看相应的练习方法和技巧哦。"),
    };
    // Matches by id rather than by row position, so rows can be reordered freely. An id without a
    // row changes nothing and gives no sign of it.
    const auto place = [&steps](T tid, int x, int y, int clickSize) {
        for (auto& step : steps) {
            if (step.tid == static_cast<int>(tid)) {
                step.targetPosX = x;
                step.targetPosY = y;
                step.clickSize = clickSize;
            }
        }
    };
    place(T::TEST_TUTORIAL_01, 141, -1044, 1);
    place(T::TEST_TUTORIAL_02, -260, 108, 100);
    place(T::TEST_TUTORIAL_03, 0, -367, 200);
    for (auto& step : steps) {
        if (step.tid == static_cast<int>(T::TEST_TUTORIAL_02)) {
            step.startEvent = std::string();
            step.clickEvent = std::string();
        } else if (step.tid == static_cast<int>(T::TEST_TUTORIAL_03)) {
            step.clickEvent = std::string();
        }
    }
    return steps;
}

std::optional<TutorialInfoBean> TutorialTextData::GetTutorialInfoById(int tid) {
    // Replacing the list invalidates references and iterators into its former contents.
    list = CreateTutorialInfoList();
    const auto found = std::find_if(
        list.begin(), list.end(), [tid](const TutorialInfoBean& step) { return step.tid == tid; });
    // Asking for the step after the last one, MELVORA_OVER, ends here.
    if (found == list.end()) {
        return std::nullopt;
    }
    // The caller gets a copy, which stays valid when the next lookup replaces the list.
    return *found;
}
