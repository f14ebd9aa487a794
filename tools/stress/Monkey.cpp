// Plays at random, does everything at the worst moment, and stops at the first thing that must never happen.
#include <CLI/CLI.hpp>
#include <set>

#include "board/Board.h"
#include "board/Rules.h"
#include "playtest/BlockedFile.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"
#include "stress/Stress.h"

namespace vuzevoz {
namespace {

constexpr std::array modes{Mode::Normal, Mode::TimeTrial};
// These names are handed to Playtest::Fail as they stand, so they must match the ones it knows.
constexpr std::array faultNames{"sign-in", "cloud-open", "cloud-read", "cloud-commit",
                                "ad-load", "ad-show",    "analytics",  "file-write"};

// Each call of Act does one random thing to the game and then checks what must still hold. The
// data folder lives on from one launch to the next, and so do the best scores and positions that
// the checks compare against. Whatever may rightly lose a score, such as harm to the file, a kill
// or a cloud load, must lower those expectations as well, or a later check reports a fault that
// isn't one.
class Monkey {
 public:
  Monkey(std::filesystem::path dataFolder, std::uint64_t seed, bool tracing)
      : folder(std::move(dataFolder)), dice(seed), trace(tracing) {
    NewPlayer();
  }

  // What has been done and reached, by name.
  std::map<std::string, long> tally;

  void Act() {
    struct Action {
      const char* name;
      int weight;
      void (Monkey::*run)();
    };
    // The weights add up to 10000, the bound of the roll below. If one changes, another must make
    // up for it, or a high roll finds no action and the search runs off the end.
    static constexpr std::array actions{
        Action{"control", 2600, &Monkey::UseControl}, Action{"chain", 1800, &Monkey::DrawChain},
        Action{"pointer", 2400, &Monkey::Flail},      Action{"wait", 2160, &Monkey::Wait},
        Action{"back", 400, &Monkey::Back},           Action{"away", 200, &Monkey::Away},
        Action{"focus", 150, &Monkey::LoseFocus},     Action{"fault", 200, &Monkey::SwitchFault},
        Action{"relaunch", 20, &Monkey::Relaunch},    Action{"go on", 25, &Monkey::GoOn},
        Action{"resize", 4, &Monkey::Resize},         Action{"draw", 1, &Monkey::Draw},
        Action{"harm", 40, &Monkey::HarmTheSave},
    };
    // Each action takes its weight off the roll until it falls below zero. A roll of 3000 has 400
    // left after "control", and "chain" then takes it to -1400, so a chain is drawn.
    int roll = dice.Range(0, 10000);
    const auto* action =
        std::ranges::find_if(actions, [&roll](const Action& a) { return (roll -= a.weight) < 0; });
    Note(action->name);
    std::invoke(action->run, *this);
    // Hear can only note a complaint while the game runs, so it is thrown from here, once the
    // action is over.
    Check();
    if (game->HasQuit()) Relaunch();
  }

 private:
  void Note(const std::string& what) {
    ++tally[what];
    if (trace) fmt::print(stderr, "{}\n", what);
  }

  void NewPlayer() {
    // The game goes first and the block next, so that neither still holds the folder when it is
    // removed.
    game.reset();
    blocked.reset();
    std::filesystem::remove_all(folder);
    // With the files gone, nothing is owed to the player any more, and every expectation starts
    // from zero.
    played = saved = {};
    inCloud = 0;
    remains.reset();
    wasBlocked = false;
    positions.clear();
    if (!dice.OneIn(5)) {
      FullSaves save = RandomSave(dice);
      for (const Mode mode : modes) {
        const ModeFields stored = FieldsOf(save, mode);
        // The made-up save may hold a score over a board that was never played here. It is entered
        // as known, or CheckedSave would refuse it when the game writes it back.
        positions.insert(stored.score + stored.loadedBoard);
      }
      WriteFile(folder / saveFile, SaveSystem::Encrypt(ToJson(save)));
      if (!dice.OneIn(4)) WriteFile(folder / "Settings.json", R"({"language":"en","showtutorial":true})");
    }
    Launch();
  }

