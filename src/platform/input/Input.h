// One pointer and two keys. Events are queued as they come and handed to the game frame by frame, so that
// however fast the player is, no press, turn of a drag or release is lost.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace vuzevoz {

enum class KeyCode { None, Escape, F12 };

class Input {
 public:
  // The mouse, or one finger.
  using Source = std::int64_t;
  static constexpr Source mouse = -1;

  // While this is off, a second finger is ignored. While it is on, every finger drives the one pointer.
  bool multiTouchEnabled = true;

  // Positions are in window pixels from the top left.
  void PointerDown(Vec2 at, Source source = mouse);
  void PointerMove(Vec2 at, Source source = mouse);
  void PointerUp(Vec2 at, Source source = mouse);
  void KeyDown(KeyCode pressedKey) { keys.push_back(pressedKey); }
  // Lets go of the pointer without a release, as when the application loses the focus.
  void Reset();

  void BeginFrame();
  [[nodiscard]] bool HasQueuedEvents() const { return !events.empty() || !keys.empty(); }

  [[nodiscard]] bool Pressed() const { return pressed; }
  [[nodiscard]] bool Held() const { return held; }
  [[nodiscard]] bool Released() const { return released; }
  [[nodiscard]] Vec2 Pointer() const { return path.back(); }
  // Where the pointer has been in this frame. It ends at Pointer().
  [[nodiscard]] const std::vector<Vec2>& Path() const { return path; }

  [[nodiscard]] bool KeyPressed(KeyCode wanted) const { return wanted != KeyCode::None && key == wanted; }
  // As KeyPressed, but no later listener hears the press.
  bool TakeKey(KeyCode wanted);

 private:
  enum class Action { Down, Move, Up };
  struct Event {
    Action action;
    Vec2 at;
  };

  [[nodiscard]] bool Drives(Source source) const { return !owner || *owner == source || multiTouchEnabled; }

  std::deque<Event> events;
  std::deque<KeyCode> keys;
  std::optional<Source> owner;
  Vec2 lastQueued{};
  std::vector<Vec2> path{Vec2{}};
  KeyCode key = KeyCode::None;
  bool pressed = false;
  bool held = false;
  bool released = false;
};

}  // namespace vuzevoz
