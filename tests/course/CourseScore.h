/*
 * Builds small, predictable MusicXML scores in memory, so that tests can set length, metre and
 * pitches without score files. The text is put together measure by measure: treble notes first,
 * then a step back in time, then the bass rests. Title and pitches go in as they are, so a title
 * must hold no XML markup characters.
 */
#pragma once

#include <string>
#include <vector>

// A course score in MusicXML: `measures` measures of `beats` quarter notes on the treble
// staff, walking through `pitches` ("C4", "F#4" writes a sharp), and quarter rests on the bass
// staff.
inline std::string CourseScore(int measures, int beats, const std::vector<std::string>& pitches,
                               const std::string& title = "练习曲") {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<score-partwise version=\"4.0\">"
        "<work><work-title>" +
        title +
        "</work-title></work><part-list><score-part id=\"P1\"><part-name>Piano</part-name>"
        "</score-part></part-list><part id=\"P1\">";
    // Runs on across the measures and wraps around, so {"C4"} fills a whole score; an empty
    // `pitches` would divide by zero.
    std::size_t next = 0;
    // A duration counts divisions, and the attributes set two to a quarter.
    const std::string quarter = "<duration>2</duration><type>quarter</type>";
    for (int m = 0; m < measures; ++m) {
        xml += "<measure number=\"" + std::to_string(m + 1) + "\">";
        // Key, metre and clefs stay in force until changed, so the first measure alone states
        // them.
        if (m == 0) {
            xml +=
                "<attributes><divisions>2</divisions><key><fifths>0</fifths></key><time><beats>" +
                std::to_string(beats) +
                "</beats><beat-type>4</beat-type></time><staves>2</staves><clef number=\"1\">"
                "<sign>G</sign><line>2</line></clef><clef number=\"2\"><sign>F</sign>"
                "<line>4</line></clef></attributes>";
        }
        for (int b = 0; b < beats; ++b) {
            const std::string& pitch = pitches[next++ % pitches.size()];
            std::string alter;
            std::string accidental;
            // Names are a natural or a sharp with a one-digit octave. For "F#4" the step is F, the
            // octave 4; `alter` raises the pitch, `accidental` prints the sign.
            if (pitch.size() == 3 && pitch[1] == '#') {
                alter = "<alter>1</alter>";
                accidental = "<accidental>sharp</accidental>";
            }
            xml += "<note><pitch><step>" + pitch.substr(0, 1) + "</step>" + alter + "<octave>" +
                   pitch.substr(pitch.size() - 1) + "</octave></pitch>" + quarter + accidental +
                   "<staff>1</staff></note>";
        }
        // Goes back to the start of the measure, 8 divisions for four beats; otherwise the bass
        // rests would follow the treble notes instead of sounding with them.
        xml += "<backup><duration>" + std::to_string(2 * beats) + "</duration></backup>";
        for (int b = 0; b < beats; ++b) {
            xml += "<note><rest/>" + quarter + "<staff>2</staff></note>";
        }
        xml += "</measure>";
    }
    return xml + "</part></score-partwise>";
}
