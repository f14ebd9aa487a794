// The words of a score: numbers, notes, chords and bars. A word that makes no sense throws
// std::runtime_error.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace sounds {

using Words = std::vector<std::string>;

struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;
};

// A note as it is written. Its pitch may depend on the chord under it.
struct Stroke {
  int step = 0;
  int steps = 1;
  std::string symbol;
  double velocity = 1;
};

using Bar = std::vector<Stroke>;

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

double ParseNumber(const std::string& word, double least, double most);
int ParseCount(const std::string& word, int most);
int ParsePitch(const std::string& word);
std::vector<std::vector<Chord>> ParseChordBars(const Words& words);
std::vector<Bar> ParseBars(const Words& words, int barSteps);

// The chord is null in a section that has none.
std::vector<int> Pitches(const std::string& symbol, const Chord* chord, int base);

}  // namespace sounds
