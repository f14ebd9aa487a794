// A piece of behaviour on a GameObject, which owns it. The world calls the virtual steps; each call is a
// handler of its own, so an exception ends that call and nothing else.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace vuzevoz {

class GameObject;
class World;

// What a component offers to callers that know it only by name.
struct Members {
  std::string typeName{};
  std::map<std::string, std::function<void()>> methods{};
  std::map<std::string, std::function<void(int)>> messages{};
  std::map<std::string, std::string*> properties{};
};

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // The creation step, when the object is first on. The rest of the screen is already built and wired.
  virtual void Awake() {}
  // The first-frame step, after every creation step of the screen.
  virtual void Start() {}
  virtual void Update() {}
  // After everything else in the frame: for poses and layout, not for rules.
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual Members Exposed() { return {}; }

  [[nodiscard]] GameObject& Object() const { return *host; }
  [[nodiscard]] World& GetWorld() const;
  [[nodiscard]] Clock& Time() const;
  [[nodiscard]] Vec3 Position() const;
  [[nodiscard]] bool ActiveSelf() const;
  void SetActive(bool active) const;

  // Runs the first step at once. The routine ends for good when this object is switched off or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Calls an exposed method after a delay of game time, even if the object is switched off by then.
  void Invoke(const std::string& method, Seconds delay);

 private:
  friend class GameObject;
  friend class World;

  GameObject* host = nullptr;
  std::shared_ptr<const bool> routineLease;
  bool awake = false;
  bool switchedOn = false;
  bool started = false;
};

}  // namespace vuzevoz