  // Ends the old run, perhaps harms its save while no game is running, and starts a new one on the
  // same folder.
  void Launch() {
    game.reset();
    holdsRecord = false;
    if (dice.OneIn(3)) HarmTheSave();
    // The new run can't read a blocked save, so it may begin with no best scores.
    if (SaveIsBlocked()) played = {};
    size = RandomSize();
    game.emplace(Playtest::Options{.dataFolder = folder,
                                   .seed = dice.Next(),
                                   .size = size,
                                   .fps = dice.Pick({3.0, 10.0, 20.0, 30.0, 60.0, 144.0})});
    // Set before the first frame, so that what the game logs in it reaches Hear. The sink holds a
    // pointer to this Monkey, which must stay where it is.
    Log::SetSink([this](LogLevel level, const std::string& text) { Hear(level, text); });
    for (const char* fault : faultNames) game->Fail(fault, dice.OneIn(12));
    game->Frame();
    CheckFiles();
    if (dice.OneIn(2)) HeadForTheSavedGame();
  }

  void HeadForTheSavedGame() {
    // The names are tried in the order in which they come up: a first dialogue, a mode, then its
    // saved game. Those that aren't on the screen are passed over.
    for (const char* name : {"okButton", dice.Pick({"NormalMode", "TimeMode"}), "ResumeN", "ResumeT"}) {
      if (game->CanClick(name)) game->Click(name);
    }
  }

  glm::ivec2 RandomSize() {
    return dice.Pick<glm::ivec2>({{540, 960}, {360, 800}, {600, 800}, {800, 450}, {100, 100}, {1000, 200}});
  }

  void Relaunch() {
    const bool quits = game->HasQuit() || dice.OneIn(2);
    Note(quits ? "quit" : "kill");
    if (quits) game->Quit();
    // Both checks come before the expectations are lowered, so a fault from the last moments isn't
    // hidden by the relaunch.
    Check();
    CheckFiles();
    // Only a kill or trouble with the disk may lose a best score, and only one that is not in the file.
    if (!quits || game->GetEngine().files.failWrites || SaveIsBlocked()) played = saved;
    // After a clean quit each best score seen in play must be in the file: with 500 seen and 300
    // saved, this throws. After a kill the two were made equal just above, and it holds.
    for (const Mode mode : modes) Require(saved[mode] >= played[mode], "quitting lost a best score");
    dice.OneIn(2) ? NewPlayer() : Launch();
  }

  void UseControl() {
    std::vector<ControlView> controls = game->Controls();
    // One time in ten the controls that can't be used stay in the list, so they get pressed too.
    if (!dice.OneIn(10)) std::erase_if(controls, [](const ControlView& view) { return !view.usable; });
    if (controls.empty()) return game->Frame();
    const ControlView view = dice.Pick(controls);
    // Left to chance, the monkey would hardly ever stay in a game or see an ad to its end.
    static const std::set<std::string> leaving{
        "Quit", "Menu", "Restart:true", "AdClose", "Tutorial", "turorial_button", "Setting"};
    // Quit goes ahead one time in thirty and the others one in five. Otherwise the monkey waits.
    if (leaving.contains(view.name) && !dice.OneIn(view.name == "Quit" ? 30 : 5)) return Wait();

    Note("control " + view.name);
    // A slider is pressed at a random value along its length, not at the one point that the view
    // gives.
    const auto slider = view.control->Object().Get<Slider>();
    game->Down(slider ? game->ToPixels(slider->PointOf(dice.Range(slider->minValue, slider->maxValue)))
                      : view.at);
    // Leaves without letting go, so that the next action meets a press that is still held.
    if (dice.OneIn(20)) return;
    if (dice.OneIn(20)) game->GetEngine().input.KeyDown(KeyCode::Escape);
    game->Up();
  }

