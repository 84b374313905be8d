#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bean/SongBean.h"
#include "foundation/Bean/SongDataBean.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/Result.h"
#include "platform/engine/Ref.h"
#include "score/DrawSymbol/Measure.h"

class BaseCommonParamsFlow;
class MeasureCreateSong;
class MeasureNumberBoxController;

// The state of the Song mode for the whole run of the app: the chosen song and its key, the
// prepared measures, the per-note results of a run, the combo value, the scene's switches and
// the state of loop practice and drag scrolling. The Song scene resets it when it starts
// (Start) and at each start of a run (ClearAndStart, newSongBean); boxes of a scene are only
// ever held through handles, and dropped when the next Song scene starts.
class SongModel : public BaseSingletonManager<SongModel> {
  public:
    static constexpr const char* kModeName = "song";
    static constexpr const char* kDefaultModeAndKey = "01|C|0|0";
    static constexpr int kMaxPerMinute = 120;
    static constexpr int kDefaultPerMinute = 60;

    using BoxList = std::vector<engine::Ref<MeasureNumberBoxController>>;

    BaseCommonParamsFlow* _baseCommonParamsFlow;
    // Display name of the current key.
    std::string currentText;
    std::unique_ptr<MeasureCreateSong> measureCreateSong;
    std::optional<SongDataBean> currentSongDataBean;
    // 1: practice mode (automatic loop practice); 0: performance mode (loop points by hand).
    int intellectValue = 0;
    // Practice mode: one entry per note judged since the last loop decision, 1 right, 0 wrong.
    std::vector<int> intellectCheckNoteList;
    MeasureList measureList;
    std::string currentModeAndKey;
    int measureCountShow = 0;
    int headBeatCount = 0;
    // Index into measureList of the next measure to prepare.
    int measureI = 0;
    int realPianoToastCountStave = 0;
    bool realPianoToastCountStaveBool = false;
    bool metronomeOn = false;
    SongBean songBean;
    // A drag or a loop move is in progress: judging pauses.
    bool isFingerMoveing = false;
    // After a drag or loop move in practice mode, until a note of each staff has been passed:
    // a passed note counts right whatever its waiting time.
    bool isFingerMoved = false;
    bool afterMovedPassUp = true;
    bool afterMovedPassDown = true;
    // Performance mode: the loop points chosen by hand, at most 2, oldest first.
    BoxList startOrEnd;
    // Practice mode: the loop window in force, 1 one measure, 2 two, 3 four.
    int howManyTimes = 1;
    int startIndex = 0;
    bool anErrorFirst = false;
    bool anErrorSecond = false;
    BoxList startOrEndFirst;
    BoxList startOrEndSecond;
    BoxList startOrEndThird;
    int firstErrorNumber = 2;
    int secondErrorNumber = 3;
    int thirdErrorNumber = 3;
    int currentMeasureIndex = 0;
    // One entry per note of the song: 0 not judged, 1 wrong, 2 or more right (the combo value).
    std::vector<int> noteRightOrErrorArray;
    bool isRunAuditioning = false;
    // The value the next right note receives; 2 after a wrong note or a reset.
    int comboNumber = 2;

    // Reading returns the counter, then increases it.
    int MeasureCountShow() { return measureCountShow++; }

    // Prepares the model when the Song scene starts.
    void Start();
    // Reloads the chosen song and the saved key; changes nothing else without a song.
    void UpdateSongDataBean();
    // A song is chosen and its content is neither absent nor empty.
    bool ExistSongData() const;
    // The chosen song's own key becomes the Song mode's saved key.
    void UpdateCacheModeAndKey();
    // Reads the current score text into measureList and measureCreateSong. Refuses a score the
    // reader cannot take, one without a time signature of integers, one without measures, and
    // one that the key would move off the keyboard; the model then holds no score.
    Result<void> CreateMeasureList();
    std::shared_ptr<Measure> FirstMeasure(int index) const;
    // The next prepared measure; none after the last.
    std::shared_ptr<Measure> NextMeasure();
    // The measure just returned by NextMeasure was the last.
    bool isLastMeasure() const;
    // The song's beats per minute: its first measure's tempo mark up to 120, else 60.
    int GetCurrentPerMinute() const;
    // Resets the counters of a run.
    void ClearAndStart();
    // The result record of a new run.
    void newSongBean();
    // Fills the result record from the run's results.
    void CountSongBean();
    // Loop practice starts afresh; the hand-chosen loop points stay.
    void ClearIntellectData();
    void initComboNumber() { comboNumber = 2; }
    void AddRealPianoToastCountStave();
    void AddStudyUsetime();

    // Right notes over all notes of the song, in percent with two decimals; 0 without notes.
    static float Accuracy(const std::vector<int>& noteRightOrErrorArray);

  private:
    friend class BaseSingletonManager<SongModel>;
    SongModel();
    ~SongModel();
    friend std::default_delete<SongModel>;
};
