/*
 * Reads MusicXML text into a list of measures, one at a time: first the attributes and the tempo,
 * then the notes in document order, then the two staves are paired and the measure is closed.
 * Divisions, key, clefs, time signature and tempo stay in force from measure to measure, while the
 * symbol lists and the members that mark a change last for one measure. Each reading step returns
 * false after calling Fail, and its callers pass that up, so the first error ends the reading.
 */
#include "score/DrawSymbol/XmlParser.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlNodePath.h"

namespace {

// A symbol longer than this many quarter notes is no music any view could lay out.
constexpr float kMaxQuarterNotes = 64;
// MusicXML octaves run from 0 to 9.
constexpr int kMaxOctave = 9;

// Keeps the first element of a name, as a path lookup would find it.
void TakeFirst(pugi::xml_node& slot, pugi::xml_node element) {
    if (!slot) {
        slot = element;
    }
}

}  // namespace

XmlParser::XmlParser() : XmlParser(CommonParams::Instance().xmlText) {}

XmlParser::XmlParser(std::string_view text) {
    _succeeded = Init(text);
    // An error in a later measure leaves the earlier ones in the list; they are dropped so that a
    // failed reader offers no partial score. A title and creator already read are kept.
    if (!_succeeded) {
        _measureList.clear();
        _beat.reset();
    }
}

// Builds the position from the two counters, which are zero until a measure or a note is reached:
// "measure 3, note 5: ..." is the fifth note element of the third measure, rests and chord members
// counted. The result is false so that callers can return the call itself.
bool XmlParser::Fail(std::string_view message) {
    if (_measureNumber == 0) {
        _errorMessage = std::string(message);
    } else if (_noteNumber == 0) {
        _errorMessage = fmt::format("measure {}: {}", _measureNumber, message);
    } else {
        _errorMessage =
            fmt::format("measure {}, note {}: {}", _measureNumber, _noteNumber, message);
    }
    return false;
}

bool XmlParser::Init(std::string_view text) {
    // Checked before parsing, so that an oversized text costs no document tree.
    if (text.size() > kMaxTextBytes) {
        return Fail(fmt::format("score text of {} bytes is larger than the {} bytes allowed",
                                text.size(), kMaxTextBytes));
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kParseOptions);
    if (!parsed) {
        return Fail(
            fmt::format("not well-formed XML at byte {}: {}", parsed.offset, parsed.description()));
    }
    // A '[' in the doctype's value marks an internal subset; a doctype without one is accepted.
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_doctype &&
            std::string_view(child.value()).find('[') != std::string_view::npos) {
            return Fail("document type declarations with an internal subset are not read");
        }
    }
    // With another root element this node is empty: the lookups below then find nothing, and the
    // reading ends at the check for an empty measure list.
    const pugi::xml_node root = document.child("score-partwise");
    _workTitle = XmlNodePath::Text(root, "work/work-title");
    _creator = XmlNodePath::Text(root, "identification/creator");
    // The measures of all parts go into one list, part after part, and the measure number in
    // messages runs on across parts.
    for (const pugi::xml_node measure : XmlNodePath::All(root, "part/measure")) {
        ++_measureNumber;
        _noteNumber = 0;
        if (!ReadMeasure(measure)) {
            return false;
        }
    }
    if (_measureList.empty()) {
        _measureNumber = 0;
        return Fail("no score-partwise measure found");
    }
    return true;
}

// Collects from the whole measure before a note is read, so an attribute applies to all notes of
// its measure wherever it stands. The first divisions, key, time and metronome count, but all
// clefs are kept because each staff has its own; of two for the same staff the later one wins.
XmlParser::MeasureChildren XmlParser::FindMeasureChildren(pugi::xml_node measure) {
    MeasureChildren children;
    for (pugi::xml_node child = measure.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = child.name();
        if (name == "attributes") {
            FindAttributes(child, children);
        } else if (name == "direction") {
            FindMetronome(child, children);
        }
    }
    return children;
}

void XmlParser::FindAttributes(pugi::xml_node attributes, MeasureChildren& children) {
    for (pugi::xml_node child = attributes.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = child.name();
        if (name == "divisions") {
            TakeFirst(children.divisions, child);
        } else if (name == "key") {
            // A key without fifths yields an empty node, which leaves the slot open for a later
            // key.
            TakeFirst(children.fifths, child.child("fifths"));
        } else if (name == "time") {
            TakeFirst(children.time, child);
        } else if (name == "clef") {
            children.clefs.push_back(child);
        }
    }
}

