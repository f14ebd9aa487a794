#include "platform/Engine.h"

namespace vuzevoz {
namespace {

Engine* running = nullptr;

Files UsableFolder(const std::filesystem::path& folder) {
  Files files(folder);
  files.Prepare();
  return files;
}

}  // namespace

Engine& Platform() {
  if (running == nullptr) throw std::logic_error("No engine is running");
  return *running;
}

Engine::Engine(const Setup& setup)
    : files(UsableFolder(setup.dataFolder)),
      preferences(files),
      resources(setup.assetFolder),
      rasterizer(setup.rasterizer),
      calendar(setup.calendar),
      seeds(~setup.seed),
      world(setup.seed) {
  if (running != nullptr) throw std::logic_error("Another engine is running");
  running = this;
  mixer.output = setup.sound;
}

Engine::~Engine() {
  world.Clear();
  running = nullptr;
}

void Engine::Frame(Seconds realTime) {
  if (mixer.output != nullptr) mixer.output->Advance(realTime.count());
  mailbox.Deliver();
  if (paused) return;

  Clock& clock = world.clock;
  ++clock.frame;
  clock.realDeltaTime = realTime.count();
  clock.realTime += clock.realDeltaTime;
  clock.deltaTime = 0;
  input.BeginFrame();
  DeliverFocus();
  Settle();

  cover ? StepCover() : StepGame();

  Settle();
  world.Broadcast(&Component::LateUpdate);
  if (screenshot) WriteScreenshot();
}

void Engine::StepGame() {
  Clock& clock = world.clock;
  clock.deltaTime = std::min(clock.realDeltaTime, Clock::longestFrame) * clock.timeScale;
  clock.time += clock.deltaTime;

  StepPhysics();
  RouteInput();
  // An ad that a click has just opened takes the rest of the frame too.
  if (cover) return;
  world.Broadcast(&Component::Update);
  world.RunDelayedCalls();
  world.scheduler.ResumeAfterFrame();
}

void Engine::StepPhysics() {
  Clock& clock = world.clock;
  clock.sincePhysicsStep += clock.deltaTime;
  while (clock.sincePhysicsStep >= Clock::fixedDeltaTime && clock.timeScale > 0 && !world.ScreenIsLeaving()) {
    clock.sincePhysicsStep -= Clock::fixedDeltaTime;
    ++clock.physicsStep;
    physics.ReportContacts();
    world.scheduler.ResumeAfterPhysicsStep();
  }
}

void Engine::StepCover() {
  RouteInput();
  world.Broadcast([this](Component& component) {
    if (cover && component.Object().IsWithin(*cover)) component.Update();
  });
}

void Engine::RouteInput() {
  Guarded([this] { router.Route(world.Root(), input, camera.ScreenToWorld(input.Pointer())); });
}

// A first-frame step may ask for another screen, and no picture may show one that has not started.
void Engine::Settle() {
  do {
    world.LoadRequestedScreen();
    world.RunFirstFrameSteps();
    world.FreeDestroyed();
  } while (world.ScreenIsLeaving());
}

void Engine::Draw() {
  const auto changed = renderer.Render(world.Root(), camera);
  changes.insert(changes.end(), changed.begin(), changed.end());
  // Without a window nobody takes them.
  constexpr std::size_t mostChanges = 1024;
  if (changes.size() > mostChanges) changes = {renderer.Canvas().Area()};
}

void Engine::WriteScreenshot() {
  const std::string path = files.Path(*std::exchange(screenshot, {}));
  try {
    Draw();
    files.Write(path, rasterizer.EncodePng(renderer.Canvas()));
  } catch (const std::exception& error) {
    Log::Error("The screenshot was not saved: {}", error.what());
  }
}

void Engine::SetFocused(bool focused) { windowFocused = focused; }

void Engine::DeliverFocus() {
  const bool focused = windowFocused && !cover;
  if (std::exchange(gameFocused, focused) == focused) return;
  // A press that lands on a cover is the cover's, and is kept.
  if (!windowFocused) input.Reset();
  world.Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool isPaused) {
  if (paused == isPaused) return;
  // No frame may follow, and what the last one reported must not be lost.
  if (isPaused) mailbox.Deliver();
  paused = isPaused;
  input.Reset();
  if (mixer.output != nullptr) mixer.output->SetPaused(paused);
  DeliverFocus();
  world.Broadcast([this](Component& component) { component.OnApplicationPause(paused); });
  if (!paused) return;
  preferences.Save(true);

  // The last picture shows what the player will come back to.
  world.clock.deltaTime = 0;
  Settle();
  world.Broadcast(&Component::LateUpdate);
}

void Engine::Shutdown() {
  // A reward that has been earned belongs in the last save.
  mailbox.Deliver();
  world.Broadcast(&Component::OnApplicationQuit);
  constexpr int mostRounds = 16;
  for (int round = 0; round < mostRounds && !mailbox.Empty(); ++round) mailbox.Deliver();
  if (gameServices) gameServices->Shutdown();
  preferences.Save(true);
}

}  // namespace vuzevoz
