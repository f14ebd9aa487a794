// Poses a sprite by a state machine, in game time. It starts over whenever its object is switched on.
#pragma once

#include "platform/animation/StateMachine.h"

namespace vuzevoz {

// A look: a figure and the way it moves.
struct AnimatorController {
  RigPtr rig;
  std::shared_ptr<const StateMachine> machine;
};

// Behaviour that sits on an animation state.
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void OnStateExit() = 0;
};

class Animator final : public Component {
 public:
  Animator(Sprite& posed, AnimatorController look);

  // Starts the new machine from its beginning. The booleans keep their values.
  void SetController(AnimatorController look);
  [[nodiscard]] const AnimatorController& Controller() const { return controller; }

  // Acts at once. A trigger that no transition of the current state takes is dropped.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void AddHook(const std::string& stateName, std::unique_ptr<StateHook> hook);
  [[nodiscard]] const std::string& StateName() const { return Current().name; }

  void OnEnable() override { Restart(); }
  void LateUpdate() override;

 private:
  [[nodiscard]] const StateMachine::State& Current() const { return controller.machine->states[state]; }
  [[nodiscard]] bool LeavesFromHere(const StateMachine::Transition& transition) const;
  void Restart();
  void FollowBools();
  void GoTo(std::size_t next);
  void Begin(std::size_t next);
  void Pose();

  Handle<Sprite> sprite;
  AnimatorController controller;
  std::map<std::string, bool> bools;
  std::map<std::string, std::unique_ptr<StateHook>> hooks;

  std::size_t state = 0;
  float time = 0;
  bool holding = false;
  // The current state's tracks, each with the index of its part.
  std::vector<std::pair<const Track*, std::size_t>> bound;
  std::vector<PartPose> fadingPose;
};

}  // namespace vuzevoz
