/*
 * Turns the chosen course's score text into measures handed out one at a time, and the run
 * counters into a record. Start clears the state; UpdateCourseDataBean or UseShippedCourse then
 * puts the text in CommonParams::xmlText and sets the key; CreateMeasureList reads that text and
 * must succeed before FirstMeasure and NextMeasure have anything to give. Practice time and the
 * right and wrong counts live in the shared BaseCommonParamsFlow, where CreateCourseBean reads
 * them.
 */
#include "Course/CourseModel.h"

#include <cmath>

#include "Course/MeasureCreateCourse.h"
#include "Course/ScoreGeneratorCourse.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/ModeAndKey.h"
#include "score/ScoreTemplates.h"

namespace {

// A note that only continues a tied sound is not played again, so it is not judged.
bool IsPlayed(const Note& note) {
    if (!note.IsStopTied()) {
        return true;
    }
    // A chord is played if just one member is struck anew: C held over with a new E counts.
    for (const auto& member : note.GetChordList()) {
        if (member && !member->IsStopTied()) {
            return true;
        }
    }
    return false;
}

// Gives the divisor of the accuracy. A chord kept in one Note adds 1 however many members it has;
// rests fail the cast and add 0.
int PlayedNotes(const MeasureList& measures) {
    int played = 0;
    for (const auto& measure : measures) {
        for (const SymbolSet& set : measure->GetMeasureSymbolList()) {
            for (const SymbolList& staff : set) {
                for (const auto& symbol : staff) {
                    auto note = std::dynamic_pointer_cast<Note>(symbol);
                    played += note && IsPlayed(*note) ? 1 : 0;
                }
            }
        }
    }
    return played;
}

// Tests the notes and their chord members before a measure is changed. editNote leaves a note it
// cannot move at its written pitch, so one such note would stand wrongly among transposed ones.
bool AllNotes(const MeasureList& measures, const MeasureCreateCourse& create) {
    for (const auto& measure : measures) {
        for (const SymbolSet& set : measure->GetMeasureSymbolList()) {
            for (const SymbolList& staff : set) {
                for (const auto& symbol : staff) {
                    auto note = std::dynamic_pointer_cast<Note>(symbol);
                    if (!note) {
                        continue;
                    }
                    if (!create.CanTranspose(*note)) {
                        return false;
                    }
                    for (const auto& member : note->GetChordList()) {
                        if (member && !create.CanTranspose(*member)) {
                            return false;
                        }
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

CourseModel::CourseModel() : _baseCommonParamsFlow(&BaseCommonParamsFlow::Instance()) {}
// Defined here because the header only declares MeasureCreateCourse, and unique_ptr needs the full
// type to delete it.
CourseModel::~CourseModel() = default;

void CourseModel::Start() {
    realPianoToastCountStave =
        CacheDataOther::Instance().getCacheInt(CacheDataOther::MODEL_INT_COURSE_REAL_PIANO_TOAST);
    realPianoToastCountStaveBool = false;
    CommonParams& common = CommonParams::Instance();
    common.xmlText.clear();
    ScoreTemplates::SetShared(common);
    ParamsGetter::Instance().SetUnit(kUnit);
    ParamsGetter::Instance().SetUnifiedLenght(kUnifiedLenght);
    measureCountShow = 0;
    measureI = 0;
    _baseCommonParamsFlow->studyUseTime = 0;
    headBeatCount = 0;
    measureList.clear();
    // With no creator, FirstMeasure and NextMeasure return null until CreateMeasureList succeeds.
    measureCreateCourse.reset();
    scoreTitle.clear();
}

bool CourseModel::ExistCourseData() const {
    return currentCourseDataBean && currentCourseDataBean->Content() &&
           !currentCourseDataBean->Content()->empty();
}

void CourseModel::UpdateCourseDataBean() {
    currentCourseDataBean = CacheDataCourse::Instance().GetCurrentCourseDataBean();
    // A course without a score stays chosen, but the score text and the key keep their former
    // values.
    if (!ExistCourseData()) {
        return;
    }
    CommonParams::Instance().xmlText = *currentCourseDataBean->Content();
    // A stored key that is not four valid fields reads as the default.
    currentModeAndKey =
        ModeAndKey::ParseOrDefault(CacheUserParameter::Instance().GetCurrentModeAndKey(
                                       CacheUserParameter::MODEL_COURSE, ModeAndKey::DEFAULT))
            .ToString();
    currentText = CommonParams::KeyToDisplay(ModeAndKey::ParseOrDefault(currentModeAndKey).key);
}

bool CourseModel::UseShippedCourse(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    // This course has no id or name, so CourseName falls back on the score's title. It takes the
    // default key, not the saved one.
    CourseDataBean course;
    course.Mode(std::string(ModeAndKey::DEFAULT));
    course.Content(text);
    currentCourseDataBean = std::move(course);
    CommonParams::Instance().xmlText = text;
    currentModeAndKey = ModeAndKey::DEFAULT;
    currentText = CommonParams::KeyToDisplay(ModeAndKey::ParseOrDefault(currentModeAndKey).key);
    return true;
}

void CourseModel::UpdateCacheModeAndKey() {
    if (!currentCourseDataBean) {
        return;
    }
    const std::string mode = currentCourseDataBean->Mode().value_or("");
    // Only the saved key changes here; currentModeAndKey takes it up at the next
    // UpdateCourseDataBean that finds a score.
    CacheUserParameter::Instance().SetCurrentModeAndKey(
        CacheUserParameter::MODEL_COURSE, ModeAndKey::ParseOrDefault(mode).ToString());
}

void CourseModel::ClearAndStart() {
    rightNote = 0;
    errorNote = 0;
    _baseCommonParamsFlow->studyUseTime = 0;
}

void CourseModel::AddRealPianoToastCountStave() {
    CacheDataOther& other = CacheDataOther::Instance();
    other.setCacheInt(CacheDataOther::MODEL_INT_COURSE_REAL_PIANO_TOAST,
                      other.getCacheInt(CacheDataOther::MODEL_INT_COURSE_REAL_PIANO_TOAST) + 1);
    realPianoToastCountStave += 1;
    realPianoToastCountStaveBool = true;
}

void CourseModel::AddStudyUsetime() {
    _baseCommonParamsFlow->studyUseTime += 1;
}

// Works on locals and hands them to the model only after the last check, so a failed read leaves
// measureList empty and NextMeasure gives null. scoreTitle is set earlier and may change even
// then.
bool CourseModel::CreateMeasureList() {
    measureList.clear();
    measureI = 0;
    playedNotes = 0;
    // Ties left open by an earlier score close nothing here.
    _baseCommonParamsFlow->tieViewList.clear();
    XmlFacade facade;
    if (!facade.Succeeded() || !facade.GetBeat()) {
        return false;
    }
    scoreTitle = facade.GetWorkTitle();
    ScoreGeneratorCourse generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    ::MeasureList measures = generator.Generate(facade.GetMeasureList());
    if (measures.empty()) {
        return false;
    }
    // The beat count is text in the score; text that gives no positive number ends the read.
    const auto beats = NumberText::ParseInt(facade.GetBeat()->GetBeats());
    if (!beats || *beats <= 0) {
        return false;
    }
    auto create = std::make_unique<MeasureCreateCourse>(currentModeAndKey);
    if (!AllNotes(measures, *create)) {
        return false;
    }
    const ModeAndKey key = ModeAndKey::ParseOrDefault(currentModeAndKey);
    // The first measure's heads take the signature of the course's key, since the notes will be
    // moved into that key.
    for (const auto& head : measures.front()->GetHead()) {
        if (head) {
            head->SetFifths(std::to_string(key.keyScale));
        }
    }
    headBeatCount = *beats;
    // Counted before the move below, after which measures can no longer be relied on.
    playedNotes = PlayedNotes(measures);
    measureList = std::move(measures);
    measureCreateCourse = std::move(create);
    return true;
}

std::shared_ptr<Measure> CourseModel::FirstMeasure() const {
    return measureCreateCourse ? measureCreateCourse->CreateFirstMeasure() : nullptr;
}

std::shared_ptr<Measure> CourseModel::NextMeasure() {
    if (!measureCreateCourse || measureI >= static_cast<int>(measureList.size())) {
        return nullptr;
    }
    std::shared_ptr<Measure> measure = measureList[static_cast<std::size_t>(measureI)];
    measureI += 1;
    // Transposes the measure in place, so it must happen once per measure; measureI only moves
    // forward until a new list is built, which ensures this.
    measureCreateCourse->createFreeValueList(measure);
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    return measure;
}

bool CourseModel::isLastMeasure() const {
    // With 12 measures this turns true when the twelfth has been handed out. The empty test is
    // needed because 0 equals 0 before a score is read.
    return !measureList.empty() && measureI == static_cast<int>(measureList.size());
}

std::string CourseModel::CourseName() const {
    const std::string name =
        currentCourseDataBean ? currentCourseDataBean->Name().value_or("") : std::string();
    return name.empty() ? scoreTitle : name;
}

std::optional<CourseBean> CourseModel::CreateCourseBean() {
    BaseCommonParamsFlow& flow = *_baseCommonParamsFlow;
    if (flow.studyUseTime <= 0) {
        return std::nullopt;
    }
    // Every note of the course was judged once: the counts run over the whole course.
    rightNote = flow.studyRightNote;
    errorNote = flow.studyErrorNote;
    // Guards the division and gives 0 when nothing was judged. With 40 notes to play, 30 right and
    // 5 wrong give 30 / 40 = 75 percent, not 30 of 35.
    const bool judged = rightNote + errorNote > 0 && playedNotes > 0;
    // Over the notes to be played: those not played yet count against it, as wrong ones do.
    flow.testRealAccuracy =
        judged ? NumberText::RoundHalfAwayFromZero(
                     static_cast<float>(rightNote) / static_cast<float>(playedNotes) * 100, 2)
               : 0;
    CourseBean bean;
    bean.MemberId(CacheDataUser::Instance().getId());
    bean.CourseId(std::string());
    // This field carries the mode and key text; the course's name goes into SongDataName.
    bean.CourseName(currentModeAndKey);
    if (currentCourseDataBean) {
        bean.SongDataId(currentCourseDataBean->Id());
    }
    bean.SongDataName(CourseName());
    bean.StudyRightNote(rightNote);
    bean.StudyErrorNote(errorNote);
    // Whole seconds, halves to the even neighbour.
    bean.StudyUseTime(static_cast<int>(std::nearbyint(flow.studyUseTime)));
    bean.TestRealAccuracy(flow.testRealAccuracy);
    bean.PlayDate(LocalDateTime::Now());
    return bean;
}