  void DrawChain() {
    Chain chain = LongestChain(game->Tiles());
    if (chain.empty()) return Flail();
    // Keeps between one tile and the whole chain: of five tiles, Below gives 0 to 4, and so 1 to 5
    // stay.
    if (dice.OneIn(3)) chain.resize(dice.Below(chain.size()) + 1);
    // Goes back to a tile that is already in the chain.
    if (dice.OneIn(8)) chain.push_back(dice.Pick(chain));
    game->Down(chain.front().at);
    // The moves go straight to the input with no frame between them, so the game may have to take
    // a whole path at once.
    for (const TileView& tile : chain) game->GetEngine().input.PointerMove(tile.at);
    game->Move(chain.back().at);
    if (!dice.OneIn(6)) game->Up();
  }

  void Flail() {
    const std::vector<TileView> tiles = game->Tiles();
    Input& input = game->GetEngine().input;
    // The events that one frame can't take spill over into whatever comes next.
    for (int events = dice.Pick({1, 1, 1, 2, 4}); events > 0; --events) {
      // Reaches a tenth of the window past each edge, so some events land outside it.
      const Vec2 anywhere = Vec2(size) * Vec2{dice.Range(-0.1F, 1.1F), dice.Range(-0.1F, 1.1F)};
      const Vec2 at = tiles.empty() || dice.OneIn(3) ? anywhere : dice.Pick(tiles).at;
      // The events come in any order, such as a release with no press before it.
      const auto event = dice.Pick({&Input::PointerDown, &Input::PointerMove, &Input::PointerUp});
      std::invoke(event, input, at, Input::mouse);
    }
    game->Frame();
    // One time in ten the queue is left as it is, and its events meet the next action.
    if (!dice.OneIn(10)) DrainInput();
  }

  void DrainInput() {
    while (game->GetEngine().input.HasQueuedEvents() && !game->HasQuit()) game->Frame();
  }

  void Wait() {
    // One wait in twenty adds sixteen long frames, which pass 3.2 to 8 seconds of game time.
    for (int frames = dice.OneIn(20) ? 16 : 0; frames > 0 && !game->HasQuit(); --frames) Stutter();
    dice.OneIn(2) ? Stutter() : game->Frame();
  }

  void Stutter() {
    // Gives the engine a frame of 0.2 to 0.5 seconds, far longer than any rate that Launch picks,
    // to show up code that counts on short steps.
    if (!game->GetEngine().QuitRequested()) game->GetEngine().Frame(Seconds(dice.Range(0.2F, 0.5F)));
  }

  void Back() {
    // On the menu a second press soon after quits.
    if (game->Screen() != "Menu" || dice.OneIn(4)) game->Key(KeyCode::Escape);
  }

  void Away() {
    game->Away();
    for (int frames = dice.Range(0, 4); frames > 0; --frames) game->Frame();
    // Leaving from here ends the run while the game is still in the background, without a Return.
    if (dice.OneIn(30)) return Relaunch();
    game->Return();
  }

  void LoseFocus() {
    game->GetEngine().SetFocused(false);
    Wait();
    game->GetEngine().SetFocused(true);
  }

  void SwitchFault() { game->Fail(dice.Pick(faultNames), dice.OneIn(4)); }
  // The size is kept as well as passed on, because Flail aims by it.
  void Resize() { game->GetEngine().camera.SetWindowSize(size = RandomSize()); }
  void Draw() { game->GetEngine().Draw(); }

  [[nodiscard]] bool SaveIsBlocked() const { return std::filesystem::is_symlink(folder / saveFile); }