void XmlParser::FindMetronome(pugi::xml_node direction, MeasureChildren& children) {
    for (pugi::xml_node type = direction.child("direction-type"); type && !children.metronome;
         type = type.next_sibling("direction-type")) {
        children.metronome = type.child("metronome");
    }
}

bool XmlParser::ReadMeasure(pugi::xml_node measure) {
    const MeasureChildren children = FindMeasureChildren(measure);
    // Must come before the notes: they need the divisions for their length and the clef's middle
    // line for their place on the staff.
    if (!ReadAttributes(children) || (children.metronome && !ReadMetronome(children.metronome))) {
        return false;
    }
    for (pugi::xml_node note = measure.child("note"); note; note = note.next_sibling("note")) {
        ++_noteNumber;
        if (!ReadNote(note)) {
            return false;
        }
    }
    CloseMeasure(ArrangeMeasure());
    return true;
}

bool XmlParser::ReadAttributes(const MeasureChildren& children) {
    if (children.divisions) {
        const std::string divisions = XmlNodePath::Text(children.divisions);
        // Stays in force until another measure declares new divisions. Zero is refused because
        // durations are divided by this value.
        _perQuarter = NumberText::ParseFloat(divisions);
        if (!_perQuarter || *_perQuarter <= 0) {
            return Fail(fmt::format("divisions \"{}\" is not a positive number", divisions));
        }
    }
    if (children.fifths) {
        _fifths = XmlNodePath::Text(children.fifths);
        const auto count = NumberText::ParseInt(_fifths);
        // A key alters at most the seven letters, up for positive and down for negative counts.
        if (!count || *count < -7 || *count > 7) {
            return Fail(fmt::format("key fifths \"{}\" is not an integer from -7 to 7", _fifths));
        }
    }
    if (children.time) {
        const auto [beatsElement, beatTypeElement] =
            XmlNodePath::FirstChildren<2>(children.time, {"beats", "beat-type"});
        const std::string beats = XmlNodePath::Text(beatsElement);
        const std::string beatType = XmlNodePath::Text(beatTypeElement);
        const auto beatCount = NumberText::ParseInt(beats);
        const auto beatUnit = NumberText::ParseInt(beatType);
        if (!beatCount || !beatUnit || *beatCount <= 0 || *beatUnit <= 0) {
            return Fail(fmt::format("time signature \"{}\"/\"{}\" is not two positive integers",
                                    beats, beatType));
        }
        // Two objects with different lives: _beat stays in force, while _measureBeat only tells
        // CloseMeasure that this measure has a time signature of its own.
        _beat = std::make_shared<Beat>(beats, beatType);
        _measureBeat = std::make_shared<Beat>(beats, beatType);
    }
    // Clefs come after the key because a Head takes the fifths in force when it is built.
    for (const pugi::xml_node clef : children.clefs) {
        if (!ReadClef(clef)) {
            return false;
        }
    }
    return true;
}

// A clef without a number belongs to staff 1. Numbers other than 1 and 2 change neither staff. As
// with the beat, the _measure heads only mark that the clef appeared in this measure.
bool XmlParser::ReadClef(pugi::xml_node clef) {
    const pugi::xml_attribute numberAttribute = clef.attribute("number");
    const std::string number = numberAttribute ? numberAttribute.value() : "1";
    const auto [sign, line] = XmlNodePath::FirstChildren<2>(clef, {"sign", "line"});
    _sign = XmlNodePath::Text(sign);
    _line = XmlNodePath::Text(line);
    if (number == "1") {
        _highHead = std::make_shared<Head>(_fifths, _sign, _line);
        _measureHighHead = std::make_shared<Head>(_fifths, _sign, _line);
        return SetHighStandard();
    }
    if (number == "2") {
        _lowHead = std::make_shared<Head>(_fifths, _sign, _line);
        _measureLowHead = std::make_shared<Head>(_fifths, _sign, _line);
        return SetLowStandard();
    }
    return true;
}

