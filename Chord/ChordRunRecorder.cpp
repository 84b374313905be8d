/*
 * Closes a Chord run: works the final score into the shared counters, copies them into a bean, and
 * hands the bean to the unsent list or to submission. RunStarted sets the owed_ flag that gates
 * this, and Record clears it, so a second Record for the same run does nothing. The bean is built
 * after the score because it reads the score back from those counters.
 */
#include "Chord/ChordRunRecorder.h"

#include "Chord/ChordRunRules.h"
#include "foundation/Bean/LocalDateTime.h"
#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/WireText.h"
#include "foundation/Util/StatlyManager.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr const char* kModeAndKey = "01|C|0|0";

}  // namespace

bool ChordRunRecorder::Record(int level, int playType, const std::string& groupText,
                              bool saveCacheOnly) {
    BaseCommonParamsFlow& counters = BaseCommonParamsFlow::Instance();
    // When no practice time was counted, owed_ stays set, so a later call can still record the
    // run.
    if (!owed_ || counters.studyUseTime <= 0) {
        return false;
    }
    owed_ = false;
    StatlyManager::Event("chord", "练习调号:" + groupText + " 等级:" + std::to_string(level));
    // levelFinalScore goes in as the combo score and comes out as the final score, so a second
    // pass would score the score.
    counters.levelFinalScore = ChordRunRules::FinalScore(
        counters.testRealAccuracy, counters.studyUseTime, counters.levelFinalScore);
    const ChordBean bean = MakeChordBean(level, playType, counters);
    CacheDataChord& unsent = CacheDataChord::Instance();
    if (saveCacheOnly || !CacheDataUser::Instance().isLogin()) {
        unsent.AddNotSubmitBeanList(bean);
    } else {
        unsent.SubmitRecord(bean, {});
    }
    return true;
}

ChordBean ChordRunRecorder::MakeChordBean(int level, int playType,
                                          const BaseCommonParamsFlow& counters) {
    ChordBean bean;
    bean.MemberId(CacheDataUser::Instance().getId());
    bean.PlayType(playType);
    bean.ModeKey(std::string(kModeAndKey));
    bean.Level(std::to_string(level));
    bean.StudyRightNote(counters.studyRightNote);
    bean.StudyErrorNote(counters.studyErrorNote);
    bean.Combo(counters.comboNumber);
    bean.Score(std::to_string(counters.levelFinalScore));
    bean.StudyUseTime(WireText::Float(counters.studyUseTime));
    bean.TestRealAccuracy(WireText::Float(counters.testRealAccuracy));
    bean.PlayDate(LocalDateTime::Now());
    return bean;
}
