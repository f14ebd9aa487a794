#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <random>

#include "BuildSettings.h"
#include "app/Game.h"
#include "platform/core/Heap.h"
#include "platform/sdl/SdlRasterizer.h"
#include "platform/sdl/Window.h"
#include "platform/sound/SoundDevice.h"
#include "platform/storage/FolderLock.h"

namespace vuzevoz {
namespace {

constexpr const char* title = "Vuzevoz";

struct Options {
  std::string dataFolder;
  std::string servicesFolder;
  std::string size;
  bool fullscreen = false;
  bool verbose = false;
};

// The game's own line to the standard error, which stays open while the sound drivers are hushed.
const int console = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);

void LogToConsole(bool verbose) {
  Log::SetSink([verbose](LogLevel level, const std::string& text) {
    // The game logs routine events as warnings too, which a player has no use for.
    if (level < LogLevel::Error && !verbose) return;
    constexpr std::array names{"info", "warning", "error", "exception"};
    dprintf(console, "%s: %s\n", names.at(static_cast<std::size_t>(level)), text.c_str());
  });
}

// Each driver that finds no device complains at length.
std::unique_ptr<SoundOutput> OpenSoundQuietly() {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (console >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  auto sound = OpenSoundDevice();
  dup2(console, STDERR_FILENO);
  if (!sound) dprintf(console, "warning: There is no sound device, so the game is silent\n");
  return sound;
}

void AttachSound(Engine& engine, SoundOutput& sound) {
  engine.mixer.output = &sound;
  sound.SetPaused(engine.IsPaused());
  for (AudioSource* source : engine.world.Root().AllShown<AudioSource>()) {
    if (source->IsPlaying()) source->Play();
  }
}

void Play(const Options& options) {
  PrepareHeap();
  LogToConsole(options.verbose);
  const auto size = options.size.empty() ? std::nullopt : std::optional(ParseWindowSize(options.size));
  const std::filesystem::path assets = FindAssets();
  const std::string dataFolder = options.dataFolder.empty() ? UserDataFolder(title) : options.dataFolder;
  Files(dataFolder).Prepare();
  const FolderLock lock(dataFolder);

  Window window(title, size, options.fullscreen);
  SoundDevice sound(OpenSoundQuietly);
  // Xlib calls exit when it loses the display, and that mustn't wait for the sound device either.
  std::atexit([] { std::_Exit(1); });
  SdlRasterizer rasterizer(FontPath(assets));

  const auto calendar = [] { return std::time(nullptr); };
  Game game({dataFolder, assets, std::random_device{}(), calendar, rasterizer}, options.servicesFolder,
            window.Size());
  game.engine.Frame(0s);
  window.Present(game.engine);

  window.SetIcon(rasterizer.Rasterize(*game.engine.art.LoadPicture("ui/icon"), 48));
  window.Run(game.engine, [&] {
    if (game.engine.mixer.output == nullptr && sound.IsOpen()) AttachSound(game.engine, sound);
  });
}

}  // namespace
}  // namespace vuzevoz

int main(int argc, char** argv) {
  vuzevoz::Options options;
  CLI::App app("Vuzevoz: drag chains of rising digits to beat nine old gadgets.", "vuzevoz");
  try {
    app.add_option("--data-dir", options.dataFolder, "Where saves, settings and screenshots are kept")
        ->type_name("DIR");
    app.add_option("--services-dir", options.servicesFolder,
                   "Where leaderboards, achievements and the cloud save are kept")
        ->type_name("DIR");
    app.add_option("--size", options.size, "The window's size in pixels")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--verbose", options.verbose, "Print the whole log");
    app.set_version_flag("--version", std::string("vuzevoz ") + vuzevoz::BuildSettings::version);
    app.parse(argc, argv);
    vuzevoz::Play(options);
    // The exit handlers of the sound library would wait for a device that hangs.
    std::_Exit(0);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    dprintf(vuzevoz::console, "vuzevoz: %s\n", error.what());
    std::_Exit(1);
  }
}
