#pragma once

#include <string>

// A piano score of the given number of 4/4 measures as MusicXML text, both staves filled the
// way the shipped songs are written: key, time and clefs up front and a key change halfway,
// beamed eighths and sixteenths, chords on either staff, ties over the bar line, eighth
// triplets, dotted notes, accidentals and rests. The same text every time.
std::string BenchScoreText(int measureCount);
