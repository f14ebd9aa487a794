/*
 * Random save games are built here, and a running game is played through its visible controls
 * until a chain has been scored. RandomSave fills both modes of one save through FillGame, taking
 * each choice from the caller's dice. ScoreAChain repeats one step: click the most urgent usable
 * control, or, if there is none, drag a chain when the board is idle and let a frame pass. It
 * keeps no record of screens, so it can start from any of them. The file helpers supply a
 * temporary folder and write files into it.
 */
#include "stress/Stress.h"

#include "board/Rules.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

void FillGame(const ModeFields& game, Dice& dice) {
  // The eleventh entry gives the last level an upper end, since level + 1 is looked up below and
  // at() would throw for level 9 without it.
  constexpr std::array levelStarts{0, 900, 3900, 10900, 24900, 49900, 94900, 169900, 279900, 399900, 399901};
  game.width = game.height = dice.Range(smallestBoard, largestBoard + 1);
  game.level = dice.Range(0, finalLevel + 1);
  const auto level = static_cast<std::size_t>(game.level);
  // One game in four sits exactly on its level's start, the others 1 to 199 short of the next.
  // Level 2 gives 3900, or 10701 to 10899.
  const int damage = dice.OneIn(4) ? levelStarts.at(level) : levelStarts.at(level + 1) - dice.Range(1, 200);
  const int score = damage + dice.Range(1, 1000);
  game.damage = MakeCounter(damage);
  game.score = MakeCounter(score);
  game.hiScore = MakeCounter(score + dice.Pick({0, 50, 5000}));
  game.turnx2 = MakeCounter(dice.Pick({0, 0, 1, 30}));
  game.hint = MakeCounter(dice.Pick({0, 1, 3}));
  game.refill = MakeCounter(dice.Pick({0, 1}));
  game.AdReward = ReadCounter(game.refill) == 0 && dice.OneIn(2);

  std::vector<int> digits = Deal(game.width, dice);
  // The more of the tiles are ones, the fewer moves there are.
  const int keptOneIn = dice.Pick({1, 1, 20, 1000});
  // A draw of 1 keeps every dealt number, 20 keeps about one in twenty and turns the rest into
  // ones.
  for (int& digit : digits) digit = dice.OneIn(keptOneIn) ? digit + 1 : 1;
  game.loadedBoard = ToBoardString(digits);
}

// Clicks the first of `wanted` that is usable. A name that ends in a colon takes any argument.
std::string ClickOneOf(Playtest& game, const std::vector<std::string>& wanted) {
  const std::vector<ControlView> controls = game.Controls();
  for (const std::string& name : wanted) {
    for (const ControlView& view : controls) {
      if (!view.usable || !(name.ends_with(':') ? view.name.starts_with(name) : view.name == name)) continue;
      game.Down(view.at);
      game.Up();
      return name;
    }
  }
  return {};
}

}  // namespace

FullSaves RandomSave(Dice& dice) {
  FullSaves save;
  for (const Mode mode : {Mode::Normal, Mode::TimeTrial}) FillGame(FieldsOf(save, mode), dice);
  save.time = dice.Pick({0.05F, 1.0F, 4.0F, 30.0F, 120.0F});
  save.playedTime = dice.Range(0.0F, 1000.0F);
  save.turnTime = MakeCounter(dice.Pick({-5, 0, 1, 20}));
  return save;
}

int InScratchFolder(const std::function<void(const std::filesystem::path&)>& work) {
  // mkdtemp overwrites the six X's in place, so afterwards this string holds the real folder name.
  std::string folder = std::filesystem::temp_directory_path() / "vuzevoz-stress-XXXXXX";
  try {
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Can't make " + folder);
    fmt::print(stderr, "Working in {}\n", folder);
    work(folder);
    std::filesystem::remove_all(folder);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    return 1;
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  Files(path.parent_path()).Write(path, bytes);
}

void ScoreAChain(Playtest& game, Mode mode) {
  // clang-format off
  const std::vector<std::string> wayOn{
      "AdClose", "ServiceClose", "okButton", "lang_drop:", "ReWrite:false",
      "ResumeN", "ResumeT", "NormalModeStart", "TimeTrialModeStart", "NormalModeNewGame", "TimeModeNewGame",
      mode == Mode::Normal ? "NormalMode" : "TimeMode",
      "AdsAlreadyLoadingClose", "AdsConfirmHide",
      "CloseTip", "NextTip:", "tip3Next", "tip3NextTime", "tip6Next", "tip6Close",
      "RefillButtonLayer", "PauseClick", "Restart:true", "Resume", "Menu"};
  // clang-format on
  bool scored = false;
  for (int step = 0; step < 300; ++step) {
    if (scored && !Run().TurnIsOn) return;
    const std::string clicked = ClickOneOf(game, wayOn);
    // With no move and no refill left, and perhaps no ad to be had, what remains is a new game.
    if (clicked == "PauseClick") ClickOneOf(game, {"RestartLayer"});

    const std::vector<TileView> tiles = game.Tiles();
    if (clicked.empty() && !tiles.empty() && !Run().TurnIsOn && !Run().zeroMove && !Run().bossMove) {
      const Chain chain = LongestChain(tiles);
      // It takes a press for the game to notice that no move is left.
      Drag(game, chain.empty() ? Chain{tiles.front()} : chain);
      // Fewer tiles prove that the drag counted; a mere press leaves this false and the loop goes
      // on.
      scored = game.Tiles().size() < tiles.size();
    }
    // Time advances only when nothing could be clicked, which lets animations and turns finish.
    if (clicked.empty()) game.GetEngine().Frame(Seconds(Clock::longestFrame));
  }

  std::string usable;
  for (const ControlView& view : game.Controls()) usable += view.usable ? " " + view.name : "";
  throw std::runtime_error(fmt::format(
      "The player is stuck on {} with {} tiles, time scale {}, GameIsPaused {}, TurnIsOn {}, zeroMove {}, "
      "bossMove {} and these controls:{}",
      game.Screen(), game.Tiles().size(), game.GetEngine().world.clock.timeScale, Run().GameIsPaused,
      Run().TurnIsOn, Run().zeroMove, Run().bossMove, usable));
}

}  // namespace vuzevoz
