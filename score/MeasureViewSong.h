#pragma once

#include <memory>
#include <string>

#include "score/BaseMeasureViewFlow.h"
#include "score/NoteViewSong.h"

// A measure of a whole-score staff (the Song and Course modes). Its notes are whole-score
// notes carrying the mode's judge; the score's final wide treble bar line becomes the end
// trigger ("isEndLine", a judge whose octaveStep is "isEndLine"), and every measure but the
// first lead-in one puts its measure-number box above its right treble bar line.
class MeasureViewSong : public BaseMeasureViewFlow {
  public:
    static constexpr const char* kEndLine = "isEndLine";
    static constexpr const char* kNumberBox = "Matrices/MeasureNumberBox";

    // isEnd: the song's last measure.
    MeasureViewSong(std::shared_ptr<Measure> measure, engine::GameObject* parentObject, bool isEnd,
                    NoteViewSong::JudgeFactory judge);

    void DrawHighLine(float startX, float startY, float stopX, float stopY) override;
    std::unique_ptr<BaseNoteViewFlow> createNoteView(std::shared_ptr<Symbol> symbol, int width,
                                                     int start,
                                                     engine::GameObject* parentObject) override;
    engine::GameObject* DrawLine(float startX, float startY, float stopX, float stopY, bool isEnd,
                                 const std::string& objectName) override;
    void DrawMeasureNumberTips(float x, float y, int index) override;

    bool IsEnd() const { return isEnd; }

  private:
    bool isEnd = false;
    NoteViewSong::JudgeFactory judge_;
};
