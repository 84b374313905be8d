/*
 * Decides, each time a number box reaches the judge line, whether the score runs on or jumps back.
 * Without practice mode it only looks at the two tapped loop points. In practice mode the wrong
 * notes since the last decision go to theFirst, theSecond or theThird, picked by howManyTimes, and
 * these may hand over to one another. The windows are lists of a start box and an end box kept in
 * SongModel, because each measure has its own box and the decision is passed from box to box.
 */
#include "Song/MeasureNumberBoxController.h"

#include <algorithm>
#include <string>

#include "Song/SongController.h"
#include "Song/SongView.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"

namespace {

// The judge enters 0 for a wrong note and 1 for a right one, so the zeros are the mistakes.
int Errors(const std::vector<int>& checks) {
    return static_cast<int>(std::count(checks.begin(), checks.end(), 0));
}

bool IsEven(int d) {
    return (d & 1) == 0;
}

// The bit test holds for negative distances too: -4 & 3 is 0, while -3 & 3 is 1.
bool IsMultipleOfFour(int d) {
    return (d & 3) == 0;
}

// A reference to a box that is gone yields null and so matches no live box.
bool Is(const engine::Ref<MeasureNumberBoxController>& ref, const MeasureNumberBoxController* box) {
    return ref.get() == box;
}

std::string SongName() {
    const auto& song = SongModel::Instance().currentSongDataBean;
    return song ? song->SongName().value_or("") : "";
}

}  // namespace

void MeasureNumberBoxController::start() {
    MeasureNumberBox::start();
    setImage(notCheckedImage);
}

void MeasureNumberBoxController::setImage(const std::shared_ptr<const render::Sprite>& sprite) {
    if (auto* image = gameObject().getComponent<ui::Image>()) {
        image->sprite = sprite;
    }
}

void MeasureNumberBoxController::setChecked() {
    setImage(checkedImage);
    checkedValue = true;
}

void MeasureNumberBoxController::setUnChecked() {
    setImage(notCheckedImage);
    checkedValue = false;
}

int MeasureNumberBoxController::getIndex(const engine::Ref<MeasureNumberBoxController>& box) {
    const MeasureNumberBoxController* live = box.get();
    return live ? live->index : 0;
}

void MeasureNumberBoxController::insert(SongModel::BoxList& list, size_t at,
                                        MeasureNumberBoxController& box) {
    // The list is not padded: entry 1 of [A, B] is replaced, entry 1 of [A] is appended, and on an
    // empty list the box lands at position 0.
    if (at < list.size()) {
        list[at] = box.handle<MeasureNumberBoxController>();
    } else {
        list.push_back(box.handle<MeasureNumberBoxController>());
    }
}

void MeasureNumberBoxController::reset(SongModel::BoxList& list) {
    list.clear();
    insert(list, 0, *this);
}

void MeasureNumberBoxController::SelectClickEvent() {
    SongModel& model = SongModel::Instance();
    // In practice mode the app picks the loop points itself, so the tap ends here and changes no
    // selection.
    if (model.intellectValue > 0) {
        if (SongView* view = SongView::Instance(); view && view->showToast) {
            view->showToast(kPracticeToast);
        }
        return;
    }
    auto& points = model.startOrEnd;
    if (checkedValue) {
        const auto found = std::find_if(points.begin(), points.end(),
                                        [this](const auto& ref) { return Is(ref, this); });
        if (found != points.end()) {
            points.erase(found);
        }
        setUnChecked();
        return;
    }
    // Boxes of an earlier scene are gone; only live points count.
    std::erase_if(points, [](const auto& ref) { return ref.get() == nullptr; });
    // A third choice drops the oldest: tapping A, B, C leaves [B, C]. The front can be used
    // without a null test because dead references were erased just before.
    if (points.size() >= 2) {
        points.front()->setUnChecked();
        points.erase(points.begin());
    }
    points.push_back(handle<MeasureNumberBoxController>());
    StatlyManager::Event("song", "选中小节点");
    setChecked();
}

void MeasureNumberBoxController::onTriggerEnter(engine::Collider2D&) {
    SongModel& model = SongModel::Instance();
    // While the score is being moved, boxes cross the line without having been played, so these
    // contacts must neither count the score nor change a window.
    if (model.isFingerMoveing) {
        return;
    }
    if (SongController* controller = SongController::Instance()) {
        controller->CountScore();
    }
    if (model.intellectValue <= 0) {
        // One chosen point makes no loop. With two, moveParagraph1 ignores a box that is not one
        // of them.
        if (model.startOrEnd.size() == 2) {
            moveParagraph1(model.startOrEnd);
        }
        return;
    }
    // Set before the decision, because DecideLoopTip uses it as the measure now being played when
    // the next notes are judged.
    model.currentMeasureIndex = index;
    // Counted once up front, since the stages empty the list as soon as a window passes.
    const int e = Errors(model.intellectCheckNoteList);
    if (model.howManyTimes == 1) {
        theFirst(e);
    } else if (model.howManyTimes == 2) {
        theSecond(e);
    } else {
        theThird(e);
    }
    // Runs after the decision, so the text shows the window chosen just now.
    setStatusText();
}

