// Starts the analytics. Nothing waits for it: events are sent whenever they happen.
#pragma once

#include "platform/clients/Analytics.h"
#include "platform/core/LongLived.h"

namespace vuzevoz {

class Firebase_controller final : public LongLived<Firebase_controller> {
 public:
  void Start() override;

 private:
  static void OnDependenciesChecked(DependencyStatus status);
};

}  // namespace vuzevoz
