// Hands the pointer to the controls. A click is a release over the same usable, uncovered control that took
// the press.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Controls.h"

namespace vuzevoz {

// The control on top at a world point, unless something else covers it.
Handle<Control> ControlAt(const GameObject& root, Vec2 point);

class PointerRouter {
 public:
  void Route(const GameObject& root, const Input& input, Vec2 worldPoint);

 private:
  Handle<Control> pressed;
};

}  // namespace vuzevoz