// Goes two levels up from the box, and gives null when the box is not nested that deep.
engine::Transform* MeasureNumberBoxController::measureObject() {
    engine::Transform* lines = transform().parent();
    return lines ? lines->parent() : nullptr;
}

void MeasureNumberBoxController::moveParagraph1(const SongModel::BoxList& list) {
    if (list.size() != 2) {
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (!Is(list[i], this)) {
            continue;
        }
        MeasureNumberBoxController* other = list[i == 0 ? 1 : 0].get();
        engine::Transform* mine = measureObject();
        engine::Transform* theirs = other ? other->measureObject() : nullptr;
        engine::Transform* parent = mine ? mine->parent() : nullptr;
        if (!theirs || !parent) {
            continue;
        }
        const float xo = theirs->localPosition().x;
        const float xt = mine->localPosition().x;
        // Only the later box of the pair triggers the jump; when the earlier one passes the line,
        // the score runs on into the loop.
        if (xo >= xt) {
            continue;
        }
        SongModel& model = SongModel::Instance();
        // Raised before the tween starts, so that boxes and notes sweeping back over the line are
        // ignored until the callback lowers it.
        model.isFingerMoveing = true;
        engine::Vec3 target = parent->localPosition();
        // Both boxes are measured inside the same strip, so their difference is the way back. With
        // the other at 1200 and this one at 2000, the strip goes 800 + 80 = 880 to the right.
        target.x += (xt - xo) + kRunUp;
        // The callback captures nothing and fetches the model and controller again, so it does not
        // depend on this box.
        engine().tweens().moveLocal(*parent, target, kMoveSeconds).onComplete([] {
            SongModel& after = SongModel::Instance();
            after.comboNumber = 2;
            after.isFingerMoveing = false;
            if (after.intellectValue > 0) {
                // Gives the first notes after the jump the judge's allowance, since the player had
                // no regular lead-in to them.
                after.isFingerMoved = true;
                if (SongController* controller = SongController::Instance()) {
                    controller->LoopHidden();
                }
            }
            // The repeat is judged on its own results, without the mistakes of the round before.
            after.intellectCheckNoteList.clear();
            // Sets the clock going again if the score had halted at a note before the jump.
            CommonParams::Instance().isMoveBool = true;
            EventManager::TriggerEvent(EventType::HiddenKeyBoard88, std::string());
        });
        StatlyManager::Event("song", "循环移动:" + SongName());
    }
}

void MeasureNumberBoxController::theFirst(int e) {
    SongModel& model = SongModel::Instance();
    const int d = index - model.startIndex;
    // The first box of a practice run opens the three windows at once, and its index becomes the
    // zero from which even and fourfold distances are counted.
    if (model.startOrEndFirst.empty()) {
        reset(model.startOrEndFirst);
        reset(model.startOrEndSecond);
        reset(model.startOrEndThird);
        model.startIndex = index;
        model.intellectCheckNoteList.clear();
        return;
    }
    // A closed window is judged only at its end box. In a repeat of [A, B], A passes the line
    // again and must not be taken for a result.
    if (model.startOrEndFirst.size() == 2 && !Is(model.startOrEndFirst[1], this)) {
        return;
    }
    if (e < model.firstErrorNumber) {
        model.intellectCheckNoteList.clear();
        // The measure passed, but one of this pair had to be repeated, so the pair is now played
        // as a whole. With start 1 and a mistake-ridden measure 2, box 3 has d = 2 and the window
        // becomes [1, 3].
        if (IsEven(d) && model.anErrorFirst) {
            model.howManyTimes = 2;
            insert(model.startOrEndSecond, 1, *this);
            // The 10 is not a real count but a failing one: under a limit of 3 it takes theSecond
            // straight to its jump.
            theSecond(10);
            return;
        }
        // The last pair was clean, but an earlier one of this group of four was not. With start 1,
        // trouble in measure 2 and clean measures 3 and 4, box 5 has d = 4 and the window becomes
        // [1, 5].
        if (IsMultipleOfFour(d) && model.anErrorSecond) {
            model.howManyTimes = 3;
            insert(model.startOrEndThird, 1, *this);
            theThird(10);
            return;
        }
        // Nothing is left to repeat, so the longer windows start afresh, but only at their own
        // boundaries; in between they must keep their start box.
        if (IsEven(d)) {
            reset(model.startOrEndSecond);
        }
        if (IsMultipleOfFour(d)) {
            reset(model.startOrEndThird);
        }
        reset(model.startOrEndFirst);
        return;
    }
    // A failed measure leaves two debts, one for its pair and one for its group of four. They stay
    // up after the measure itself passes and are settled by theSecond and theThird.
    model.anErrorFirst = true;
    model.anErrorSecond = true;
    insert(model.startOrEndFirst, 1, *this);
    moveParagraph1(model.startOrEndFirst);
}

