/*
 * Gives the score tests a common fixture and a small builder of MusicXML text. The fixture resets
 * the shared singletons, makes single notes and rests, and reads a text through XmlFacade; the
 * builder nests notes in measures and measures in a score, so its result can go straight to Read.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Util/CommonParams.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"

// Every score test starts from fresh singletons.
class ScoreTest : public ::testing::Test {
  protected:
    // A derived fixture with its own SetUp must call this one, or state from an earlier test leaks
    // in.
    void SetUp() override {
        CommonParams::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
    }

    // XmlFacade takes no argument: the text reaches it through CommonParams and must be stored
    // before the facade is built. Each call replaces the text of the one before. Failure is not
    // checked here; callers ask Succeeded().
    static std::unique_ptr<XmlFacade> Read(std::string text) {
        CommonParams::Instance().xmlText = std::move(text);
        return std::make_unique<XmlFacade>();
    }

    static std::shared_ptr<Note> MakeNote(std::string step, std::string octave, float duration = 1,
                                          bool treble = true) {
        auto note = std::make_shared<Note>(std::move(step), std::move(octave));
        note->SetDuration(duration);
        // Despite its name, this call with an argument sets the staff.
        note->IsTreble(treble);
        return note;
    }

    static std::shared_ptr<Rest> MakeRest(float duration) {
        auto rest = std::make_shared<Rest>();
        rest->SetDuration(duration);
        return rest;
    }
};

// Small MusicXML texts: a score-partwise with one part around the given measures.
struct MusicXml {
    // The content goes in as it stands, without escaping. The views are turned into strings
    // because a string and a string_view cannot be joined with +.
    static std::string Score(std::string_view measures) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<score-partwise version=\"4.0\">"
               "<part-list><score-part id=\"P1\"><part-name>Piano</part-name></score-part>"
               "</part-list><part id=\"P1\">" +
               std::string(measures) + "</part></score-partwise>";
    }

    static std::string Measure(std::string_view content) {
        return "<measure>" + std::string(content) + "</measure>";
    }

    // Divisions, key, 4/4 time and both clefs.
    static std::string Attributes(std::string_view divisions = "1", std::string_view fifths = "0") {
        return "<attributes><divisions>" + std::string(divisions) + "</divisions><key><fifths>" +
               std::string(fifths) +
               "</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time>"
               "<staves>2</staves>"
               "<clef number=\"1\"><sign>G</sign><line>2</line></clef>"
               "<clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>";
    }

    // The pitch is one letter for the step, and all that follows is the octave: "C5" gives C and
    // 5. It must not be empty, since substr(1) would throw. The extra text is raw XML placed after
    // the staff.
    static std::string Note(std::string_view pitch, std::string_view duration,
                            std::string_view type, std::string_view staff,
                            std::string_view extra = "") {
        return "<note><pitch><step>" + std::string(pitch.substr(0, 1)) + "</step><octave>" +
               std::string(pitch.substr(1)) + "</octave></pitch><duration>" +
               std::string(duration) + "</duration><type>" + std::string(type) + "</type><staff>" +
               std::string(staff) + "</staff>" + std::string(extra) + "</note>";
    }

    static std::string Rest(std::string_view duration, std::string_view type,
                            std::string_view staff, std::string_view extra = "") {
        return "<note><rest/><duration>" + std::string(duration) + "</duration><type>" +
               std::string(type) + "</type><staff>" + std::string(staff) + "</staff>" +
               std::string(extra) + "</note>";
    }

    // A plain first measure: four treble and four bass quarter notes.
    static std::string FourQuarters() {
        std::string notes;
        for (int i = 0; i < 4; ++i) {
            notes += Note("C5", "1", "quarter", "1");
        }
        // No backup element stands between the hands; the staff number alone tells the bass notes
        // from the treble ones.
        for (int i = 0; i < 4; ++i) {
            notes += Note("C3", "1", "quarter", "2");
        }
        return Measure(Attributes() + notes);
    }
};
