/*
 * Asks the analytics client to check its dependencies, and turns on collection with a five-minute
 * session timeout only if they are available; any other status is logged and changes nothing.
 */
#include "services/Firebase_controller.h"

#include "platform/Engine.h"

namespace vuzevoz {

void Firebase_controller::Start() { Platform().analytics->CheckDependencies(OnDependenciesChecked); }

void Firebase_controller::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    return Log::Error("Could not resolve all Firebase dependencies: {}", StatusName(status));
  }
  Platform().analytics->SetCollectionEnabled(true);
  Platform().analytics->SetSessionTimeout(5min);
}

}  // namespace vuzevoz
