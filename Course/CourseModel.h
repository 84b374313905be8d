#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/Bean/CourseBean.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "score/DrawSymbol/Measure.h"

class BaseCommonParamsFlow;
class MeasureCreateCourse;

// The state of the Course mode for the whole run of the app: the chosen course and its key,
// the prepared measures and the counts of the last run. The Course scene renews it each time
// it starts.
class CourseModel : public BaseSingletonManager<CourseModel> {
  public:
    static constexpr int kUnit = 20;
    static constexpr int kUnifiedLenght = 200;

    ~CourseModel();

    // Prepares the model as the Course scene starts: the saved hint count, no score text, the
    // shared templates, the layout and the counters.
    void Start();
    // A course is chosen and holds a score text.
    bool ExistCourseData() const;
    // Reloads the chosen course; when it holds a score, that text becomes the current score
    // and the saved key of the mode is taken.
    void UpdateCourseDataBean();
    // Makes the chosen course's own key the saved key of the mode.
    void UpdateCacheModeAndKey();
    // Takes the shipped exercise as the course when none with a score was chosen; false when
    // that cannot be read either.
    bool UseShippedCourse(const std::string& text);
    void ClearAndStart();
    void AddRealPianoToastCountStave();
    void AddStudyUsetime();
    // Reads the current score text into numbered measures; false when it is no readable score
    // or a note leaves the keyboard in the course's key.
    bool CreateMeasureList();
    std::shared_ptr<Measure> FirstMeasure() const;
    // The next measure, transposed; none after the last.
    std::shared_ptr<Measure> NextMeasure();
    // The measure NextMeasure gave last was the course's last.
    bool isLastMeasure() const;
    // The record of the run the counters hold; none when no practice time was counted.
    std::optional<CourseBean> CreateCourseBean();

    const std::string& CurrentText() const { return currentText; }
    void CurrentText(std::string value) { currentText = std::move(value); }
    const std::string& CurrentModeAndKey() const { return currentModeAndKey; }
    void CurrentModeAndKey(std::string value) { currentModeAndKey = std::move(value); }
    int RealPianoToastCountStave() const { return realPianoToastCountStave; }
    void RealPianoToastCountStave(int value) { realPianoToastCountStave = value; }
    bool RealPianoToastCountStaveBool() const { return realPianoToastCountStaveBool; }
    void RealPianoToastCountStaveBool(bool value) { realPianoToastCountStaveBool = value; }
    const ::MeasureList& MeasureList() const { return measureList; }
    int HeadBeatCount() const { return headBeatCount; }
    void HeadBeatCount(int value) { headBeatCount = value; }
    // The counter for measure object names; reading it counts on.
    int MeasureCountShow() { return measureCountShow++; }
    const std::optional<CourseDataBean>& CurrentCourseDataBean() const {
        return currentCourseDataBean;
    }
    void CurrentCourseDataBean(std::optional<CourseDataBean> value) {
        currentCourseDataBean = std::move(value);
    }
    int RightNote() const { return rightNote; }
    int ErrorNote() const { return errorNote; }
    // The course's name, or the score's own title for a course without one.
    std::string CourseName() const;

  private:
    friend class BaseSingletonManager<CourseModel>;
    CourseModel();

    BaseCommonParamsFlow* _baseCommonParamsFlow;
    std::string currentText;
    std::unique_ptr<MeasureCreateCourse> measureCreateCourse;
    std::optional<CourseDataBean> currentCourseDataBean;
    ::MeasureList measureList;
    std::string currentModeAndKey;
    int rightNote = 0;
    int errorNote = 0;
    int measureCountShow = 0;
    int headBeatCount = 0;
    int measureI = 0;
    int realPianoToastCountStave = 0;
    bool realPianoToastCountStaveBool = false;
    // The notes of the course that are judged (a note that only continues a tie is not).
    int playedNotes = 0;
    // The work title of the score read last.
    std::string scoreTitle;
};
