/*
 * Keeps the scene tree: ownership runs down through the child lists, while positions, scales and
 * the active state are worked out by walking up the parents. A change of parent or of the active
 * flag goes to World::Refresh, which calls the steps that the components below are then owed.
 * Destruction goes to the world too, which detaches the object and marks it doomed.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace vuzevoz {

GameObject::GameObject(World& owner, GameObject* parentObject, std::string objectName)
    : name(std::move(objectName)), world(owner), parent(parentObject) {}

GameObject& GameObject::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
  auto& child = *children.emplace_back(std::make_unique<GameObject>(world, this, std::move(childName)));
  child.SetLocalPosition(at);
  child.size = childSize;
  return child;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->host = this;
  // A plain pointer for the world's own loops; FreeDestroyed drops it before the component is
  // freed.
  world.components.push_back(component.get());
  return *components.emplace_back(std::move(component));
}

// Needs a parent, and leaves `parent` set, so that SetSiblingIndex can still reach the old
// siblings. The caller must keep the result, or the object is freed.
std::unique_ptr<GameObject> GameObject::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<GameObject>::get);
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void GameObject::VisitShown(const std::function<void(Component&)>& visit) const {
  if (!active) return;
  for (const auto& component : components) visit(*component);
  for (const auto& child : children) child->VisitShown(visit);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& newParent) {
  if (doomed) return;
  if (newParent.doomed) return Destroy();
  // Read before the move, since it depends on the old parent's position and scale.
  const Vec3 position = Position();
  newParent.children.push_back(Detach());
  parent = &newParent;
  SetPosition(position);
  world.Refresh(*this);
}

void GameObject::SetSiblingIndex(int index) {
  if (doomed) return;
  auto self = Detach();
  auto& siblings = parent->children;
  // The object is already out of the list, so the index counts only the others: with three left, 7
  // becomes 3, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

bool GameObject::ActiveInHierarchy() const {
  return active && !doomed && (parent == nullptr || parent->ActiveInHierarchy());
}

void GameObject::SetActive(bool on) {
  if (std::exchange(active, on) != on) world.Refresh(*this);
}

Vec3 GameObject::Position() const {
  if (parent == nullptr) return localPosition;
  // A parent at x = 10 with world scale 2 puts a local x of 3 at 16. Depth is added unscaled.
  return parent->Position() + Vec3(parent->WorldScale(), 1) * localPosition;
}

Vec2 GameObject::WorldScale() const { return parent != nullptr ? parent->WorldScale() * scale : scale; }

void GameObject::SetPosition(Vec3 position) {
  // The inverse of Position. Setting `steppedFrom` as well makes the picture jump there instead of
  // gliding.
  steppedFrom = localPosition = (position - parent->Position()) / Vec3(parent->WorldScale(), 1);
}

void GameObject::SetLocalPosition(Vec2 position) {
  steppedFrom = localPosition = {position, localPosition.z};
}

void GameObject::StepTo(Vec3 position) {
  // Kept aside because SetPosition overwrites `steppedFrom`.
  const Vec3 from = localPosition;
  SetPosition(position);
  steppedFrom = from;
  steppedAt = world.clock.physicsStep;
}

Vec2 GameObject::DrawnLocalPosition() const {
  if (steppedAt != world.clock.physicsStep || steppedFrom == localPosition) return localPosition;
  // At 0.005 s after a step of 0.02 s the share is 0.25, a quarter of the way. Without a StepTo in
  // the latest step, the exact position is used.
  const float share = static_cast<float>(world.clock.sincePhysicsStep) / Clock::fixedDeltaTime;
  return glm::mix(steppedFrom, localPosition, std::clamp(share, 0.0F, 1.0F));
}

void GameObject::SendMessage(const std::string& message, int value) {
  for (const auto& component : components) {
    const Members members = component->Exposed();
    if (const auto found = members.messages.find(message); found != members.messages.end()) {
      return found->second(value);
    }
  }
  Log::Error("'{}' has no receiver for {}", name, message);
}

void GameObject::Destroy() { world.Destroy(*this); }

void GameObject::DestroyAfter(Seconds delay) {
  // The world skips the call if the object is destroyed sooner, so `this` is still valid when it
  // runs.
  world.CallAfter(delay, *this, [this] { Destroy(); });
}

}  // namespace vuzevoz
