/*
 * Turns the words of a score into numbers, chords and strokes, and later strokes into pitches. The
 * bar parsers keep a stroke's symbol as text, because what it sounds like may depend on the chord
 * under it; Pitches settles that once the chord is known. Pitch classes count semitones from C,
 * and AtOrAbove places them in the octave that starts at a given base.
 */
#include "Notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <regex>

namespace sounds {
namespace {

constexpr int octave = 12;

// A letter's place in the string is its distance from C in semitones, so "Bb" is 11 - 1 = 10. "Cb"
// gives -1, which the callers' octave arithmetic accepts.
int PitchClass(const std::string& name) {
  const auto natural = std::string_view("c.d.ef.g.a.b").find(static_cast<char>(std::tolower(name[0])));
  const int accidental = name.size() == 1 ? 0 : name[1] == '#' ? 1 : -1;
  return static_cast<int>(natural) + accidental;
}

// The result lies from base to base + 11: class 0 above 64 is 72. The added octave is needed
// because % keeps the sign of a negative difference.
int AtOrAbove(int base, int pitchClass) { return base + ((pitchClass - base) % octave + octave) % octave; }

Chord ParseChord(const std::string& word) {
  static const std::map<std::string, std::vector<int>> kinds{
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},
  };
  static const std::regex form("([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?");
  std::smatch match;
  // The pattern lets any text stand for the kind, and the table then decides. "F#m7/C#" has root
  // 6, bass 1 and the intervals of "m7".
  if (!std::regex_match(word, match, form) || !kinds.contains(match[2])) {
    Fail("'{}' is not a chord", word);
  }
  return {PitchClass(match[1]), PitchClass(match[match[3].matched ? 3 : 1]), kinds.at(match[2])};
}

std::vector<Words> SplitBars(const Words& words) {
  std::vector<Words> bars(1);
  for (const auto& word : words) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  // Empty bars are dropped, so a bar line may also open or close the line.
  std::erase(bars, Words{});
  return bars;
}

std::vector<Bar> ParseDrumBars(const Words& words, int barSteps) {
  static const std::regex form(R"(\[([xo.]+)\](?:\*(\d+))?)");
  std::vector<Bar> bars;
  for (const auto& word : words) {
    std::smatch match;
    if (!std::regex_match(word, match, form) || match.length(1) != barSteps) {
      Fail("'{}' is not a drum bar of {} steps", word, barSteps);
    }
    Bar bar;
    // In a bar of four steps, "[x..o]*2" gives two bars, each with a full stroke on step 0 and one
    // of velocity 0.45 on step 3.
    for (int step = 0; step < barSteps; ++step) {
      if (const char sign = match[1].first[step]; sign != '.') {
        bar.push_back({step, 1, "x", sign == 'x' ? 1.0 : 0.45});
      }
    }
    bars.insert(bars.end(), static_cast<std::size_t>(match[2].matched ? ParseCount(match[2], 64) : 1), bar);
  }
  return bars;
}

}  // namespace

double ParseNumber(const std::string& word, double least, double most) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The test of stop refuses trailing text such as "3x". The range is tested in the negative so
  // that NaN, which from_chars can read, fails as well.
  if (error != std::errc{} || stop != end || !(number >= least && number <= most)) {
    Fail("'{}' is not a number from {} to {}", word, least, most);
  }
  return number;
}

int ParseCount(const std::string& word, int most) {
  // Digits alone rule out "2.5" and "1e1". An empty word passes here, but ParseNumber refuses it,
  // as it does 0.
  if (word.find_first_not_of("0123456789") != std::string::npos) {
    Fail("'{}' is not a whole number", word);
  }
  return static_cast<int>(ParseNumber(word, 1, most));
}

int ParsePitch(const std::string& word) {
  static const std::regex form("([a-g][#b]?)([0-7])");
  std::smatch match;
  if (!std::regex_match(word, match, form)) {
    Fail("'{}' is not a note", word);
  }
  // "c4" is 0 + 12 * 5 = 60, and "cb4" is 59.
  return PitchClass(match[1]) + octave * (std::stoi(match[2]) + 1);
}

std::vector<std::vector<Chord>> ParseChordBars(const Words& words) {
  std::vector<std::vector<Chord>> bars;
  for (const auto& names : SplitBars(words)) {
    auto& bar = bars.emplace_back();
    for (const auto& name : names) {
      bar.push_back(ParseChord(name));
    }
  }
  return bars;
}

std::vector<Bar> ParseBars(const Words& words, int barSteps) {
  if (!words.empty() && words.front().starts_with('[')) {
    return ParseDrumBars(words, barSteps);
  }
  std::vector<Bar> bars;
  // A length holds until another is written, even across bars: in "c4:2 d4 | e4" each note lasts
  // two steps.
  int steps = 1;
  for (const auto& notes : SplitBars(words)) {
    auto& bar = bars.emplace_back();
    int step = 0;
    for (const auto& note : notes) {
      const auto colon = note.find(':');
      if (colon != std::string::npos) {
        steps = ParseCount(note.substr(colon + 1), barSteps);
      }
      // A rest moves the step on without leaving a stroke.
      if (const auto symbol = note.substr(0, colon); symbol != "-") {
        bar.push_back({step, steps, symbol});
      }
      step += steps;
    }
    if (step != barSteps) {
      Fail("bar {} of the line has {} steps, not {}", bars.size(), step, barSteps);
    }
  }
  return bars;
}

std::vector<int> Pitches(const std::string& symbol, const Chord* chord, int base) {
  if (symbol == "x") {
    return {base};
  }
  // Other symbols must be written notes, which need no chord. An unknown single character also
  // goes to ParsePitch, which refuses it.
  if (symbol.size() != 1 || symbol.find_first_of("RTFO*123456789") != 0) {
    return {ParsePitch(symbol)};
  }
  if (chord == nullptr) {
    Fail("'{}' needs a line of chords in its section", symbol);
  }

  // These symbols build up from the bass. For C/E over a base of 48, R is 52, T is also 52, F is
  // 55 and O is 64.
  const int bass = AtOrAbove(base, chord->bass);
  switch (symbol[0]) {
    case 'R': return {bass};
    case 'T': return {AtOrAbove(bass, chord->root + chord->intervals[1])};
    case 'F': return {AtOrAbove(bass, chord->root + chord->intervals[2])};
    case 'O': return {bass + octave};
    default: break;
  }

  // Folding every chord into one octave makes each voice move by the smallest step.
  std::vector<int> tones;
  for (const int interval : chord->intervals) {
    tones.push_back(AtOrAbove(base, chord->root + interval));
  }
  if (symbol == "*") {
    return tones;
  }
  // Digits count the tones from the lowest up and go on into higher octaves. G over a base of 60
  // sorts to 62, 67 and 71, so "4" is 74.
  std::ranges::sort(tones);
  const auto index = static_cast<std::size_t>(symbol[0] - '1');
  return {tones[index % tones.size()] + octave * static_cast<int>(index / tones.size())};
}

}  // namespace sounds
