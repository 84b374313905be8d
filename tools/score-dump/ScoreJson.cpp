/*
 * Walks a score from measures through sets to symbols and builds JSON whose keys keep their order
 * of insertion. FromScore calls FromMeasure, which calls FromSymbol for the symbols of both
 * staves; notes go on to AddNote, which calls itself for chord members. Parts a score may lack,
 * such as a beat or metronome, are left out instead of written as null, so a reader must test for
 * those keys.
 */
#include "ScoreJson.h"

#include <fmt/format.h>

#include <string>

#include "score/DrawSymbol/SymbolNoteUtil.h"

using nlohmann::ordered_json;

// Widening the float directly to double would expose its rounding error, printing 0.333 as
// 0.33300000429 and more digits.
double ScoreJson::Decimal(float value) {
    // The shortest text that reads back as the float, so that 0.333 prints as 0.333.
    return std::stod(fmt::format("{}", value));
}

ordered_json ScoreJson::FromScore(const XmlFacade& facade) {
    ordered_json json;
    json["title"] = facade.GetWorkTitle();
    json["creator"] = facade.GetCreator();
    if (const auto& beat = facade.GetBeat()) {
        json["beat"] = {{"beats", beat->GetBeats()}, {"beatType", beat->GetBeatType()}};
    }
    json["measures"] = ordered_json::array();
    // Measures are numbered by position from 1, not by any number the score itself gives them.
    int number = 0;
    for (const auto& measure : facade.GetMeasureList()) {
        json["measures"].push_back(FromMeasure(*measure, ++number));
    }
    return json;
}

ordered_json ScoreJson::FromMeasure(const Measure& measure, int number) {
    ordered_json json;
    json["measure"] = number;
    json["hasHead"] = measure.HasHead();
    json["hasBeat"] = measure.HasBeat();
    if (const auto& beat = measure.GetBeat()) {
        json["beat"] = {{"beats", beat->GetBeats()}, {"beatType", beat->GetBeatType()}};
    }
    const auto heads = measure.GetHead();
    const char* staves[] = {"treble", "bass"};
    for (int staff = 0; staff < 2; ++staff) {
        // The "heads" object comes into being with its first assignment, so a measure with no head
        // on either staff has no such key.
        if (heads[staff]) {
            json["heads"][staves[staff]] = {{"sign", heads[staff]->GetSign()},
                                            {"line", heads[staff]->GetLine()},
                                            {"fifths", heads[staff]->GetFifths()}};
        }
    }
    if (const auto& metronome = measure.GetMetronome()) {
        json["metronome"] = {{"beatUnit", metronome->GetBeatUnit()},
                             {"perMinute", metronome->GetPerMinute()}};
    }
    json["maxCount"] = measure.GetMaxCount();
    json["sets"] = ordered_json::array();
    for (const auto& set : measure.GetMeasureSymbolList()) {
        ordered_json setJson;
        for (int staff = 0; staff < 2; ++staff) {
            // Both staves get an array even when empty, so a reader can index either one in every
            // set.
            setJson[staves[staff]] = ordered_json::array();
            for (const auto& symbol : set[staff]) {
                setJson[staves[staff]].push_back(FromSymbol(*symbol));
            }
        }
        json["sets"].push_back(std::move(setJson));
    }
    return json;
}

ordered_json ScoreJson::FromSymbol(const Symbol& symbol) {
    ordered_json json;
    const auto* note = dynamic_cast<const Note*>(&symbol);
    // Any symbol that is not a Note is written as a rest.
    json["kind"] = note ? "note" : "rest";
    json["staff"] = symbol.IsTreble() ? "treble" : "bass";
    // Start in quarter notes from the beginning of the score.
    json["start"] = Decimal(symbol.GetStartTime() * 12 / 100);
    // Only the start is rescaled: a stored 25 prints as 3, while the duration keeps the unit the
    // symbol holds it in.
    json["duration"] = Decimal(symbol.GetDuration());
    json["type"] = symbol.GetType();
    json["dot"] = symbol.GetDot();
    if (note) {
        AddNote(*note, json);
    }
    return json;
}

// Fills the caller's object instead of returning one, so the fields FromSymbol wrote stay in
// front. Chord members are passed a fresh object and therefore carry no kind, staff, start or
// duration.
void ScoreJson::AddNote(const Note& note, ordered_json& json) {
    const SymbolNoteUtil& util = SymbolNoteUtil::Instance();
    json["step"] = note.GetStep();
    json["octave"] = note.GetOctave();
    json["accidental"] = note.GetAccidental();
    json["sharpName"] = util.ConvertStepOctaveAccidentalValue(note.GetStep(), note.GetOctave(),
                                                              note.GetAccidental());
    json["bubbleName"] = util.GetNoteObjectName(note);
    json["shift"] = note.GetShift();
    json["stemUp"] = note.IsUpOrDown();
    json["beam"] = note.GetBeam();
    if (note.IsSlur()) {
        json["beamGroup"] = {
            {"next", note.IsNext()}, {"last", note.IsLast()}, {"end", note.GetEnd()}};
    }
    if (note.IsTuplet()) {
        json["tuplet"] = {{"value", note.GetTupletValue()},
                          {"actualNotes", note.GetActualNotesTuplet()},
                          {"normalNotes", note.GetNormalNotesTuplet()}};
    }
    json["ties"] = note.TieList();
    if (note.HasChord()) {
        json["chord"] = ordered_json::array();
        for (const auto& member : note.GetChordList()) {
            ordered_json memberJson;
            // A member with a chord of its own would nest further; the recursion ends only if no
            // chord list leads back to a note already being written.
            AddNote(*member, memberJson);
            json["chord"].push_back(std::move(memberJson));
        }
    }
}
