/*
 * Turns the text of a score into a flat list of notes, each with its start and length in seconds.
 * Parser reads a line at a time and Statement acts on it at once, so a kit that is used works on
 * the same state as the score itself. Bars are first gathered in sections and become notes when a
 * "song" statement plays them, with the tempo, swing and instruments as they stand at that point.
 * A fault is thrown as an exception and picks up its file and line on the way out.
 */
#include "ScoreParser.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Notation.h"

namespace sounds {
namespace {

// The range goes to ParseNumber along with the text, so the parser needs no code of its own for
// each setting.
struct Setting {
  double Instrument::*field;
  double least;
  double most;
};

// The times that RenderNote divides by, such as attack and release, have a least value above zero.
// Duty and sweep fit together too: the narrowest pulse, 0.12, less the widest sweep, 0.1, still
// leaves 0.02 of a cycle.
const std::map<std::string, Setting> settings{
    {"gain", {&Instrument::gain, 0, 10}},
    {"pan", {&Instrument::pan, -1, 1}},
    {"echo", {&Instrument::echo, 0, 1}},
    {"attack", {&Instrument::attack, 0.0005, 5}},
    {"decay", {&Instrument::decay, 0.001, 10}},
    {"sustain", {&Instrument::sustain, 0, 1}},
    {"release", {&Instrument::release, 0.005, 5}},
    {"gate", {&Instrument::gate, 0.05, 1}},
    {"duty", {&Instrument::duty, 0.12, 0.5}},
    {"sweep", {&Instrument::sweep, 0, 0.1}},
    {"vibrato", {&Instrument::vibrato, 0, 12}},
    {"vibratoRate", {&Instrument::vibratoRate, 0, 50}},
    {"bend", {&Instrument::bend, -36, 36}},
    {"bendTime", {&Instrument::bendTime, 0.001, 5}},
    {"ratio", {&Instrument::ratio, 0.5, 12}},
    {"strike", {&Instrument::strike, 0, 6}},
    {"strikeTime", {&Instrument::strikeTime, 0.001, 5}},
    {"drive", {&Instrument::drive, 0, 10}},
    {"lowPass", {&Instrument::lowPass, 20, 16000}},
    {"highPass", {&Instrument::highPass, 20, 16000}},
};

const std::map<std::string, Wave> waves{
    {"pulse", Wave::Pulse}, {"triangle", Wave::Triangle}, {"bell", Wave::Bell}, {"noise", Wave::Noise}};

// Returns a reference into the map, constant or not as the map is, so an entry can be used in
// place.
template <typename Map>
auto& Find(Map& map, const std::string& name, const char* kind) {
  const auto found = map.find(name);
  if (found == map.end()) {
    Fail("unknown {} '{}'", kind, name);
  }
  return found->second;
}

// The index counts from the word after the keyword.
const std::string& Argument(const Words& words, std::size_t index) {
  if (index >= words.size()) {
    Fail("a value is missing");
  }
  return words[index];
}

// Chords and lines are held by bar, and lines are keyed by the instrument's name. A child section
// begins as a copy of the whole struct.
struct Section {
  std::size_t bars = 0;
  std::vector<std::vector<Chord>> chords;
  std::map<std::string, std::vector<Bar>> lines;
};

class Parser {
 public:
  Score Read(const std::filesystem::path& file) {
    // Set once from the main score, so that a kit which uses another kit finds it in the same
    // folder.
    kits = file.parent_path() / "kits";
    ReadFile(file);
    if (score.notes.empty()) {
      Fail("{}: there is no song, or it has no notes", file.string());
    }
    // Worked out after the last line, so a tempo that follows the "echo" statement still counts.
    // Three steps at tempo 120 make 3 * 0.125 = 0.375 seconds.
    score.echoDelay = echoSteps * StepSeconds();
    return score;
  }

