/*
 * Queues pointer and key events as they arrive and lets BeginFrame hand them out, so what the
 * accessors report stays fixed until the next frame begins. A press and release that arrive
 * together are thus seen in two successive frames.
 */
#include "platform/input/Input.h"

#include <utility>

namespace vuzevoz {

void Input::PointerDown(Vec2 at, Source source) {
  if (!Drives(source)) return;
  owner = source;
  events.push_back({Action::Down, lastQueued = at});
}

void Input::PointerMove(Vec2 at, Source source) {
  if (owner && Drives(source) && at != lastQueued) events.push_back({Action::Move, lastQueued = at});
}

void Input::PointerUp(Vec2 at, Source source) {
  if (!owner || !Drives(source)) return;
  // Queued while the pointer still has an owner, since a move without one is ignored.
  PointerMove(at, source);
  owner.reset();
  events.push_back({Action::Up, at});
}

void Input::Reset() {
  events.clear();
  keys.clear();
  owner.reset();
  key = KeyCode::None;
  pressed = held = released = false;
}

void Input::BeginFrame() {
  key = KeyCode::None;
  if (!keys.empty()) {
    key = keys.front();
    keys.pop_front();
  }

  // A frame takes either a run of moves or a single press or release.
  pressed = released = false;
  // Read before the path is cleared, because Pointer() takes its last entry. The path is therefore
  // never left empty.
  const Vec2 before = Pointer();
  path.clear();
  for (; !events.empty() && events.front().action == Action::Move; events.pop_front()) {
    path.push_back(events.front().at);
  }
  if (!path.empty()) return;
  if (events.empty()) return path.push_back(before);

  pressed = held = events.front().action == Action::Down;
  released = !pressed;
  path.push_back(events.front().at);
  events.pop_front();
}

bool Input::TakeKey(KeyCode wanted) {
  if (!KeyPressed(wanted)) return false;
  key = KeyCode::None;
  return true;
}

}  // namespace vuzevoz
