// The one door from the game to the platform, and the order of a frame. Time, randomness and devices are
// handed in, so the same engine runs in a window and, exactly repeatably, without one.
#pragma once

#include <ctime>

#include "platform/animation/Art.h"
#include "platform/clients/AdNetwork.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/GameServices.h"
#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/World.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Physics.h"
#include "platform/sound/AudioSource.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/PointerRouter.h"

namespace vuzevoz {

class Engine {
 public:
  struct Setup {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::uint64_t seed;
    std::function<std::time_t()> calendar;
    // Both must outlive the engine. Without `sound` the game is silent.
    Rasterizer& rasterizer;
    SoundOutput* sound = nullptr;
  };

  // Only one engine can exist at a time. Throws if the data folder can't be used.
  explicit Engine(const Setup& setup);
  Engine(const Engine&) = delete;
  ~Engine();

  Files files;
  Preferences preferences;
  Resources resources;
  Art art{resources};
  Input input;
  Camera camera;
  Physics physics;
  AudioMixer mixer;
  Rasterizer& rasterizer;
  Renderer renderer{rasterizer};
  Mailbox mailbox;
  std::function<std::time_t()> calendar;
  // For generators other than the world's.
  Random seeds;

  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<AdNetwork> adNetwork;
  std::unique_ptr<Analytics> analytics;

  World world;

  // Takes place at the end of the frame.
  void Quit() { quitRequested = true; }
  // Writes the picture at the end of this frame into the data folder, as a PNG.
  void CaptureScreenshot(const std::string& name) { screenshot = name; }
  // Until `screen` is destroyed the game loses the focus, and only that object gets frames.
  void Cover(GameObject& screen) { cover = &screen; }

  // What follows is for whoever drives the engine.

  void Frame(Seconds realTime);
  void Draw();
  // The parts of the renderer's canvas that have changed since this was last called.
  [[nodiscard]] std::vector<PixelRect> TakeChanges() { return std::exchange(changes, {}); }

  void SetFocused(bool focused);
  // A paused application gets no frames, so these notices are delivered at once.
  void SetPaused(bool isPaused);
  [[nodiscard]] bool IsPaused() const { return paused; }

  [[nodiscard]] bool QuitRequested() const { return quitRequested; }
  // Gives the quit notice and completes what it starts.
  void Shutdown();

 private:
  void DeliverFocus();
  void StepPhysics();
  void StepGame();
  void StepCover();
  void Settle();
  void RouteInput();
  void WriteScreenshot();

  PointerRouter router;
  Handle<GameObject> cover;
  std::optional<std::string> screenshot;
  std::vector<PixelRect> changes;
  bool windowFocused = true;
  bool gameFocused = true;
  bool paused = false;
  bool quitRequested = false;
};

// The running engine. Throws if there is none.
Engine& Platform();

}  // namespace vuzevoz