 private:
  void ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
      Fail("cannot read {}", file.string());
    }
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
      std::istringstream text(line);
      Words words;
      // Only a "#" at the start of a word ends the line, so the sharp in "f#5" survives.
      for (std::string word; text >> word && !word.starts_with('#');) {
        words.push_back(word);
      }
      try {
        if (!words.empty()) {
          Statement(words.front(), {words.begin() + 1, words.end()});
        }
      } catch (const std::runtime_error& error) {
        // Kits are read from within Statement, so a fault in a kit is wrapped twice: first with
        // the kit's line, then with the line of its "use".
        Fail("{}:{}: {}", file.string(), number, error.what());
      }
    }
  }

  void Statement(const std::string& keyword, const Words& words) {
    if (keyword == "use") {
      UseKit(Argument(words, 0));
    } else if (keyword == "tempo") {
      tempo = ParseNumber(Argument(words, 0), 30, 1000);
    } else if (keyword == "bar") {
      // Lines are cut into bars of barSteps as they are read, so a later change would leave
      // earlier sections with bars of another length.
      if (section != nullptr) {
        Fail("'bar' must come before the first section");
      }
      barSteps = ParseCount(Argument(words, 0), 64);
    } else if (keyword == "swing") {
      swing = ParseNumber(Argument(words, 0), 0, 0.5);
    } else if (keyword == "echo") {
      echoSteps = ParseCount(Argument(words, 0), 16);
      score.echoFeedback = ParseNumber(Argument(words, 1), 0, 0.6);
    } else if (keyword == "mono") {
      score.channels = 1;
    } else if (keyword == "loop") {
      score.loops = true;
    } else if (keyword == "peak") {
      score.peak = ParseNumber(Argument(words, 0), -60, 0);
    } else if (keyword == "loudness") {
      score.loudness = ParseNumber(Argument(words, 0), -60, 0);
    } else if (keyword == "instrument") {
      SetInstrument(words);
    } else if (keyword == "section") {
      StartSection(words);
    } else if (keyword == "song") {
      // Each section is added where the score so far ends, so a name may come up again, and a
      // second "song" goes on from the first.
      for (const auto& name : words) {
        Play(Find(sections, name, "section"));
      }
    } else {
      AddLine(keyword, words);
    }
  }

  void UseKit(const std::string& name) {
    // With no dots or slashes in the name, the path can't lead out of the kits folder.
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
      Fail("'{}' is not the name of a kit", name);
    }
    // The name goes in before the file is read, so a kit that uses itself, directly or through
    // another, fails here instead of recursing without end.
    if (!usedKits.insert(name).second) {
      Fail("kit '{}' is used twice", name);
    }
    ReadFile(kits / (name + ".score"));
  }

  void SetInstrument(const Words& words) {
    // Makes the instrument with its defaults at the first mention and finds the same one later, so
    // a second statement changes only the keys it gives. Argument throws if there is no name,
    // which also keeps begin() + 1 within the words.
    auto& instrument = instruments[Argument(words, 0)];
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      const auto equals = word->find('=');
      if (equals == std::string::npos) {
        Fail("'{}' is not KEY=VALUE", *word);
      }
      const auto key = word->substr(0, equals);
      const auto value = word->substr(equals + 1);
      if (key == "wave") {
        instrument.wave = Find(waves, value, "wave");
      } else if (key == "base") {
        instrument.base = ParsePitch(value);
      } else {
        const auto& setting = Find(settings, key, "setting");
        instrument.*setting.field = ParseNumber(value, setting.least, setting.most);
      }
    }
  }

  void StartSection(const Words& words) {
    // The parent is looked up before the new entry exists, so a section can't name itself as its
    // parent.
    const auto [entry, isNew] = sections.emplace(
        Argument(words, 0), words.size() > 2 ? Find(sections, words[2], "section") : Section{});
    if (!isNew) {
      Fail("there is already a section '{}'", words[0]);
    }
    // The pointer stays good while more sections are added, because a std::map doesn't move its
    // entries.
    section = &entry->second;
    // This replaces the parent's count, but inherited lines keep their length: of an 8-bar line, a
    // 4-bar child plays the first four.
    section->bars = static_cast<std::size_t>(ParseCount(Argument(words, 1), 64));
    ownLines.clear();
  }

  void AddLine(const std::string& name, const Words& words) {
    if (section == nullptr) {
      Fail("'{}' is not a statement, and no section has begun", name);
    }
    if (name == "chords") {
      Join(name, section->chords, ParseChordBars(words));
      return;
    }
    // Called only for its check, which lets Play look the instrument up with at().
    Find(instruments, name, "instrument");
    const auto bars = ParseBars(words, barSteps);
    // A misspelt note is reported here, on its own line, rather than when the song plays it.
    const Chord anyChord{0, 0, {0, 4, 7}};
    for (const auto& bar : bars) {
      for (const auto& stroke : bar) {
        Pitches(stroke.symbol, &anyChord, 0);
      }
    }
    Join(name, section->lines[name], bars);
  }

  // The first line that a section gives under a name replaces what it inherited, and further ones
  // are added to it. If the parent has four bars of "lead", a child's two lines of two bars make
  // four new bars, not eight.
  template <typename Bars>
  void Join(const std::string& name, Bars& line, const Bars& more) {
    if (ownLines.insert(name).second) {
      line.clear();
    }
    line.insert(line.end(), more.begin(), more.end());
    // Refusing an empty line matters to Play and ChordAt, which take the bar number modulo the
    // line's size.
    if (more.empty() || line.size() > section->bars) {
      Fail("'{}' has {} bars in a section of {}", name, line.size(), section->bars);
    }
  }

  void Play(const Section& played) {
    for (std::size_t bar = 0; bar < played.bars; ++bar) {
      for (const auto& [name, line] : played.lines) {
        // A short line starts over: in bar 5, counted from 0, a 2-bar line plays its bar 1.
        for (const auto& stroke : line[bar % line.size()]) {
          AddNotes(instruments.at(name), stroke, ChordAt(played, bar, stroke.step));
        }
      }
      // Moved on only after all the lines of the bar, since AddNotes takes score.length as the
      // bar's start.
      score.length += barSteps * StepSeconds();
    }
  }

  const Chord* ChordAt(const Section& played, std::size_t bar, int step) const {
    if (played.chords.empty()) {
      return nullptr;
    }
    const auto& chords = played.chords[bar % played.chords.size()];
    // Multiplies before it divides, to share the bar out in whole numbers. With two chords in 16
    // steps, step 7 gives 14 / 16 = 0 and step 8 gives 16 / 16 = 1.
    return &chords[chords.size() * static_cast<std::size_t>(step) / static_cast<std::size_t>(barSteps)];
  }

  void AddNotes(const Instrument& instrument, const Stroke& stroke, const Chord* chord) {
    const double start = SecondsIntoBar(stroke.step);
    // Taking the difference of two swung positions keeps notes joined. With a swing of 0.5, a
    // one-step note lasts 1.5 steps from step 0 and half a step from step 1.
    const double length = SecondsIntoBar(stroke.step + stroke.steps) - start;
    for (const int pitch : Pitches(stroke.symbol, chord, static_cast<int>(instrument.base))) {
      score.notes.push_back({instrument, score.length + start, length, 1.0 * pitch, stroke.velocity});
    }
  }

  double StepSeconds() const { return 60 / tempo / 4; }
  // Only odd steps are delayed, so the even ones stay on the beat.
  double SecondsIntoBar(int step) const { return (step + swing * (step % 2)) * StepSeconds(); }

  Score score;
  double tempo = 120;
  double swing = 0;
  int barSteps = 16;
  int echoSteps = 3;
  std::filesystem::path kits;
  std::set<std::string> usedKits;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Section> sections;
  // Null until the first section begins, which is how "bar" and AddLine tell where they are.
  Section* section = nullptr;
  std::set<std::string> ownLines;  // The lines that the open section has given, as against inherited.
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) { return Parser().Read(file); }

}  // namespace sounds