bool XmlParser::GetStandard(std::string& step, std::string& octave) {
    const int clefOctave = _sign == "G" ? 4 : _sign == "F" ? 3 : 0;
    const auto line = NumberText::ParseInt(_line);
    if (!line) {
        return Fail(fmt::format("clef line \"{}\" is not an integer", _line));
    }
    // Wide arithmetic: a hostile line number must not overflow.
    const long long index = clefOctave - 2LL * *line + 6;
    if (index < 0) {
        return Fail(fmt::format("clef {} on line {} has no middle line", _sign, _line));
    }
    step = CommonParams::PITCH_NAME[index % 7];
    octave = std::to_string(clefOctave);
    return true;
}

bool XmlParser::SetHighStandard() {
    return GetStandard(_highStandardStep, _highStandardOctave);
}

bool XmlParser::SetLowStandard() {
    return GetStandard(_lowStandardStep, _lowStandardOctave);
}

bool XmlParser::ReadMetronome(pugi::xml_node metronome) {
    const auto [beatUnitElement, perMinuteElement] =
        XmlNodePath::FirstChildren<2>(metronome, {"beat-unit", "per-minute"});
    const std::string beatUnit = XmlNodePath::Text(beatUnitElement);
    const std::string perMinute = XmlNodePath::Text(perMinuteElement);
    const auto beatsPerMinute = NumberText::ParseInt(perMinute);
    if (!beatsPerMinute) {
        return Fail(fmt::format("metronome per-minute \"{}\" is not an integer", perMinute));
    }
    // A tempo of zero or less would stop every beat clock: it counts as no mark.
    if (*beatsPerMinute <= 0) {
        // The tempo of an earlier measure, if there was one, stays in force.
        return true;
    }
    _metronome = std::make_shared<Metronome>(beatUnit, *beatsPerMinute);
    return true;
}

// One pass over the children fills all slots, in place of a search for each name. Only ties are
// kept as a list, since a note in the middle of a tied chain carries both a stop and a start.
XmlParser::NoteChildren XmlParser::FindChildren(pugi::xml_node noteElement) {
    NoteChildren children;
    children.element = noteElement;
    for (pugi::xml_node child = noteElement.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = child.name();
        if (name == "pitch") {
            TakeFirst(children.pitch, child);
        } else if (name == "rest") {
            TakeFirst(children.rest, child);
        } else if (name == "chord") {
            TakeFirst(children.chord, child);
        } else if (name == "dot") {
            TakeFirst(children.dot, child);
        } else if (name == "duration") {
            TakeFirst(children.duration, child);
        } else if (name == "type") {
            TakeFirst(children.type, child);
        } else if (name == "accidental") {
            TakeFirst(children.accidental, child);
        } else if (name == "staff") {
            TakeFirst(children.staff, child);
        } else if (name == "stem") {
            TakeFirst(children.stem, child);
        } else if (name == "beam") {
            TakeFirst(children.beam, child);
        } else if (name == "time-modification") {
            TakeFirst(children.timeModification, child);
        } else if (name == "tie") {
            children.ties.push_back(child);
        }
    }
    return children;
}

bool XmlParser::IsLetter(const std::string& step) {
    for (const auto letter : CommonParams::PITCH_NAME) {
        if (letter == step) {
            return true;
        }
    }
    return false;
}

