/*
 * Turns the chosen song into prepared measures and a run's judged notes into a result record.
 * UpdateSongDataBean supplies the score text and the key, so it has to come before
 * CreateMeasureList; FirstMeasure and NextMeasure hand out nothing until that has succeeded. The
 * counters of a run live in the BaseCommonParamsFlow singleton and the per-note results in this
 * model; ClearAndStart resets both, and CountSongBean combines them into the record newSongBean
 * began.
 */
#include "Song/SongModel.h"

#include <algorithm>
#include <cmath>

#include "Song/MeasureCreateSong.h"
#include "Song/MeasureNumberBoxController.h"
#include "Song/ScoreGeneratorSong.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/ModeAndKey.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr int kUnit = 26;
constexpr int kUnifiedLenght = 200;

}  // namespace

SongModel::SongModel() : _baseCommonParamsFlow(&BaseCommonParamsFlow::Instance()) {}
SongModel::~SongModel() = default;

void SongModel::Start() {
    CacheDataOther& other = CacheDataOther::Instance();
    realPianoToastCountStave = other.getCacheInt(CacheDataOther::MODEL_INT_SONG_REAL_PIANO_TOAST);
    realPianoToastCountStaveBool = false;
    _baseCommonParamsFlow = &BaseCommonParamsFlow::Instance();
    UpdateSongDataBean();
    // Comes after UpdateSongDataBean, which fills this text, so Start returns with the song and
    // key loaded but the text empty; UpdateSongDataBean must run again before a score is read.
    CommonParams::Instance().xmlText.clear();
    startOrEnd.clear();
    ClearIntellectData();
    isFingerMoveing = false;
    measureList.clear();
    measureCreateSong.reset();
    ScoreTemplates::SetShared(CommonParams::Instance());
    ParamsGetter::Instance().SetUnit(kUnit);
    ParamsGetter::Instance().SetUnifiedLenght(kUnifiedLenght);
    measureCountShow = 0;
    measureI = 0;
    _baseCommonParamsFlow->studyUseTime = 0;
    headBeatCount = 0;
    isRunAuditioning = false;
    // Stored as an integer: any value above 0 selects practice mode.
    intellectValue = other.getCacheInt(CacheDataOther::MODEL_BOOL_SONG_INTELLECT) > 0 ? 1 : 0;
    metronomeOn = other.getCacheBool(CacheDataOther::MODEL_BOOL_SONG_METRONOM_ON);
}

// The song is replaced even when the cache has none or its content is empty; the score text, the
// key and its display name then keep their earlier values.
void SongModel::UpdateSongDataBean() {
    currentSongDataBean = CacheUserParameter::Instance().GetCurrentSongDataBean();
    if (!ExistSongData()) {
        return;
    }
    CommonParams::Instance().xmlText = currentSongDataBean->Content().value_or("");
    // Parsing and writing back normalises the saved key, so later readers of currentModeAndKey get
    // a well-formed string even if the cache held a malformed one.
    currentModeAndKey =
        ModeAndKey::ParseOrDefault(
            CacheUserParameter::Instance().GetCurrentModeAndKey(kModeName, kDefaultModeAndKey))
            .ToString();
    currentText = CommonParams::KeyToDisplay(ModeAndKey::ParseOrDefault(currentModeAndKey).key);
}

bool SongModel::ExistSongData() const {
    return currentSongDataBean && currentSongDataBean->Content() &&
           !currentSongDataBean->Content()->empty();
}

// Writes to the cache only. currentModeAndKey keeps the old key until UpdateSongDataBean reads the
// cache again.
void SongModel::UpdateCacheModeAndKey() {
    if (!currentSongDataBean) {
        return;
    }
    // A song's own key that is not four valid fields counts as the default.
    const std::string mode =
        ModeAndKey::ParseOrDefault(currentSongDataBean->Mode().value_or("")).ToString();
    CacheUserParameter::Instance().SetCurrentModeAndKey(kModeName, mode);
}

// Drops the old score first, builds the new one in locals and stores it only after the last check,
// so each early return leaves the model without a score rather than with half of one.
Result<void> SongModel::CreateMeasureList() {
    measureList.clear();
    measureCreateSong.reset();
    measureI = 0;
    XmlFacade facade;
    if (!facade.Succeeded()) {
        return Failure{facade.GetErrorMessage()};
    }
    if (!facade.GetBeat()) {
        return Failure{"the score has no time signature"};
    }
    ScoreGeneratorSong generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    MeasureList measures = generator.Generate(facade.GetMeasureList());
    if (measures.empty()) {
        return Failure{"the score has no measures or its time signature is not two integers"};
    }
    const ModeAndKey key = ModeAndKey::ParseOrDefault(currentModeAndKey);
    auto create = std::make_unique<MeasureCreateSong>(key.ToString());
    // Checked on the whole list before anything is stored; the failure text starts with the key's
    // name so that the user can tell which key did not fit.
    if (auto movable = create->CanTranspose(measures); !movable) {
        return Failure{key.key + ": " + movable.error()};
    }
    // The notes are moved to the chosen key, so the key signature in the first measure's head has
    // to show that key too. Entries of the head may be null.
    for (const auto& head : measures[0]->GetHead()) {
        if (head) {
            head->SetFifths(std::to_string(key.keyScale));
        }
    }
    // The first measure's own time signature wins over the score's general one, which was checked
    // for null above. Beats of "3" give a headBeatCount of 3, text that is no integer gives 0.
    const auto& beat = measures[0]->GetBeat() ? measures[0]->GetBeat() : facade.GetBeat();
    headBeatCount = NumberText::ParseInt(beat->GetBeats()).value_or(0);
    measureList = std::move(measures);
    measureCreateSong = std::move(create);
    return {};
}

