/*
 * Plays the game by its controls and measures it on the way. Waits, clicks and turns are cut into
 * steps, and each goes through Frame, which runs the step, draws, stores the times and then leaves
 * the rest of the frame to the workers. The run-wide state tells when a turn is over.
 */
#include "bench/Player.h"

#include <thread>

#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The rasterising workers get the rest of the frame, as they do in a window. Once they idle, there is no
// need to sit it out.
void LetWorkersRun(double frameEnd) {
  // The time of the whole process less that of this thread is the work of all other threads.
  const auto work = [] {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  };
  // Kept between calls, so the first look in a frame also counts what the workers did during the
  // step and the drawing.
  static double seen = 0;
  while (Milliseconds(CLOCK_MONOTONIC) < frameEnd) {
    std::this_thread::sleep_for(1ms);
    // Less than 0.05 ms of new work since the last look counts as idle.
    if (const double before = std::exchange(seen, work()); seen - before < 0.05) return;
  }
}

}  // namespace

Player::Player(double fps) : options{.fps = fps} {
  std::string folder = std::filesystem::temp_directory_path() / "vuzevoz-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Can't make " + folder);
  options.dataFolder = folder;
  const Files files(folder);
  files.Write(files.Path("Settings.json"), R"({"language":"en","showtutorial":true})");
  files.Write(files.Path("Preferences.json"), R"({"language":"en","languageFirst":"yes"})");
  Relaunch();
}

Player::~Player() {
  // The game goes first, so that none is running in the folder when it is removed.
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(options.dataFolder, ignored);
}

void Player::Frame(const std::function<void()>& step) {
  // Nothing here reads the log, and over thousands of turns it would pile up in the heap figures.
  game->log.clear();
  if (!watching) return step();

  const double cpuBefore = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  const double start = Milliseconds(CLOCK_MONOTONIC);
  step();
  const double updated = Milliseconds(CLOCK_MONOTONIC);
  game->GetEngine().Draw();
  const double drawn = Milliseconds(CLOCK_MONOTONIC);
  frames.push_back({updated - start, drawn - start, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore});
  // Comes after the times are stored, so the wait is not part of them. At 60 frames a second the
  // frame ends 16.7 ms after its start, and a slower one gets no wait.
  LetWorkersRun(start + 1000 / options.fps);
}

void Player::Wait(double seconds) {
  for (double waited = 0; waited < seconds; waited += 1 / options.fps) Frame([this] { game->Frame(); });
}

void Player::Click(const std::string& name) {
  const auto controls = game->Controls();
  const auto control = std::ranges::find_if(
      controls, [&](const ControlView& view) { return view.name == name && view.usable; });
  if (control == controls.end()) throw Refused(name + " can't be clicked");
  Frame([&] { game->Down(control->at); });
  Frame([&] { game->Up(); });
}

void Player::Relaunch() {
  if (game) game->Quit();
  game.emplace(options);
  Wait(0.5);
}

void Player::StartGame() {
  Click("NormalMode");
  game->Set("size_dropN", largestBoard);
  Wait(0.5);
  Click("NormalModeNewGame");
  if (game->Screen() == "Menu") Click("NormalModeStart");
}

void Player::WaitForTurn() {
  // The end of the game also ends the wait, whatever the other flags say.
  while (!Run().EndGameN && (Run().TurnIsOn || Run().bossMove || Run().zeroMove)) {
    Frame([this] { game->Frame(); });
  }
}

bool Player::PlayTurn() {
  const Chain chain = LongestChain(game->Tiles());
  if (chain.empty() || Run().EndGameN) return false;
  Frame([&] { game->Down(chain.front().at); });
  // Starts at the pressed tile again, so a chain of 5 takes 7 frames from press to release.
  for (const TileView& tile : chain) Frame([&] { game->Move(tile.at); });
  Frame([&] { game->Up(); });
  WaitForTurn();
  return true;
}

void Player::LeaveToMenu() {
  if (!game->CanClick("Menu")) Click("Pause");
  Click("Menu");
}

}  // namespace vuzevoz
