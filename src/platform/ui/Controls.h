// The parts of the user interface that take the pointer. Change notices are synchronous, and fire only when
// a value really changes. Scenes supply the pictures.
#pragma once

#include "platform/ui/Widgets.h"

namespace vuzevoz {

enum class Notice { Send, Skip };

class Control : public Widget {
 public:
  bool interactable = true;

  [[nodiscard]] bool TakesPointer() const override { return true; }
  void Adjust(DrawState& state) const override;

  // The pointer, held since it pressed this control, is at a world point.
  virtual void Drag(Vec2 point) { sunk = Object().Bounds().Contains(point); }
  void LetGo() { sunk = false; }
  virtual void Click() {}

 private:
  bool sunk = false;
};

class Button final : public Control {
 public:
  explicit Button(std::function<void()> action) : onClick(std::move(action)) {}
  void Click() override { onClick(); }

 private:
  std::function<void()> onClick;
};

class Toggle final : public Control {
 public:
  std::function<void(bool)> onValueChanged;
  // Shown while the toggle is on.
  Handle<GameObject> mark;
  // Toggles of which only one is on. A click can't switch that one off.
  std::vector<Handle<Toggle>> group;

  [[nodiscard]] bool IsOn() const { return isOn; }
  void Set(bool on, Notice notice = Notice::Send);
  void Click() override { Set(!isOn || !group.empty()); }

 private:
  bool isOn = false;
};

// The pointer moves it in whole steps.
class Slider final : public Control {
 public:
  Slider(float lowest, float highest, float initial) : minValue(lowest), maxValue(highest), value(initial) {}

  const float minValue;
  const float maxValue;
  std::function<void(float)> onValueChanged;
  Handle<GameObject> knob;
  Handle<Image> fill;

  [[nodiscard]] float Value() const { return value; }
  void Set(float wanted, Notice notice = Notice::Send);
  // Where the knob stands for a value, in the world.
  [[nodiscard]] Vec2 PointOf(float wanted) const;

  void Drag(Vec2 point) override;
  void LateUpdate() override;

 private:
  float value;
};

class Dropdown final : public Control {
 public:
  std::vector<std::string> options;
  std::function<void()> onValueChanged;
  Handle<Label> caption;
  // Builds the open list in an object that lies on the dropdown. Its controls call Pick.
  std::function<void(GameObject&)> buildList;

  [[nodiscard]] int Value() const { return value; }
  void Set(int index, Notice notice = Notice::Send);
  // Closes the list and selects an option.
  void Pick(int index);

  void Click() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  int value = 0;
  Handle<GameObject> list;
};

}  // namespace vuzevoz
