#include "platform/sdl/Window.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace vuzevoz {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::string TakeString(char* text, const std::string& what) {
  if (text == nullptr) throw std::runtime_error("Can't find " + what + ": " + SDL_GetError());
  const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
  return text;
}

std::atomic<bool> hungUp = false;

// SDL sees to SIGINT and SIGTERM.
void QuitWithTheTerminal() {
  if (std::signal(SIGHUP, [](int) { hungUp = true; }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // Whatever read the log has gone with the terminal, and the last save is still to come.
  std::signal(SIGPIPE, SIG_IGN);
}

// Half of the time to open an X display goes to reading key sequences that only typed text needs. Wayland's
// reader complains of an empty file, so the one that stands in for them holds a blank line.
void SkipComposeTable() {
  const int table = memfd_create("compose", MFD_CLOEXEC);
  if (table >= 0 && write(table, "\n", 1) == 1)
    SDL_setenv("XCOMPOSEFILE", fmt::format("/proc/self/fd/{}", table).c_str(), 1);
}

// Emulated OpenGL is slow to start and costs more for each frame than all the drawing does. Only under X can
// SDL show a picture without it.
void AvoidEmulatedOpenGl() {
  const bool hasGpu = Files::Exists("/dev/dri/renderD128") || Files::Exists("/dev/nvidiactl");
  if (!hasGpu && std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SetHints() {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// With no display, SDL falls back on a driver that shows nothing.
bool HasDisplay() {
  // Wayland's library prints an error when it has nowhere to look for a display, but none for a dead path.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_setenv("WAYLAND_DISPLAY", "/dev/null", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

glm::ivec2 PortraitSize() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  constexpr int titleBar = 64;
  const int height = std::max(std::min(desktop.h - titleBar, desktop.w * 16 / 9), 320);
  return {height * 9 / 16, height};
}

KeyCode KeyOf(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyCode::Escape;
  return key == SDLK_F12 ? KeyCode::F12 : KeyCode::None;
}

}  // namespace

std::string ExecutableFolder() { return TakeString(SDL_GetBasePath(), "the game's folder"); }

std::string UserDataFolder(const std::string& application) {
  return TakeString(SDL_GetPrefPath(nullptr, application.c_str()), "a data folder");
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size, bool fullscreen) {
  QuitWithTheTerminal();
  SetHints();
  SkipComposeTable();
  if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on");
  AvoidEmulatedOpenGl();
  // The game takes no typed text, so no input method need be woken for it.
  SDL_StopTextInput();

  const glm::ivec2 pixels = size ? *size : PortraitSize();
  const Uint32 flags =
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                            flags);
  if (window == nullptr) throw std::runtime_error(std::string("Can't open a window: ") + SDL_GetError());
  // To present through a GPU, SDL replaces the window when its surface is first asked for.
  std::ignore = Surface();
  SDL_ShowWindow(window);
}

Window::~Window() {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

SDL_Surface& Window::Surface() const {
  SDL_ClearError();
  if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return *surface;
  const std::string_view why = SDL_GetError();
  throw std::runtime_error(fmt::format("Can't draw in the window with SDL's {} driver: {}",
                                       SDL_GetCurrentVideoDriver(), why.empty() ? "it needs OpenGL" : why));
}

void Window::SetIcon(Bitmap icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

Seconds Window::RefreshInterval() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return Seconds(1.0 / std::max(mode.refresh_rate, 60));
}

bool Window::Step(Engine& engine, Seconds elapsed) {
  const bool wasPaused = engine.IsPaused();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, engine);
  if (hungUp) engine.Quit();

  engine.camera.SetWindowSize(Size());
  engine.Frame(wasPaused ? 0s : elapsed);
  return !engine.QuitRequested() && !engine.IsPaused() && Present(engine);
}

void Window::Run(Engine& engine, const std::function<void()>& beforeFrame) {
  // A picture that has stood still for this long is looked at less often. Any event ends the wait at once.
  constexpr Seconds restAfter = 150ms;
  constexpr int restMilliseconds = 100;
  constexpr int minimisedMilliseconds = 250;

  auto lastFrame = SteadyClock::now();
  auto lastChange = lastFrame;
  while (!engine.QuitRequested()) {
    beforeFrame();
    const auto now = SteadyClock::now();
    const bool changed = Step(engine, now - std::exchange(lastFrame, now));
    if (engine.QuitRequested()) break;
    if (engine.IsPaused()) {
      SDL_WaitEventTimeout(nullptr, minimisedMilliseconds);
      continue;
    }

    if (changed || engine.input.Held() || engine.input.HasQueuedEvents()) lastChange = now;
    // A little short of the refresh, so that a display that is waited for sets the pace by itself.
    std::this_thread::sleep_until(now + RefreshInterval() * 0.98);
    if (now - lastChange > restAfter) SDL_WaitEventTimeout(nullptr, restMilliseconds);
  }
  engine.Shutdown();
}

bool Window::Present(Engine& engine) {
  engine.Draw();
  const Bitmap& canvas = engine.renderer.Canvas();
  auto changes = engine.TakeChanges();
  if (std::exchange(exposed, false)) changes = {canvas.Area()};
  if (changes.empty()) return false;

  const SDL_Surface& surface = Surface();
  std::vector<SDL_Rect> rects;
  for (const PixelRect& change : changes) {
    const PixelRect area = change & canvas.Area() & PixelRect{0, 0, surface.w, surface.h};
    if (area.Empty()) continue;
    auto* target = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{area.top} * surface.pitch +
                   std::ptrdiff_t{area.left} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, canvas.Row(area.top) + area.left,
                      canvas.width * 4, surface.format->format, target, surface.pitch);
    rects.push_back({area.left, area.top, area.Width(), area.Height()});
  }
  SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  return true;
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input;
  const auto finger = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Size()); };
  switch (event.type) {
    case SDL_QUIT: return engine.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event, engine);
    case SDL_APP_WILLENTERBACKGROUND: return engine.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return engine.SetPaused(false);
    case SDL_FINGERDOWN: return input.PointerDown(finger(), event.tfinger.fingerId);
    case SDL_FINGERMOTION: return input.PointerMove(finger(), event.tfinger.fingerId);
    case SDL_FINGERUP: return input.PointerUp(finger(), event.tfinger.fingerId);
    case SDL_MOUSEMOTION: return input.PointerMove(Vec2(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(Vec2(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(Vec2(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN:
      if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None && event.key.repeat == 0) {
        input.KeyDown(key);
      }
      return;
    default: return;
  }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: engine.SetPaused(false); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; return;
    default: return;
  }
}

}  // namespace vuzevoz
