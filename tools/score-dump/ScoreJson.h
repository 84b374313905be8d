#pragma once

#include <nlohmann/json.hpp>

#include "score/DrawSymbol/Measure.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/XmlFacade.h"

// The reader's measures as JSON, with the names the judges and bubbles use for each note.
class ScoreJson {
  public:
    static nlohmann::ordered_json FromScore(const XmlFacade& facade);

  private:
    static nlohmann::ordered_json FromMeasure(const Measure& measure, int number);
    static nlohmann::ordered_json FromSymbol(const Symbol& symbol);
    static void AddNote(const Note& note, nlohmann::ordered_json& json);
    static double Decimal(float value);
};
