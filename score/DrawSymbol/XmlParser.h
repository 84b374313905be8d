#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "score/DrawSymbol/Measure.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Slur.h"
#include "score/DrawSymbol/Tuplet.h"

// Reads a MusicXML score-partwise text (by default the one in CommonParams::xmlText) into
// measures when it is constructed. A text it cannot take gives no measures and a message
// saying why.
class XmlParser {
  public:
    // Larger texts are refused before they are parsed.
    static constexpr size_t kMaxTextBytes = 2 * 1024 * 1024;
    // Document type declarations are kept in the tree only to be checked: nothing external is
    // ever loaded, and pugixml expands no entity beyond the five predefined ones. An element's
    // text is kept in the element itself, which spares a node for nearly every element read.
    static constexpr unsigned kParseOptions =
        pugi::parse_default | pugi::parse_doctype | pugi::parse_embed_pcdata;

    XmlParser();
    explicit XmlParser(std::string_view text);

    bool Succeeded() const { return _succeeded; }
    const std::string& GetErrorMessage() const { return _errorMessage; }

    const std::string& GetWorkTitle() const { return _workTitle; }
    const std::string& GetCreator() const { return _creator; }
    // The last time signature of the score, or none.
    const std::shared_ptr<Beat>& GetBeat() const { return _beat; }
    // The last treble and bass clef read, or none.
    const std::shared_ptr<Head>& GetHighHead() const { return _highHead; }
    const std::shared_ptr<Head>& GetLowHead() const { return _lowHead; }
    const MeasureList& GetMeasureList() const { return _measureList; }

  private:
    // The attributes and the tempo of a measure, gathered in one pass in document order.
    struct MeasureChildren {
        pugi::xml_node divisions, fifths, time, metronome;
        std::vector<pugi::xml_node> clefs;
    };
    // The children of a note element that the reader uses, gathered in one pass.
    struct NoteChildren {
        pugi::xml_node element;
        pugi::xml_node pitch, rest, chord, dot, duration, type, accidental, staff, stem, beam,
            timeModification;
        std::vector<pugi::xml_node> ties;
    };
    static MeasureChildren FindMeasureChildren(pugi::xml_node measure);
    static void FindAttributes(pugi::xml_node attributes, MeasureChildren& children);
    static void FindMetronome(pugi::xml_node direction, MeasureChildren& children);
    static NoteChildren FindChildren(pugi::xml_node noteElement);
    static bool IsLetter(const std::string& step);

    bool Init(std::string_view text);
    bool ReadMeasure(pugi::xml_node measure);
    bool ReadAttributes(const MeasureChildren& children);
    bool ReadClef(pugi::xml_node clef);
    bool ReadMetronome(pugi::xml_node metronome);
    bool ReadNote(pugi::xml_node noteElement);
    bool ReadPitch(pugi::xml_node pitch, std::shared_ptr<Note>& note);
    bool ReadTuplet(const NoteChildren& children, Note* note);
    bool ReadTies(const NoteChildren& children, Note& note);
    bool ReadDuration(const NoteChildren& children, Symbol& symbol, float& quarterNotes);

    // Middle line of the staff whose clef is being read.
    bool GetStandard(std::string& step, std::string& octave);
    bool SetHighStandard();
    bool SetLowStandard();

    bool SetBeam(const SymbolList& symbolList, const std::shared_ptr<Note>& note,
                 const std::string& beam);
    bool SetTriplet(const SymbolList& symbolList, const std::shared_ptr<Note>& note,
                    float quarterNotes);
    bool SetChord(const SymbolList& symbolList, const std::shared_ptr<Note>& member);
    // The last symbol of the staff list as a note; none when the list is empty or ends in a rest.
    static std::shared_ptr<Note> LastNote(const SymbolList& symbolList);
    // The failure of what found no note of its staff before it in this measure.
    bool FailWithoutNote(std::string_view what);
    int ArrangeMeasure();
    void CloseMeasure(int count);

    // Records the message with the place of the element being read; always false.
    bool Fail(std::string_view message);

    bool _succeeded = false;
    std::string _errorMessage;
    int _measureNumber = 0;
    int _noteNumber = 0;

    float _highTime = 0;
    float _lowTime = 0;
    std::string _workTitle;
    std::string _creator;
    // Divisions per quarter note in force, once a measure has declared them.
    std::optional<float> _perQuarter;
    std::string _fifths;
    std::string _sign;
    std::string _line;
    std::shared_ptr<Beat> _beat;
    std::shared_ptr<Metronome> _metronome;
    std::shared_ptr<Head> _highHead;
    std::shared_ptr<Head> _lowHead;
    // One beam group for both staves, as the staves are written one after the other.
    std::shared_ptr<Slur> slur;
    std::shared_ptr<Tuplet> tuplet;
    // Unrounded length of the open tuplet's notes so far.
    float _tupletSpan = 0;
    std::string _highStandardStep = "F";
    std::string _highStandardOctave = "4";
    std::string _lowStandardStep = "F";
    std::string _lowStandardOctave = "4";
    SymbolList _highSymbolMeasure;
    SymbolList _lowSymbolMeasure;
    MeasureSymbolList _measureSymbolList;
    MeasureList _measureList;
    // What the measure being read declares itself.
    std::shared_ptr<Beat> _measureBeat;
    std::shared_ptr<Head> _measureHighHead;
    std::shared_ptr<Head> _measureLowHead;
};
