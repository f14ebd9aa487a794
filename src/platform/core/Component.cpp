/*
 * Gives a component its way to its object and the world, and starts its timed work. Routines hang
 * on a lease that World::Refresh drops when the object goes off; delayed calls hang on the object
 * alone.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace vuzevoz {

World& Component::GetWorld() const { return host->GetWorld(); }
Clock& Component::Time() const { return GetWorld().clock; }
Vec3 Component::Position() const { return host->Position(); }
bool Component::ActiveSelf() const { return host->ActiveSelf(); }
void Component::SetActive(bool active) const { host->SetActive(active); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!host->ActiveInHierarchy()) {
    Log::Error("A routine can't start on '{}', which is switched off", host->name);
    return {};
  }
  // Made again after a switch-off, so that routines from before it stay ended.
  if (!routineLease) routineLease = std::make_shared<const bool>();
  return GetWorld().scheduler.Start(std::move(routine), routineLease);
}

void Component::Invoke(const std::string& method, Seconds delay) {
  // Looked up now, so a wrong name is logged at the call and not after the delay.
  const Members members = Exposed();
  const auto found = members.methods.find(method);
  if (found == members.methods.end()) {
    Log::Error("'{}' has no method {}", host->name, method);
    return;
  }
  GetWorld().CallAfter(delay, *host, found->second);
}

}  // namespace vuzevoz
