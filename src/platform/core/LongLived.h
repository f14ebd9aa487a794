// The base of a component that exists once and survives screen loads.
#pragma once

#include "platform/core/GameObject.h"

namespace vuzevoz {

template <class T>
class LongLived : public Component {
  static inline Handle<T> instance;

 public:
  static inline const Handle<T>& Instance = instance;

  void Awake() override { Claim(); }

 protected:
  // The first copy becomes `Instance`. A later one destroys its object and gets false.
  bool Claim() {
    if (instance) {
      Object().Destroy();
      return false;
    }
    instance = static_cast<T*>(this);
    Object().KeepAcrossScreens();
    return true;
  }
};

}  // namespace vuzevoz