void MeasureNumberBoxController::theSecond(int e) {
    SongModel& model = SongModel::Instance();
    if (model.startOrEndSecond.size() == 2 && !Is(model.startOrEndSecond[1], this)) {
        return;
    }
    if (e >= model.secondErrorNumber) {
        moveParagraph1(model.startOrEndSecond);
        return;
    }
    model.intellectCheckNoteList.clear();
    // The debt of the pair is paid; the one for the group of four stays until its boundary.
    model.anErrorFirst = false;
    const int d = index - model.startIndex;
    // In the middle of a group, practice goes back to single measures, while the third window
    // keeps its start for later.
    if (!IsMultipleOfFour(d) || !model.anErrorSecond) {
        model.howManyTimes = 1;
        reset(model.startOrEndFirst);
        reset(model.startOrEndSecond);
        return;
    }
    // The pair ended on a boundary of four, so the whole group follows at once, again with a
    // failing count to force the jump.
    model.howManyTimes = 3;
    insert(model.startOrEndThird, 1, *this);
    theThird(10);
}

void MeasureNumberBoxController::theThird(int e) {
    SongModel& model = SongModel::Instance();
    if (model.startOrEndThird.size() == 2 && !Is(model.startOrEndThird[1], this)) {
        return;
    }
    if (e >= model.thirdErrorNumber) {
        moveParagraph1(model.startOrEndThird);
        return;
    }
    model.intellectCheckNoteList.clear();
    model.anErrorSecond = false;
    // The group is done and single measures begin again from this box. theFirst and theSecond
    // leave anErrorFirst false when they open this window, so it needs no reset here.
    model.howManyTimes = 1;
    reset(model.startOrEndFirst);
    reset(model.startOrEndSecond);
    reset(model.startOrEndThird);
}

void MeasureNumberBoxController::setStatusText() {
    SongView* view = SongView::Instance();
    const SongModel& model = SongModel::Instance();
    if (!view) {
        return;
    }
    const auto number = [](int value) {
        return "<color=\"#00FF35\"><size=66>" + std::to_string(value) + "</size></color>";
    };
    const SongModel::BoxList& window = model.howManyTimes == 1   ? model.startOrEndFirst
                                       : model.howManyTimes == 2 ? model.startOrEndSecond
                                                                 : model.startOrEndThird;
    if (window.empty()) {
        return;
    }
    if (model.howManyTimes == 1) {
        SongView::SetText(view->statusText,
                          "当前正在练习：\n第 " + number(getIndex(window[0])) + " 小节");
        return;
    }
    if (window.size() < 2) {
        return;
    }
    // The end box opens the measure after the window, hence the minus one: [1, 5] reads as 1 to 4.
    SongView::SetText(view->statusText, "当前正在练习：\n " + number(getIndex(window[0])) + " 至 " +
                                            number(getIndex(window[1]) - 1) + " 小节");
}

void MeasureNumberBoxController::DecideLoopTip(const SongModel& model,
                                               const std::function<void()>& show) {
    // Foretells what the next box will decide. The limits 2 and 3 are written out here, while the
    // stages read theirs from the model, so both places have to be changed together.
    const int count = Errors(model.intellectCheckNoteList);
    // Remainders of truncating division: never positive for a negative c.
    const int c = model.currentMeasureIndex - model.startIndex;
    bool shown = false;
    if (model.howManyTimes == 1) {
        // An odd c is the second measure of a pair and a remainder of 3 the last of four: with
        // start 1, measure 4 gives c = 3. There the debt flags call for a longer repeat even if
        // this measure is clean.
        shown = (count >= 2 && !model.startOrEndFirst.empty()) ||
                (c % 2 == 1 && model.anErrorFirst) || (c % 4 == 3 && model.anErrorSecond);
    } else if (model.howManyTimes == 2) {
        if (count >= 3 && model.startOrEndSecond.size() == 2) {
            // The hint waits for the last measure of the window: in [3, 5] that is measure 4,
            // since 5 is 4 + 1.
            shown = getIndex(model.startOrEndSecond[1]) == model.currentMeasureIndex + 1 ||
                    (c % 4 == 3 && model.anErrorSecond);
        }
    } else {
        shown = count >= 3 && model.startOrEndThird.size() == 2 &&
                getIndex(model.startOrEndThird[1]) == model.currentMeasureIndex + 1;
    }
    if (shown) {
        show();
    }
}
