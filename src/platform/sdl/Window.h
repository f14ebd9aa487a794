// The desktop window: it feeds the engine with events and real time, and shows what changed on its canvas.
#pragma once

#include "platform/Engine.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace vuzevoz {

// With a trailing separator.
std::string ExecutableFolder();
std::string UserDataFolder(const std::string& application);

class Window {
 public:
  // Without a size, the window is a portrait one that fits the desktop. Throws if there is no display.
  Window(const std::string& title, std::optional<glm::ivec2> size, bool fullscreen);
  Window(const Window&) = delete;
  ~Window();

  [[nodiscard]] glm::ivec2 Size() const;
  void SetIcon(Bitmap icon);

  // Draws, and shows what changed. False if nothing did.
  bool Present(Engine& engine);
  // One frame: takes the events, lets `elapsed` pass and presents. False if the picture stood still.
  bool Step(Engine& engine, Seconds elapsed);
  // Runs frames until the game quits, the window is closed, or SIGINT, SIGTERM or SIGHUP arrives.
  void Run(Engine& engine, const std::function<void()>& beforeFrame);

 private:
  [[nodiscard]] SDL_Surface& Surface() const;
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindowEvent(const SDL_Event& event, Engine& engine);
  [[nodiscard]] Seconds RefreshInterval() const;

  SDL_Window* window = nullptr;
  bool exposed = true;
};

}  // namespace vuzevoz
