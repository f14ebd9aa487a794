/*
 * Drives objects and components from building through waking and first-frame steps to destruction.
 * Recipes run with `building` set, which holds Refresh of whole objects back until the tree is
 * complete; Refresh then compares each component's flags with its object's state and calls the
 * steps that are owed. Destroy detaches and expires a subtree at once, but its memory waits in
 * `destroyed` for FreeDestroyed.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vuzevoz {

void World::LoadScreen(const std::string& name) {
  if (!screens.contains(name)) throw std::invalid_argument("There is no screen named " + name);
  // Only noted, since the caller may belong to the screen that the load destroys. A later request
  // replaces this one.
  requestedScreen = name;
}

void World::LoadRequestedScreen() {
  if (!requestedScreen) return;
  DestroyRoots(false);
  activeScreen = *std::exchange(requestedScreen, {});

  ScreenOrder order;
  Build([&] { order = screens.at(activeScreen)(root); });
  // The components that the screen lists wake first, in its order; the pass after this takes the
  // rest.
  for (Component* component : order.creation) Refresh(*component);
  for (std::size_t i = 0; i < components.size(); ++i) Refresh(*components[i]);
  // Goes in front of what Refresh has queued. A component that is then queued twice is skipped the
  // second time, because `started` is set.
  awaitingStart.insert(awaitingStart.begin(), order.firstFrame.begin(), order.firstFrame.end());
}

GameObject& World::Instantiate(const Template& original, Vec3 position) {
  GameObject& copy = root.AddChild(original.name);
  copy.SetPosition(position);
  try {
    Build([&] { original.build(copy); });
  } catch (...) {
    // Takes the half-built copy out of the tree again.
    copy.Destroy();
    throw;
  }
  Refresh(copy);
  return copy;
}

void World::Build(const std::function<void()>& recipe) {
  // The old value is put back afterwards, so a build inside another doesn't let the outer one wake
  // early.
  const bool wasBuilding = std::exchange(building, true);
  try {
    recipe();
  } catch (...) {
    building = wasBuilding;
    throw;
  }
  building = wasBuilding;
}

std::vector<GameObject*> World::Subtree(GameObject& top) {
  std::vector<GameObject*> all{&top};
  // The list grows while it is walked, which puts parents before their children.
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const auto& child : all[i]->children) all.push_back(child.get());
  }
  return all;
}

void World::Refresh(GameObject& object) {
  if (building) return;
  for (GameObject* member : Subtree(object)) {
    for (std::size_t i = 0; i < member->components.size(); ++i) Refresh(*member->components[i]);
  }
}

void World::Refresh(Component& component) {
  const GameObject& object = component.Object();
  // The flag is set before the call, so Awake runs only once, even if it throws or leads back
  // here.
  if (object.ActiveInHierarchy() && !std::exchange(component.awake, true))
    Guarded([&] { component.Awake(); });

  // Asked again, since the creation step may have switched its own object off.
  const bool on = object.ActiveInHierarchy();
  // Ends the component's routines, which hold the lease only weakly.
  if (!on) component.routineLease.reset();
  if (std::exchange(component.switchedOn, on) == on) return;
  if (on && !component.started) awaitingStart.emplace_back(&component);
  Guarded([&] { on ? component.OnEnable() : component.OnDisable(); });
}

void World::RunFirstFrameSteps() {
  while (!awaitingStart.empty()) {
    // What a Start queues lands in the emptied list, and the outer loop runs it in this same call.
    for (const auto& component : std::exchange(awaitingStart, {})) {
      // `started` is set last, so a component that is off keeps it unset and is queued again when
      // it comes on.
      if (!component || !component->switchedOn || std::exchange(component->started, true)) continue;
      Guarded([&] { component->Start(); });
    }
  }
}

void World::Broadcast(const std::function<void(Component&)>& step) {
  // By index, since a step may add components.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.switchedOn && component.started) Guarded([&] { step(component); });
  }
}

Handle<Component> World::FindByTypeName(const std::string& typeName) const {
  // Destroyed components stay listed until FreeDestroyed, hence the test of Alive.
  for (Component* component : components) {
    if (component->Alive() && component->Exposed().typeName == typeName) return component;
  }
  return {};
}

std::vector<GameObject*> World::FindWithTag(const std::string& tag) {
  auto all = Subtree(root);
  std::erase_if(all, [&](const GameObject* object) { return object->tag != tag; });
  return all;
}

void World::CallAfter(Seconds delay, GameObject& owner, std::function<void()> action) {
  delayedCalls.push_back({clock.time + delay.count(), &owner, std::move(action)});
}

void World::RunDelayedCalls() {
  for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
    if (clock.time < delayedCalls[i].due) continue;
    // Moved out before it runs, since the action may add calls and so relocate the list. The
    // emptied slot has no owner, so the last line removes it, along with calls whose object is
    // gone.
    const DelayedCall call = std::exchange(delayedCalls[i], {});
    if (call.owner) Guarded(call.action);
  }
  std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner; });
}

void World::Destroy(GameObject& object) {
  if (object.doomed) return;
  const auto members = Subtree(object);
  // The whole subtree is marked before any handler runs, so a handler already sees every member as
  // inactive.
  for (GameObject* member : members) member->doomed = true;
  destroyed.push_back(object.Detach());

  for (GameObject* member : members) {
    for (const auto& component : member->components) {
      // Finds the doomed object off, so OnDisable comes before OnDestroy.
      Refresh(*component);
      if (component->awake) Guarded([&] { component->OnDestroy(); });
      // Comes after OnDestroy, so handles to the component still work inside it.
      component->Expire();
    }
    member->Expire();
  }
}

void World::FreeDestroyed() {
  // Routines go first: their locals may still refer to the objects.
  scheduler.Sweep();
  if (destroyed.empty()) return;
  // Must come before the objects are freed, as it reads the components through plain pointers.
  std::erase_if(components, [](const Component* component) { return !component->Alive(); });
  destroyed.clear();
}

void World::DestroyRoots(bool includingKept) {
  // Collected first, because Destroy takes objects out of the list being walked.
  std::vector<GameObject*> leaving;
  for (const auto& object : root.children) {
    if (includingKept || !object->kept) leaving.push_back(object.get());
  }
  for (GameObject* object : leaving) Destroy(*object);
  FreeDestroyed();
}

void World::Clear() { DestroyRoots(true); }

}  // namespace vuzevoz
