/*
 * Drives the engine one fixed frame at a time. Pointer and key methods hand over their event and
 * then run a frame, so the game has reacted by the time they return. Clicks and settings look up a
 * control among those shown and tap its pixels. Going through GetEngine starts the game on first
 * use, and once hasQuit is set Frame does nothing.
 */
#include "playtest/Playtest.h"

#include "board/Board.h"

namespace vuzevoz {
namespace {

// Noon on 1 January 2026, UTC.
constexpr std::time_t firstDay = 1'767'268'800;

}  // namespace

// The sink keeps a reference to the vector, which must therefore outlive this object. That is why
// log is declared before capture.
Playtest::LogCapture::LogCapture(std::vector<LogLine>& lines)
    : previous(Log::SetSink([&lines](LogLevel level, const std::string& text) {
        lines.push_back({level, text});
      })) {}

// elapsed, rasterizer and recorder are declared before game because its constructor is given the
// use of them. The clock counts whole seconds: after 90 frames at 60 a second it reads firstDay +
// 1.
Playtest::Playtest(const Options& options)
    : frameTime(1 / options.fps),
      rasterizer(FontPath(FindAssets())),
      recorder(options.recording.empty() ? nullptr : OpenSoundRecorder(options.recording)),
      game({options.dataFolder, FindAssets(), options.seed,
            [this] { return firstDay + static_cast<std::time_t>(elapsed.count()); }, rasterizer,
            recorder.get()},
           options.servicesFolder, options.size) {}

Playtest::~Playtest() = default;

Engine& Playtest::GetEngine() {
  // The flag is set before the first frame runs, and that frame takes no virtual time.
  if (!std::exchange(started, true)) game.engine.Frame(0s);
  return game.engine;
}

void Playtest::Frame() {
  if (hasQuit) return;
  elapsed += frameTime;
  GetEngine().Frame(frameTime);
  if (game.engine.QuitRequested()) Quit();
}

void Playtest::Wait(double seconds) {
  // Half a second at 60 frames a second is 30 frames; 0.001 s rounds to 0 and is raised to 1.
  for (long frames = std::max(std::lround(seconds / frameTime.count()), 1L); frames > 0; --frames) Frame();
}

void Playtest::Down(Vec2 pixel) {
  // Up takes no position, so it releases at the one kept here.
  GetEngine().input.PointerDown(pointer = pixel);
  Frame();
}

void Playtest::Move(Vec2 pixel) {
  GetEngine().input.PointerMove(pointer = pixel);
  Frame();
}

void Playtest::Up() {
  GetEngine().input.PointerUp(pointer);
  Frame();
}

void Playtest::Key(KeyCode key) {
  GetEngine().input.KeyDown(key);
  Frame();
}

void Playtest::Tap(Vec2 pixel) {
  Down(pixel);
  Up();
}

// Controls may share a name, so the search goes on past an unusable one and remembers it just for
// the message.
ControlView Playtest::UsableControl(const std::string& name) {
  bool shown = false;
  for (const ControlView& view : Controls()) {
    if (view.name == name && view.usable) return view;
    shown = shown || view.name == name;
  }
  throw Refused(shown ? name + " is unusable or covered" : "no control named " + name + " shows");
}

void Playtest::Click(const std::string& name) { Tap(UsableControl(name).at); }

void Playtest::Set(const std::string& name, float value) {
  const ControlView view = UsableControl(name);
  if (const auto slider = view.control->Object().Get<Slider>()) return Tap(ToPixels(slider->PointOf(value)));

  const auto dropdown = view.control->Object().Get<Dropdown>();
  if (!dropdown) throw Refused(name + " is neither a slider nor a dropdown");
  if (value < 0 || value >= static_cast<float>(dropdown->options.size()) || value != std::floor(value)) {
    throw Refused(name + " has no such option");
  }
  // This tap opens the list and runs two frames, after which option 2 of "size" is clicked as a
  // control named "size:2".
  Tap(view.at);
  Click(fmt::format("{}:{}", name, static_cast<int>(value)));
}

void Playtest::Away() {
  GetEngine().SetFocused(false);
  game.engine.SetPaused(true);
}

void Playtest::Return() {
  GetEngine().SetPaused(false);
  game.engine.SetFocused(true);
  Frame();
}

void Playtest::Fail(const std::string& what, bool on) {
  ClientFaults& faults = game.faults;
  const std::map<std::string, bool*> switches{
      {"sign-in", &faults.signIn},       {"cloud-open", &faults.cloudOpen},
      {"cloud-read", &faults.cloudRead}, {"cloud-commit", &faults.cloudCommit},
      {"ad-load", &faults.adLoad},       {"ad-show", &faults.adShow},
      {"analytics", &faults.analytics},  {"file-write", &game.engine.files.failWrites},
  };
  if (!switches.contains(what)) throw Refused("nothing named " + what + " can fail");
  *switches.at(what) = on;
}

void Playtest::Shot(const std::filesystem::path& file) {
  GetEngine().Draw();
  Files(file.parent_path()).Write(file, rasterizer.EncodePng(game.engine.renderer.Canvas()));
}

void Playtest::Quit() {
  // The flag limits Shutdown to one call. A game that has not started yet is started here first.
  if (!std::exchange(hasQuit, true)) GetEngine().Shutdown();
}

std::vector<ControlView> Playtest::Controls() {
  const GameObject& root = GetEngine().world.Root();
  std::vector<ControlView> views;
  for (Control* control : root.AllShown<Control>()) {
    const Vec2 centre = control->Position();
    // The hit test at the centre must find this very control, so one covered there is unusable
    // even if its edges show. Nothing is usable while the engine is paused.
    const bool usable =
        !game.engine.IsPaused() && control->interactable && ControlAt(root, centre) == control;
    views.push_back({control->Object().name, ToPixels(centre), usable, control});
  }
  return views;
}

bool Playtest::CanClick(const std::string& name) {
  return std::ranges::any_of(Controls(),
                             [&](const ControlView& view) { return view.name == name && view.usable; });
}

std::vector<std::string> Playtest::Texts() {
  std::vector<std::string> texts;
  for (const Label* label : GetEngine().world.Root().AllShown<Label>()) {
    if (!label->text.empty()) texts.push_back(label->text);
  }
  return texts;
}

std::vector<TileView> Playtest::Tiles() {
  std::vector<TileView> tiles;
  const auto board = GetEngine().world.Find<Board>();
  if (!board || !board->ActiveSelf()) return tiles;
  for (const auto& tile : board->Object().Children()) {
    // A position is a cell times scaleBoard: at a scale of 0.5, x = 1.5 is column 3. Rounding
    // absorbs small offsets.
    const glm::ivec2 cell = glm::round(Vec2(tile->Position()) / board->scaleBoard);
    tiles.push_back(
        {cell.x, cell.y, DigitOf(tile.get()), ToPixels(tile->Position()), tile->scale.x > board->scaleBoard});
  }
  std::ranges::sort(tiles, {}, [](const TileView& tile) { return std::pair(tile.column, tile.row); });
  return tiles;
}

}  // namespace vuzevoz
