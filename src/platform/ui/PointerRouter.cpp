/*
 * Finds the topmost widget under the pointer and carries one press from start to end. A press
 * picks the control, holding sends it drags, and whatever ends the hold lets it go, with a click
 * only if ControlAt still finds it.
 */
#include "platform/ui/PointerRouter.h"

namespace vuzevoz {
namespace {

SortingLayer LayerOf(const GameObject* object) {
  for (; object != nullptr; object = object->Parent()) {
    if (const auto canvas = object->Get<Canvas>()) return canvas->layer;
  }
  return SortingLayer::Default;
}

}  // namespace

Handle<Control> ControlAt(const GameObject& root, Vec2 point) {
  Widget* top = nullptr;
  for (Widget* widget : root.AllShown<Widget>()) {
    if (!widget->TakesPointer() || !widget->Object().Bounds().Contains(point)) continue;
    // On equal layers the widget visited later wins.
    if (top == nullptr || LayerOf(&widget->Object()) >= LayerOf(&top->Object())) top = widget;
  }
  // A blocking picture on top is no control, so the cast gives null and what lies beneath gets
  // nothing.
  return dynamic_cast<Control*>(top);
}

void PointerRouter::Route(const GameObject& root, const Input& input, Vec2 worldPoint) {
  if (input.Pressed()) {
    if (pressed) pressed->LetGo();
    pressed = ControlAt(root, worldPoint);
  }
  if (!pressed) return;

  const bool usable = pressed->interactable && pressed->Object().ActiveInHierarchy();
  if (usable && input.Held()) return pressed->Drag(worldPoint);

  const Handle<Control> control = std::exchange(pressed, {});
  control->LetGo();
  if (usable && input.Released() && ControlAt(root, worldPoint) == control) control->Click();
}

}  // namespace vuzevoz
