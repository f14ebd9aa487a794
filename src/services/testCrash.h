// For trying out error reporting: it throws in its first frame and in every 61st after. No screen holds one.
#pragma once

#include "platform/core/Component.h"

namespace vuzevoz {

class testCrash final : public Component {
 public:
  int updatesBeforeException = 0;

  void Start() override { updatesBeforeException = 0; }
  void Update() override {
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
  }
};

}  // namespace vuzevoz