// Builds one symbol and files it under its staff. The order matters: the chord flag and the tuplet
// word must be set before the grouping steps ask for them, and the symbol joins its staff's list
// last, so that those steps still find its predecessor at the end.
bool XmlParser::ReadNote(pugi::xml_node noteElement) {
    const NoteChildren children = FindChildren(noteElement);
    std::shared_ptr<Note> note;
    std::shared_ptr<Symbol> symbol;
    const bool isChord = static_cast<bool>(children.chord);
    // A rest element decides: a pitch beside it is not looked at, and note stays null for the rest
    // of the method.
    if (children.rest) {
        if (isChord) {
            return Fail("a rest cannot be a chord member");
        }
        if (!children.ties.empty()) {
            return Fail("a rest cannot be tied");
        }
        symbol = std::make_shared<Rest>();
    } else {
        if (!ReadPitch(children.pitch, note)) {
            return false;
        }
        symbol = note;
    }
    // Several dot elements still count as one.
    if (children.dot) {
        symbol->SetDot(1);
    }
    const pugi::xml_attribute beamNumber = children.beam.attribute("number");
    // A beam without a number is beam 1; the other levels follow the first.
    const std::string beam =
        children.beam && (!beamNumber || std::string_view(beamNumber.value()) == "1")
            ? XmlNodePath::Text(children.beam)
            : "";
    if (!ReadTuplet(children, note.get())) {
        return false;
    }
    symbol->SetChord(isChord);
    if (note && !ReadTies(children, *note)) {
        return false;
    }
    float quarterNotes = 0;
    if (!ReadDuration(children, *symbol, quarterNotes)) {
        return false;
    }
    symbol->SetType(XmlNodePath::Text(children.type));

    const bool treble = XmlNodePath::Text(children.staff) == "1";
    symbol->IsTreble(treble);
    SymbolList& staffList = treble ? _highSymbolMeasure : _lowSymbolMeasure;
    if (note) {
        note->SetAccidental(XmlNodePath::Text(children.accidental));
        note->SetUpOrDown(XmlNodePath::Text(children.stem) == "up");
        const bool placed =
            treble
                ? SymbolNoteUtil::Instance().SetShift(*note, _highStandardStep, _highStandardOctave)
                : SymbolNoteUtil::Instance().SetShift(*note, _lowStandardStep, _lowStandardOctave);
        // ReadPitch has already checked the note's own octave, so a refusal here comes from the
        // standard octave of the staff.
        if (!placed) {
            return Fail("the note cannot be placed on its staff");
        }
        if (!SetBeam(staffList, note, beam)) {
            return false;
        }
        // Chord members stay out of the tuplet: they sound together with their chord's note, and
        // their length would be added to the span a second time.
        if (!isChord && !note->GetTupletValue().empty() &&
            !SetTriplet(staffList, note, quarterNotes)) {
            return false;
        }
        // A chord member leaves here, before the timing: it hangs on its chord's note, is no entry
        // of the staff list and does not move the clock. A chord of three quarter notes thus
        // advances the staff by 1, not 3.
        if (isChord) {
            return SetChord(staffList, note);
        }
    }
    // Each staff has its own clock in quarter notes, which is not set back at a barline. Symbols
    // of length 1 and 0.5 at the start run from 0 to 1 and from 1 to 1.5.
    float& staffTime = treble ? _highTime : _lowTime;
    symbol->SetStartTime(staffTime);
    // Takes the duration stored in the symbol, not quarterNotes, because SetTriplet may have given
    // the last note of a tuplet a new one.
    staffTime += symbol->GetDuration();
    symbol->SetStopTime(staffTime);
    staffList.push_back(symbol);
    return true;
}

bool XmlParser::ReadPitch(pugi::xml_node pitch, std::shared_ptr<Note>& note) {
    if (!pitch) {
        return Fail("a note needs a pitch or a rest");
    }
    const auto [stepElement, octaveElement] =
        XmlNodePath::FirstChildren<2>(pitch, {"step", "octave"});
    const std::string step = XmlNodePath::Text(stepElement);
    const std::string octave = XmlNodePath::Text(octaveElement);
    // Checked here because the later placing on the staff would count an unknown letter as C
    // without an error.
    if (!IsLetter(step)) {
        return Fail(fmt::format("step \"{}\" is not a letter from A to G", step));
    }
    const auto octaveNumber = NumberText::ParseInt(octave);
    if (!octaveNumber || *octaveNumber < 0 || *octaveNumber > kMaxOctave) {
        return Fail(
            fmt::format("octave \"{}\" is not an integer from 0 to {}", octave, kMaxOctave));
    }
    note = std::make_shared<Note>(step, octave);
    return true;
}