  // Loses, damages or blocks the local file, or ends a block.
  void HarmTheSave() {
    const std::filesystem::path file = folder / saveFile;
    // While a block stands, the only thing done here is to end it. The file gets no second harm in
    // the same call.
    if (blocked) return blocked.reset();
    // There is nothing to harm without a file, and a file that still holds the last damage hasn't
    // been written since.
    if (!Files::Exists(file) || Files::Read(file) == remains) return;

    const std::string how = dice.Pick({"lose", "cut", "empty", "block"});
    Note("harm: " + how);
    if (how == "lose") {
      std::filesystem::remove(file);
    } else if (how == "block") {
      blocked.emplace(file);
      wasBlocked = true;
    } else {
      // A cut leaves at most the first 499 bytes. The other kind decrypts well but holds no fields
      // at all.
      remains = how == "cut" ? Files::Read(file).substr(0, dice.Below(500)) : SaveSystem::Encrypt("{}");
      WriteFile(file, *remains);
    }
    // The file no longer vouches for any score. What was seen in play is still owed if the run
    // holds both games in memory, as it can write them again.
    saved = {};
    if (!holdsRecord) played = {};
  }

  void GoOn() {
    // Lets go of any press and works off the queue first, since leftover input would get mixed up
    // with the chain to come.
    game->Up();
    DrainInput();
    game->Frame();
    if (!game->HasQuit()) ScoreAChain(*game, dice.Pick(modes));
  }

  // Called from within the game, so it only takes notes.
  void Hear(LogLevel level, const std::string& text) {
    if (trace) fmt::print(stderr, "    {}\n", text);
    const auto says = [&text](const char* words) { return text.find(words) != std::string::npos; };
    // The order of these tests matters: messages about damage are expected after a block or a
    // harm, and only the rest become a complaint. The words, with their spelling, must match what
    // the game logs.
    if (wasBlocked && says("FullSave.json was never read")) {
      saved = {};
    } else if (remains && (says("FullSave.json is damaged") || says("Part of the save"))) {
      Note("damage noticed");
    } else if (level == LogLevel::Exception || says("damaged") || text.starts_with("The saved board")) {
      complaint = text;
    }
    if (says("best scores are higher")) Note("cloud copy kept");
    if (text.starts_with("SaveTo")) filesChanged = true;
    if (text.starts_with("ReadFromJson") || text.starts_with("SaveToJson") || says("succes"))
      holdsRecord = true;
    if (text == "succes ReadFromCloud") {
      Note("cloud load");
      // A load from the cloud puts other scores in place of the player's, and those may be lower.
      played = saved = {};
    }
    if (!text.starts_with("TurnIsOn")) return;
    const auto board = Platform().world.Find<Board>();
    std::vector<int> digits;
    for (const Tile& tile : board->allDots) {
      // A board with a gap isn't a full position, so it isn't entered.
      if (!tile) return;
      digits.push_back(DigitOf(tile));
    }
    // Score and board are joined into one key, so a save that pairs a score with the board of
    // another turn is found out. Only positions not met before count in the tally.
    if (positions.insert(board->score + ToBoardString(digits)).second)
      Note(fmt::format("level {}", board->level));
  }

  static void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
  }

  void Check() {
    Require(complaint.empty(), "the game logged: " + complaint);
    // The files are read again only after the log has told of a write, and the flag is cleared by
    // the same step.
    if (std::exchange(filesChanged, false)) CheckFiles();
    if (game->Screen() != "Main") return;
    holdsRecord = true;
    for (const Mode mode : modes) {
      const int best = ReadCounter(FieldsOf(Run(), mode).hiScore);
      // Compares with the last best score and stores the new one in one go. After 400, a score of
      // 450 passes and becomes the mark, and 430 would then throw.
      Require(best >= std::exchange(played[mode], best), "a best score fell");
    }
  }

