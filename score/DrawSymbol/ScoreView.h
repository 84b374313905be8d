#pragma once

#include <string>
#include <vector>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}

// A whole score as a static page: paragraphs (lines of score) stacked downwards, measures
// side by side in each, every measure divided evenly into its sets. The views draw when they
// are made; Init() draws again.
class ScoreView {
  public:
    ScoreView(std::vector<MeasureList> scoreList, engine::GameObject* parentObject,
              std::vector<float> screenSize, std::vector<std::string> scoreInfo);
    void Init();

  private:
    void OnDraw();

    std::vector<MeasureList> _scoreList;
    engine::GameObject* _parentObject;
    std::vector<float> _screenSize;
    std::vector<std::string> _scoreInfo;
};

// One paragraph: its measures side by side.
class ParagraphView {
  public:
    ParagraphView(MeasureList paragraphList, engine::GameObject* parentObject);
    void Init();

  private:
    void OnDraw();

    MeasureList _paragraphList;
    engine::GameObject* _parentObject;
};

// One grand-staff measure: lines, bar lines, clefs, key and time signature, and its sets.
class MeasureView {
  public:
    MeasureView(std::shared_ptr<Measure> measure, engine::GameObject* parentObject);
    void Init();

  private:
    void OnDraw();
    void DrawMeasureLines();

    std::shared_ptr<Measure> _measure;
    engine::GameObject* _parentObject;
    engine::GameObject* _measureLines = nullptr;
};

// The symbols of one set in even slots, with their note and rest views.
class SetView {
  public:
    SetView(SymbolSet setList, engine::GameObject* parentObject, float setLength);
    void Init();

  private:
    void OnDraw();
    void DrawStaff(const SymbolList& symbols, bool treble, float slot);

    SymbolSet _setList;
    engine::GameObject* _parentObject;
    float _setLength;
};