// Stores the tuplet word and ratio on the note; the grouping itself follows in SetTriplet once the
// duration is known. In a triplet of three notes in the time of two, actual is 3 and normal is 2.
bool XmlParser::ReadTuplet(const NoteChildren& children, Note* note) {
    // Most notes are no tuplet members.
    if (!children.timeModification) {
        return true;
    }
    const auto [actualElement, normalElement] =
        XmlNodePath::FirstChildren<2>(children.timeModification, {"actual-notes", "normal-notes"});
    const std::string actualText = XmlNodePath::Text(actualElement);
    // A missing count reads as 0, which below means that the note is no tuplet member.
    const auto actual = NumberText::ParseInt(actualText.empty() ? "0" : actualText);
    if (!actual) {
        return Fail(fmt::format("actual-notes \"{}\" is not an integer", actualText));
    }
    // A rest keeps no tuplet data.
    if (*actual == 0 || !note) {
        return true;
    }
    const std::string normalText = XmlNodePath::Text(normalElement);
    const auto normal = NumberText::ParseInt(normalText.empty() ? "0" : normalText);
    if (!normal) {
        return Fail(fmt::format("normal-notes \"{}\" is not an integer", normalText));
    }
    // Only the outer notes of a tuplet carry a tuplet element, so a member without one is in the
    // middle.
    std::string value = "continue";
    if (const pugi::xml_node tupletElement =
            XmlNodePath::First(children.element, "notations/tuplet")) {
        const pugi::xml_attribute type = tupletElement.attribute("type");
        if (!type) {
            return Fail("a tuplet element has no type");
        }
        value = type.value();
    }
    note->SetTupletValue(value);
    note->SetActualNotesTuplet(*actual);
    note->SetNormalNotesTuplet(*normal);
    return true;
}

bool XmlParser::ReadTies(const NoteChildren& children, Note& note) {
    for (const pugi::xml_node tie : children.ties) {
        const pugi::xml_attribute type = tie.attribute("type");
        if (!type) {
            return Fail("a tie element has no type");
        }
        note.TieList().emplace_back(type.value());
    }
    return true;
}

// Converts the file's units to quarter notes: with 480 divisions a duration of 720 is 1.5. The
// plain quotient also goes back through quarterNotes, for the tuplet's span.
bool XmlParser::ReadDuration(const NoteChildren& children, Symbol& symbol, float& quarterNotes) {
    if (!_perQuarter) {
        return Fail("no divisions are in force (the first measure must declare them)");
    }
    const std::string durationText = XmlNodePath::Text(children.duration);
    const auto duration = NumberText::ParseFloat(durationText);
    if (!duration) {
        return Fail(fmt::format("duration \"{}\" is not a number (grace notes are not read)",
                                durationText));
    }
    quarterNotes = *duration / *_perQuarter;
    // A number that is infinite or not a number is refused too, as it would spoil the staff's
    // clock for all symbols after it. Zero and exactly 64 pass.
    if (!std::isfinite(quarterNotes) || quarterNotes < 0 || quarterNotes > kMaxQuarterNotes) {
        return Fail(fmt::format("duration \"{}\" is not a length from 0 to {} quarter notes",
                                durationText, kMaxQuarterNotes));
    }
    symbol.SetDuration(quarterNotes);
    return true;
}

// Null for an empty list and also when the last symbol is a rest. Chord members are not in the
// list, so after a chord this is the note they hang on.
std::shared_ptr<Note> XmlParser::LastNote(const SymbolList& symbolList) {
    return symbolList.empty() ? nullptr : std::dynamic_pointer_cast<Note>(symbolList.back());
}

// The staff lists are emptied at each barline, so a beam, tuplet or chord that goes on into the
// next measure ends up here.
bool XmlParser::FailWithoutNote(std::string_view what) {
    return Fail(fmt::format("{} does not follow a note of its staff in this measure", what));
}

// Links a note into the open beam group. For "begin", "continue", "end" the first two notes are
// marked as having a next one, the second and third point back to their predecessors, and the
// third is marked as last. The list must not hold the note yet, or it would become its own
// predecessor.
bool XmlParser::SetBeam(const SymbolList& symbolList, const std::shared_ptr<Note>& note,
                        const std::string& beam) {
    note->SetBeam(beam);
    // A chord member's stem is its chord's: grouping it would start a second group and leave
    // the chord's own note without a common stem.
    if (note->IsChord()) {
        return true;
    }
    if (beam == "begin") {
        slur = std::make_shared<Slur>();
        slur->GetList().push_back(note);
        note->SetSlur(true);
        note->SetNext(true);
        return true;
    }
    // A note without a beam word, or with another one, joins no group.
    if (beam != "continue" && beam != "end") {
        return true;
    }
    if (!slur) {
        return Fail(fmt::format("beam \"{}\" without a beam begun before it", beam));
    }
    const std::shared_ptr<Note> previous = LastNote(symbolList);
    if (!previous) {
        return FailWithoutNote(fmt::format("beam \"{}\"", beam));
    }
    note->SetPreviousNote(previous);
    slur->GetList().push_back(note);
    note->SetSlur(true);
    if (beam == "continue") {
        note->SetNext(true);
        return true;
    }
    note->SetLast(true);
    // Runs after the closing note has been added, so that it works on the complete group.
    slur->Operate();
    return true;
}

