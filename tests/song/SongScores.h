#pragma once

#include <string>
#include <vector>

// Small MusicXML songs for the Song tests: 4/4, one division per quarter, a treble part and a
// bass part per measure.
namespace song_scores {

// A pitched note ("C4", "F#4", "B$3") of `quarters` on a staff (1 treble, 2 bass); `chord`
// joins it to the note before it.
inline std::string NoteXml(const std::string& pitch, int quarters = 1, int staff = 1,
                           bool chord = false) {
    const std::string step = pitch.substr(0, 1);
    const std::string octave = pitch.substr(pitch.size() - 1);
    const std::string sign = pitch.size() == 3 ? pitch.substr(1, 1) : "";
    const std::string alter = sign == "#"   ? "<alter>1</alter>"
                              : sign == "$" ? "<alter>-1</alter>"
                                            : "";
    const std::string accidental = sign == "#"   ? "<accidental>sharp</accidental>"
                                   : sign == "$" ? "<accidental>flat</accidental>"
                                                 : "";
    const char* type = quarters == 4 ? "whole" : quarters == 2 ? "half" : "quarter";
    return std::string(chord ? "<note><chord/>" : "<note>") + "<pitch><step>" + step + "</step>" +
           alter + "<octave>" + octave + "</octave></pitch><duration>" + std::to_string(quarters) +
           "</duration><voice>" + (staff == 1 ? "1" : "5") + "</voice><type>" + type + "</type>" +
           accidental + "<staff>" + std::to_string(staff) + "</staff></note>";
}

inline std::string RestXml(int quarters, int staff) {
    const char* type = quarters == 4 ? "whole" : quarters == 2 ? "half" : "quarter";
    return "<note><rest/><duration>" + std::to_string(quarters) + "</duration><voice>" +
           (staff == 1 ? "1" : "5") + "</voice><type>" + type + "</type><staff>" +
           std::to_string(staff) + "</staff></note>";
}

// A measure: the treble notes (four beats), then the bass (four beats; a whole rest when
// empty).
inline std::string MeasureXml(const std::string& treble, const std::string& bass = "") {
    return treble + "<backup><duration>4</duration></backup>" +
           (bass.empty() ? RestXml(4, 2) : bass);
}

// Four quarter notes on the treble staff and a whole note on the bass.
inline std::string Quarters(const std::vector<std::string>& treble, const std::string& bass = "") {
    std::string notes;
    for (const auto& pitch : treble) {
        notes += NoteXml(pitch);
    }
    return MeasureXml(notes, bass.empty() ? "" : NoteXml(bass, 4, 2));
}

// The score; perMinute 0 leaves the tempo mark out, a negative one writes it as it is.
inline std::string Score(const std::vector<std::string>& measures, int perMinute = 0,
                         bool withTempo = false) {
    std::string body;
    for (size_t i = 0; i < measures.size(); ++i) {
        body += "<measure number=\"" + std::to_string(i + 1) + "\">";
        if (i == 0) {
            body +=
                "<attributes><divisions>1</divisions><key><fifths>0</fifths></key><time><beats>4"
                "</beats><beat-type>4</beat-type></time><staves>2</staves><clef number=\"1\">"
                "<sign>G</sign><line>2</line></clef><clef number=\"2\"><sign>F</sign><line>4"
                "</line></clef></attributes>";
            if (perMinute != 0 || withTempo) {
                body +=
                    "<direction><direction-type><metronome><beat-unit>quarter</beat-unit>"
                    "<per-minute>" +
                    std::to_string(perMinute) +
                    "</per-minute></metronome></direction-type></direction>";
            }
        }
        body += measures[i] + "</measure>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise version=\"4.0\">"
           "<part-list><score-part id=\"P1\"><part-name>Piano</part-name></score-part>"
           "</part-list><part id=\"P1\">" +
           body + "</part></score-partwise>";
}

}  // namespace song_scores