  void CheckFiles() {
    const auto copy = Files::ReadIfThere(folder / cloudFile);
    // A missing cloud copy counts as 0, so one that disappears after holding scores fails the
    // check below.
    const std::int64_t sum = copy ? SumOfBestScores(CheckedSave(*copy, "the cloud save")) : 0;
    Require(sum >= std::exchange(inCloud, sum), "the cloud copy's best scores fell");

    const auto file = SaveIsBlocked() ? std::nullopt : Files::ReadIfThere(folder / saveFile);
    // A blocked, missing or deliberately damaged file is read as an empty save. Harm has already
    // set the saved scores to zero, so this passes, but a file that vanishes by itself after
    // holding a best score doesn't.
    FullSaves save = file && file != remains ? CheckedSave(SaveSystem::Decrypt(*file), "the save")
                                             : ParseFullSave("{}", finalLevel).record;
    for (const Mode mode : modes) {
      const int best = ReadCounter(FieldsOf(save, mode).hiScore);
      Require(best >= std::exchange(saved[mode], best), "a saved best score fell");
    }
  }

  // Holds a file that the game wrote to a stricter rule than the game's own reader: any damage at
  // all is a fault, even where the rest could be read.
  FullSaves CheckedSave(const std::string& json, const std::string& name) {
    ParsedSave parsed = ParseFullSave(json, finalLevel);
    for (const std::string& damage : parsed.damage) Require(false, name + " can't be read back: " + damage);
    FullSaves& save = parsed.record;
    for (const Mode mode : modes) {
      const ModeFields stored = FieldsOf(save, mode);
      const int score = ReadCounter(stored.score);
      Require(score <= ReadCounter(stored.hiScore), name + " holds a score above the best");
      // A score of zero means no game in progress, so it needs no position.
      Require(score == 0 || positions.contains(stored.score + stored.loadedBoard),
              name + " holds a score and a board that never stood together");
    }
    return save;
  }

  std::filesystem::path folder;
  // Every choice is drawn from here, the game's seeds included. One more or one fewer draw changes
  // all that follows for the same seed.
  Dice dice;
  bool trace;
  glm::ivec2 size{};
  // The best scores last seen in play, and in the file.
  std::map<Mode, int> played, saved;
  std::int64_t inCloud = 0;
  // Whether this run has both games in memory, so that harm to the file must cost nothing.
  bool holdsRecord = false;
  // What the last damage left in the file.
  std::optional<std::string> remains;
  std::optional<BlockedFile> blocked;
  // Stays set after the block ends, until the next new player, because the game may log the unread
  // file later.
  bool wasBlocked = false;
  // Each score that has stood over a full board, with that board.
  std::set<std::string> positions;
  std::string complaint;
  bool filesChanged = false;
  // Declared last and so destroyed first, while the fields that Hear writes to are still there.
  std::optional<Playtest> game;
};

}  // namespace
}  // namespace vuzevoz

int main(int argc, char** argv) {
  using namespace vuzevoz;
  std::uint64_t seed = 1;
  long actions = 10000;
  bool trace = false;
  CLI::App app("Plays Vuzevoz at random and checks that nothing breaks. A seed always gives the same run.");
  app.add_option("--seed", seed, "The seed of every choice");
  app.add_option("--actions", actions, "How many things to do");
  app.add_flag("--trace", trace, "Print each action and the game's log");
  CLI11_PARSE(app, argc, argv);

  return InScratchFolder([&](const std::filesystem::path& folder) {
    Monkey monkey(folder, seed, trace);
    for (long done = 0; done < actions; ++done) {
      try {
        monkey.Act();
      } catch (const std::exception& error) {
        // Names the seed and the action, counted from 1, which is what it takes to run up to the
        // same point again.
        throw std::runtime_error(fmt::format("seed {}, action {}: {}", seed, done + 1, error.what()));
      }
    }
    // Reached only when no action threw. It shows how often each thing was done, and so what the
    // run hardly touched.
    for (const auto& [what, count] : monkey.tally) fmt::print("{:8} {}\n", count, what);
    fmt::print("Seed {}: {} actions and no fault\n", seed, actions);
  });
}
