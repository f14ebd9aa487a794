// The real game without a window and on a virtual clock. It is reached only as a player reaches it: by
// pointer, keys, notices and files. Destroying it is a kill: no notice, no save.
#pragma once

#include "app/Game.h"
#include "platform/sdl/SdlRasterizer.h"

namespace vuzevoz {

// What a player could not have done, such as clicking a control that is covered.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Positions are in pixels from the top left.
struct ControlView {
  std::string name;
  Vec2 at;
  bool usable;
  Handle<Control> control;
};

struct TileView {
  int column, row, digit;
  Vec2 at;
  bool selected;
};

class Playtest {
 public:
  struct Options {
    std::filesystem::path dataFolder{};
    std::filesystem::path servicesFolder{};
    std::uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    double fps = 60;
    // A WAV file to record the mix into.
    std::filesystem::path recording{};
  };

  // The game starts up at the first action other than Fail.
  explicit Playtest(const Options& options);
  Playtest(const Playtest&) = delete;
  ~Playtest();

  // Everything logged since the caller last emptied it.
  std::vector<LogLine> log;

  void Frame();
  // At least one frame.
  void Wait(double seconds);
  // One frame each.
  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up();
  void Key(KeyCode key);

  void Click(const std::string& name);
  // Moves a slider to a value, or picks a dropdown's option by index.
  void Set(const std::string& name, float value);
  void Away();
  void Return();
  // "sign-in", "cloud-open", "cloud-read", "cloud-commit", "ad-load", "ad-show", "analytics" or "file-write".
  void Fail(const std::string& what, bool on);
  void Shot(const std::filesystem::path& file);
  void Quit();
  [[nodiscard]] bool HasQuit() const { return hasQuit; }

  [[nodiscard]] Engine& GetEngine();
  [[nodiscard]] std::string Screen() { return GetEngine().world.ActiveScreen(); }
  [[nodiscard]] std::vector<ControlView> Controls();
  [[nodiscard]] bool CanClick(const std::string& name);
  [[nodiscard]] std::vector<std::string> Texts();
  [[nodiscard]] std::vector<TileView> Tiles();
  [[nodiscard]] bool BannerShows() const { return game.BannerShows(); }
  [[nodiscard]] Vec2 ToPixels(Vec2 worldPoint) { return GetEngine().camera.WorldToScreen()(worldPoint); }

 private:
  // Holds the log from before the game exists until after it has gone.
  struct LogCapture {
    explicit LogCapture(std::vector<LogLine>& lines);
    ~LogCapture() { Log::SetSink(std::move(previous)); }
    Log::Sink previous;
  };

  ControlView UsableControl(const std::string& name);
  void Tap(Vec2 pixel);

  LogCapture capture{log};
  Seconds frameTime;
  Seconds elapsed{};
  SdlRasterizer rasterizer;
  std::unique_ptr<SoundOutput> recorder;
  Game game;
  Vec2 pointer{};
  bool started = false;
  bool hasQuit = false;
};

}  // namespace vuzevoz