std::shared_ptr<Measure> SongModel::FirstMeasure(int index) const {
    return measureCreateSong ? measureCreateSong->CreateFirstMeasure(index) : nullptr;
}

// With three measures the calls return indexes 0, 1 and 2, then null, and measureI stays at 3. The
// measure returned is the object held in measureList, so the changes made here show there as well.
std::shared_ptr<Measure> SongModel::NextMeasure() {
    if (!measureCreateSong || measureI >= static_cast<int>(measureList.size())) {
        return nullptr;
    }
    auto measure = measureList[static_cast<size_t>(measureI)];
    measureI += 1;
    measureCreateSong->createFreeValueList(measure);
    // The head view draws the clefs, key and time signature once.
    measure->SetHasHead(false);
    measure->SetHasBeat(false);
    return measure;
}

// Also true for an empty list, where both sides are 0.
bool SongModel::isLastMeasure() const {
    return measureI == static_cast<int>(measureList.size());
}

// A mark of 144 gives 120 and one of 90 stays 90; a missing mark, or one of 0 or less, gives 60.
int SongModel::GetCurrentPerMinute() const {
    const auto& metronome = measureList.empty() ? nullptr : measureList[0]->GetMetronome();
    if (!metronome || metronome->GetPerMinute() <= 0) {
        return kDefaultPerMinute;
    }
    return std::min(metronome->GetPerMinute(), kMaxPerMinute);
}

// The result array gets one zero per note, so noteSumNumber must already hold the count for this
// song. A negative count is taken as 0, since the cast to size_t would make it huge.
void SongModel::ClearAndStart() {
    _baseCommonParamsFlow->studyRightNote = 0;
    _baseCommonParamsFlow->studyErrorNote = 0;
    _baseCommonParamsFlow->testRealAccuracy = 0;
    noteRightOrErrorArray.assign(
        static_cast<size_t>(std::max(CommonParams::Instance().noteSumNumber, 0)), 0);
    _baseCommonParamsFlow->studyUseTime = 0;
}

void SongModel::newSongBean() {
    songBean = SongBean{};
    songBean.MemberId(CacheDataUser::Instance().getId());
    songBean.ModeKey(currentModeAndKey);
    if (currentSongDataBean) {
        songBean.SongDataId(currentSongDataBean->Id());
        songBean.SongDataName(currentSongDataBean->SongName());
    }
}

// Notes not yet judged count against the player: {2, 3, 1, 0} has two values above 1 among four,
// which gives 50. Two right of three give 66.67.
float SongModel::Accuracy(const std::vector<int>& results) {
    if (results.empty()) {
        return 0;
    }
    const auto right = std::count_if(results.begin(), results.end(), [](int v) { return v > 1; });
    const double percent = static_cast<double>(right) / static_cast<double>(results.size()) * 100;
    // Two decimals, as the result shows it.
    return static_cast<float>(std::round(percent * 100) / 100);
}

// Overwrites the same fields on each call, so it can run repeatedly as a run grows. The play date
// is the moment of this call, not the start of the run.
void SongModel::CountSongBean() {
    BaseCommonParamsFlow& flow = *_baseCommonParamsFlow;
    flow.testRealAccuracy = Accuracy(noteRightOrErrorArray);
    songBean.StudyRightNote(flow.studyRightNote);
    songBean.StudyErrorNote(flow.studyErrorNote);
    songBean.StudyUseTime(static_cast<int>(std::nearbyint(flow.studyUseTime)));
    songBean.TestRealAccuracy(flow.testRealAccuracy);
    songBean.PlayDate(LocalDateTime::Now());
}

// startIndex and currentMeasureIndex are left as they are; only the recorded errors, the three
// windows and the judged notes go, and the window returns to one measure.
void SongModel::ClearIntellectData() {
    anErrorFirst = false;
    anErrorSecond = false;
    startOrEndFirst.clear();
    startOrEndSecond.clear();
    startOrEndThird.clear();
    intellectCheckNoteList.clear();
    howManyTimes = 1;
}

// The stored count is read afresh and raised by one, separately from the copy in memory that Start
// loaded.
void SongModel::AddRealPianoToastCountStave() {
    CacheDataOther& other = CacheDataOther::Instance();
    other.setCacheInt(CacheDataOther::MODEL_INT_SONG_REAL_PIANO_TOAST,
                      other.getCacheInt(CacheDataOther::MODEL_INT_SONG_REAL_PIANO_TOAST) + 1);
    realPianoToastCountStave += 1;
    realPianoToastCountStaveBool = true;
}

void SongModel::AddStudyUsetime() {
    _baseCommonParamsFlow->studyUseTime += 1;
}
