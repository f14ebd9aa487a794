/*
 * Runs a state machine in game time and writes the part poses it yields into a sprite. Entering a
 * state resets the clock, ties the state's tracks to part indices and poses at once, and
 * LateUpdate then moves the clock on and poses again. A change of state saves the sprite's pose
 * before the new one overwrites it, and Pose mixes that copy in until the new state's blend time
 * is up.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"

namespace vuzevoz {
namespace {

// Faces are swapped by their alpha, which therefore never blends.
void Blend(const PartPose& from, PartPose& pose, float share) {
  for (const auto channel : {&PartPose::x, &PartPose::y, &PartPose::sx, &PartPose::sy, &PartPose::scale}) {
    pose.*channel = std::lerp(from.*channel, pose.*channel, share);
  }
  // The short way round, so that a finished spin doesn't unwind.
  pose.angle += std::remainder(from.angle - pose.angle, 360.0F) * (1 - share);
}

}  // namespace

Animator::Animator(Sprite& posed, AnimatorController look) : sprite(&posed) {
  SetController(std::move(look));
}

void Animator::SetController(AnimatorController look) {
  controller = std::move(look);
  sprite->SetRig(controller.rig);
  Restart();
}

void Animator::Restart() {
  // Pose indexes the new pose by the size of the saved one, so a pose from another rig must not
  // survive.
  fadingPose.clear();
  Begin(controller.machine->start);
  FollowBools();
}

bool Animator::LeavesFromHere(const StateMachine::Transition& transition) const {
  return transition.from.empty() || std::ranges::find(transition.from, state) != transition.from.end();
}

void Animator::SetTrigger(const std::string& name) {
  for (const auto& transition : controller.machine->transitions) {
    if (!transition.wanted && transition.parameter == name && LeavesFromHere(transition))
      return GoTo(transition.to);
  }
}

void Animator::SetBool(const std::string& name, bool value) {
  bools[name] = value;
  FollowBools();
}

void Animator::FollowBools() {
  for (const auto& transition : controller.machine->transitions) {
    // Skipping transitions into the current state keeps one without a from list from restarting it
    // every frame. A boolean that was never set counts as false.
    if (transition.wanted && transition.to != state && LeavesFromHere(transition) &&
        bools[transition.parameter] == *transition.wanted) {
      return GoTo(transition.to);
    }
  }
}

void Animator::AddHook(const std::string& stateName, std::unique_ptr<StateHook> hook) {
  hooks[stateName] = std::move(hook);
}

void Animator::GoTo(std::size_t next) {
  // StateName reads the current state, so the hook has to be looked up before Begin changes it.
  const auto hook = hooks.find(StateName());
  fadingPose = sprite->pose;
  Begin(next);
  if (hook != hooks.end()) Guarded([&] { hook->second->OnStateExit(); });
}

void Animator::Begin(std::size_t next) {
  state = next;
  time = 0;
  holding = false;
  // These pointers lead into the controller's machine, so a new controller needs Begin before the
  // next Pose.
  bound.clear();
  const auto& parts = controller.rig->parts;
  for (const Track& track : Current().tracks) {
    const auto part = std::ranges::find(parts, track.part, &Rig::Part::name);
    if (part != parts.end()) bound.emplace_back(&track, part - parts.begin());
  }
  Pose();
}

void Animator::LateUpdate() {
  if (Time().deltaTime == 0) return;
  FollowBools();
  if (holding) return;

  time += static_cast<float>(Time().deltaTime);
  const StateMachine::State& current = Current();
  if (time >= current.blend) fadingPose.clear();
  if (time >= current.length) {
    if (current.loop && current.length > 0) {
      time = std::fmod(time, current.length);
    } else if (current.next) {
      // The final pose is what GoTo saves to fade out from.
      Pose();
      return GoTo(*current.next);
    } else {
      // Holding stops further posing, so it waits until the fade is over.
      holding = fadingPose.empty();
    }
  }
  Pose();
}

void Animator::Pose() {
  sprite->Rest();
  auto& pose = sprite->pose;
  for (const auto& [track, part] : bound) pose[part].*track->channel = track->At(time);
  // With a blend of 0 this returns at once, which also spares the next line a division by zero.
  if (time >= Current().blend) return;
  for (std::size_t i = 0; i < fadingPose.size(); ++i) Blend(fadingPose[i], pose[i], time / Current().blend);
}

}  // namespace vuzevoz