// Collects the members of a tuplet and sums their unrounded lengths. With 12 divisions and three
// members of duration 4, the span grows from 1/3 over 2/3 to 1 quarter note.
bool XmlParser::SetTriplet(const SymbolList& symbolList, const std::shared_ptr<Note>& note,
                           float quarterNotes) {
    const std::string& value = note->GetTupletValue();
    if (value == "start") {
        tuplet = std::make_shared<Tuplet>();
        tuplet->GetList().push_back(note);
        _tupletSpan = quarterNotes;
        note->SetTuplet(true);
        return true;
    }
    // Other words leave the note outside any group, though it keeps the word and ratio it was
    // given.
    if (value != "continue" && value != "stop") {
        return true;
    }
    if (!tuplet) {
        return Fail(fmt::format("tuplet \"{}\" without a tuplet begun before it", value));
    }
    const std::shared_ptr<Note> previous = LastNote(symbolList);
    if (!previous) {
        return FailWithoutNote(fmt::format("tuplet \"{}\"", value));
    }
    _tupletSpan += quarterNotes;
    if (value == "continue") {
        note->SetPreviousTupletNote(previous);
    } else {
        // At this call the list holds only the earlier members, while the span already includes
        // the closing note. Adding the note to the list first would change what SetDuration
        // receives.
        note->SetDuration(tuplet->GetList(), _tupletSpan);
        note->SetPreviousNote(previous);
    }
    tuplet->GetList().push_back(note);
    note->SetTuplet(true);
    return true;
}

// For C, E and G with the last two marked as chord members, both join the list of C, which stays
// the last entry of the staff.
bool XmlParser::SetChord(const SymbolList& symbolList, const std::shared_ptr<Note>& member) {
    const std::shared_ptr<Note> chordNote = LastNote(symbolList);
    if (!chordNote) {
        return FailWithoutNote("a chord member");
    }
    chordNote->SetHasChord(true);
    chordNote->GetChordList().push_back(member);
    return true;
}

// Moves the paired sets into the member that CloseMeasure takes over; the count becomes the
// measure's maximum count.
int XmlParser::ArrangeMeasure() {
    auto pairing = SymbolNoteUtil::PairStaves(_highSymbolMeasure, _lowSymbolMeasure,
                                              SymbolNoteUtil::PairingRule::GrowShorterStaff);
    _measureSymbolList = std::move(pairing.sets);
    return pairing.count;
}

// Hands the finished measure over and prepares the members for the next one. What is in force
// stays: _beat, _highHead, _lowHead, _metronome and both staff clocks are not reset.
void XmlParser::CloseMeasure(int count) {
    auto measure = std::make_shared<Measure>(std::move(_measureSymbolList));
    measure->SetMaxCount(count);
    // True only for a measure with its own time signature; the others get no beat, although one is
    // in force.
    measure->SetHasBeat(static_cast<bool>(_measureBeat));
    if (_measureBeat) {
        measure->SetBeat(_beat);
    }
    // Unlike beat and heads, the tempo goes to each measure, and is null until a mark has been
    // read.
    measure->SetMetronome(_metronome);
    // Heads are set only when both staves have a clef in this measure; a single clef still moves
    // its staff's middle line but sets no head.
    const bool hasHead = _measureHighHead && _measureLowHead;
    measure->SetHasHead(hasHead);
    if (hasHead) {
        measure->SetHead(_highHead, _lowHead);
    }
    _measureList.push_back(std::move(measure));
    // The emptied lists also keep LastNote from linking a note to one before the barline.
    _highSymbolMeasure.clear();
    _lowSymbolMeasure.clear();
    // The list was moved from above, which leaves its content unspecified; clearing gives it a
    // known state.
    _measureSymbolList.clear();
    _measureBeat.reset();
    _measureHighHead.reset();
    _measureLowHead.reset();
}
