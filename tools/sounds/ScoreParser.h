// Reads a score: a text file with one statement on each line, and comments from "#" at the start of a word.
//
//   use NAME                     reads kits/NAME.score, beside the score, at this point
//   tempo BEATS                  beats a minute; a beat has four steps
//   bar STEPS                    steps in a bar (16 if not given); it comes before the first section
//   swing SHARE                  delays every second step by this share of a step
//   echo STEPS FEEDBACK          the echo's delay, and the level of each repeat against the last
//   mono                         one channel in place of two
//   loop                         what rings on after the last bar is heard over the first
//   peak DBFS                    the level of the highest sample
//   loudness DBFS                the RMS level; the peak is then only a ceiling
//   instrument NAME KEY=VALUE... makes or alters an instrument. The keys are the fields of Instrument;
//                                "wave" is pulse, triangle, bell or noise, and "base" is a note
//   section NAME BARS [PARENT]   starts a section, which has its parent's lines unless it gives its own
//   song SECTION...              the order in which the sections play
//
// A section has a line of "chords" and a line for each instrument that plays, beginning with its name. Lines
// with the same name are joined, and a line that is shorter than its section repeats.
//
//   chords  Am7 | F G/B          the chords of a bar share it equally; the kinds are major (no suffix),
//                                m, 7, m7, maj7 and sus4
//   lead    e5:3 f#5 -:2 a5:8 |  a note or a rest ("-"), and after ":" its steps, which hold for the notes
//                                that follow; a bar ends at "|" or with the line, and must be full
//   bass    R:4 T F O            the chord's root (or its bass note), third, fifth and octave
//   arp     1:2 2 3 4 *:8        the chord's tones, counted up from the instrument's base; "*" is all of them
//   kick    [x...o...]*3 [x.x.]  a drum bar, here played three times, with a sign for each step: "x" is a
//                                stroke, "o" a soft one and "." none
#pragma once

#include <filesystem>

#include "Score.h"

namespace sounds {

// Throws std::runtime_error, naming the file, the line and the fault.
Score ReadScore(const std::filesystem::path& file);

}  // namespace sounds
