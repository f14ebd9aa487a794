// The scene tree and the life of everything in it: screens, the components' steps, routines, delayed calls
// and lookups. The engine calls the phases of a frame in order; the world knows no devices.
#pragma once

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vuzevoz {

// The components whose steps come first when a screen opens. The rest follow in the order they were added.
struct ScreenOrder {
  std::vector<Component*> creation{};
  std::vector<Component*> firstFrame{};
};
using ScreenRecipe = std::function<ScreenOrder(GameObject& root)>;

class World {
 public:
  explicit World(std::uint64_t seed) : random(seed) {}
  ~World() { Clear(); }

  Clock clock;
  Random random;
  Scheduler scheduler{clock};

  [[nodiscard]] GameObject& Root() { return root; }

  void AddScreen(const std::string& name, ScreenRecipe recipe) { screens[name] = std::move(recipe); }
  // Takes place after the running handler has returned.
  void LoadScreen(const std::string& name);
  [[nodiscard]] bool ScreenIsLeaving() const { return requestedScreen.has_value(); }
  [[nodiscard]] const std::string& ActiveScreen() const { return activeScreen; }

  // The copy runs its creation step at once and its first-frame step later.
  GameObject& Instantiate(const Template& original, Vec3 position);
  GameObject& Instantiate(const Template& original) { return Instantiate(original, original.position); }

  // Lookups also find what is switched off, and never what has been destroyed.
  template <class T>
  [[nodiscard]] Handle<T> Find() const {
    for (Component* component : components) {
      if (auto* found = dynamic_cast<T*>(component); found != nullptr && found->Alive()) return found;
    }
    return {};
  }
  [[nodiscard]] Handle<Component> FindByTypeName(const std::string& typeName) const;
  [[nodiscard]] std::vector<GameObject*> FindWithTag(const std::string& tag);

  // Calls `action` after a delay of game time, unless `owner` has been destroyed by then.
  void CallAfter(Seconds delay, GameObject& owner, std::function<void()> action);

  // Runs one step on every component that is on and has had its first-frame step.
  void Broadcast(const std::function<void(Component&)>& step);
  void RunFirstFrameSteps();
  void RunDelayedCalls();
  void FreeDestroyed();
  void LoadRequestedScreen();
  void Clear();

 private:
  friend class GameObject;

  struct DelayedCall {
    double due;
    Handle<GameObject> owner;
    std::function<void()> action;
  };

  void Build(const std::function<void()>& recipe);
  void Refresh(GameObject& object);
  void Refresh(Component& component);
  void Destroy(GameObject& object);
  void DestroyRoots(bool includingKept);
  static std::vector<GameObject*> Subtree(GameObject& top);

  GameObject root{*this, nullptr, "root"};
  std::vector<Component*> components;
  std::vector<Handle<Component>> awaitingStart;
  std::vector<DelayedCall> delayedCalls;
  std::vector<std::unique_ptr<GameObject>> destroyed;
  std::map<std::string, ScreenRecipe> screens;
  std::string activeScreen;
  std::optional<std::string> requestedScreen;
  bool building = false;
};

}  // namespace vuzevoz
