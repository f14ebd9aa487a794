/*
 * Holds the state of the controls and tells listeners when it changes. Each Set stores the new
 * value before it calls out, so a listener that reads the control sees the new one. LateUpdate
 * then brings the pictures of a slider or dropdown into line with its value.
 */
#include "platform/ui/Controls.h"

#include "platform/core/World.h"

namespace vuzevoz {

void Control::Adjust(DrawState& state) const {
  if (!interactable) {
    state.tint = state.tint * Color{0.55F, 0.53F, 0.62F};
  } else if (sunk) {
    state.tint = state.tint * Color{0.85F, 0.85F, 0.88F};
    state.transform = state.transform * Affine::Move({0, -0.07F});
  }
}

void Toggle::Set(bool on, Notice notice) {
  if (std::exchange(isOn, on) == on) return;
  if (mark) mark->SetActive(on);
  // Only switching on reaches the group, so the calls made here go no further. The others are off
  // before this one's listener hears of it.
  for (const auto& other : group) {
    if (on && other.Get() != this) other->Set(false, notice);
  }
  if (notice == Notice::Send && onValueChanged) onValueChanged(on);
}

void Slider::Set(float wanted, Notice notice) {
  wanted = std::clamp(wanted, minValue, maxValue);
  if (std::exchange(value, wanted) == wanted) return;
  if (notice == Notice::Send && onValueChanged) onValueChanged(wanted);
}

Vec2 Slider::PointOf(float wanted) const {
  // The knob is taken to be as wide as the slider is high, and stays within it.
  const Box bounds = Object().Bounds();
  const float share = std::clamp((wanted - minValue) / (maxValue - minValue), 0.0F, 1.0F);
  // For 0 to 10 on a slider 5 by 1, the value 10 lies 0.5 * (5 - 1) = 2 right of the centre.
  return bounds.centre + Vec2((share - 0.5F) * (bounds.size.x - bounds.size.y), 0);
}

void Slider::Drag(Vec2 point) {
  const float left = PointOf(minValue).x;
  // The reverse of PointOf. A pointer beyond the ends gives a share outside 0 to 1, which Set
  // clamps after the rounding.
  const float share = (point.x - left) / (PointOf(maxValue).x - left);
  // Adding zero turns the -0 of a rounded small negative into 0.
  Set(std::nearbyint(std::lerp(minValue, maxValue, share)) + 0.0F);
}

void Slider::LateUpdate() {
  const float x = PointOf(value).x - Position().x;
  if (knob) knob->SetLocalPosition({x, 0});
  if (fill) fill->SetFillAmount(0.5F + x / fill->Object().size.x);
}

void Dropdown::Set(int index, Notice notice) {
  index = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  if (std::exchange(value, index) == index) return;
  if (notice == Notice::Send && onValueChanged) onValueChanged();
}

void Dropdown::Pick(int index) {
  // Comes first, so that a listener called by Set runs after the list was told to go.
  OnDisable();
  Set(index);
}

void Dropdown::Click() {
  if (!list) list = &GetWorld().Instantiate({Object().name + " list", Position(), buildList});
}

void Dropdown::OnDisable() {
  if (list) list->Destroy();
}

void Dropdown::LateUpdate() {
  const auto index = static_cast<std::size_t>(value);
  if (caption && index < options.size()) caption->text = options[index];
}

}  // namespace vuzevoz
