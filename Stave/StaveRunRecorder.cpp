/*
 * Turns the shared run counters into one record per owed run and hands it to the unsent store.
 * Record first checks that something is owed, then clears the debt, reports the event, builds the
 * bean and chooses between queueing and submitting.
 */
#include "Stave/StaveRunRecorder.h"

#include "foundation/Bean/LocalDateTime.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/WireText.h"
#include "foundation/Util/StatlyManager.h"
#include "score/BaseCommonParamsFlow.h"

bool StaveRunRecorder::Record(const std::string& modeAndKey, int level, const std::string& keyText,
                              bool saveCacheOnly) {
    const BaseCommonParamsFlow& counters = BaseCommonParamsFlow::Instance();
    // A refusal for zero practice time leaves owed set, so a later call can still record the run
    // once time has been counted.
    if (!owed || counters.studyUseTime <= 0)
        return false;
    // Clearing the flag before the record is handed over makes a second call for the same run
    // return false.
    owed = false;
    StatlyManager::Event("stave", "练习调号:" + keyText + " 等级:" + std::to_string(level));
    const StaveBean bean = MakeStaveBean(modeAndKey, level, counters);
    CacheDataStave& unsent = CacheDataStave::Instance();
    if (saveCacheOnly || !CacheDataUser::Instance().isLogin())
        unsent.AddNotSubmitBeanList(bean);
    else
        unsent.SubmitRecord(bean, {});
    return true;
}

StaveBean StaveRunRecorder::MakeStaveBean(const std::string& modeAndKey, int level,
                                          const BaseCommonParamsFlow& counters) {
    StaveBean bean;
    bean.MemberId(CacheDataUser::Instance().getId());
    bean.ModeKey(modeAndKey);
    bean.Level(std::to_string(level));
    bean.StudyRightNote(counters.studyRightNote);
    bean.StudyErrorNote(counters.studyErrorNote);
    bean.StudyUseTime(WireText::Float(counters.studyUseTime));
    bean.TestRealAccuracy(WireText::Float(counters.testRealAccuracy));
    bean.PlayDate(LocalDateTime::Now());
    return bean;
}
