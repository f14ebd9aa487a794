// Checked references. Whatever can outlive its target holds a Handle, which empties when the target is
// destroyed. An empty handle tests false, and using it throws.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace vuzevoz {

// The base of everything that a Handle can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  [[nodiscard]] bool Alive() const { return life != nullptr; }

 protected:
  ~Tracked() = default;
  void Expire() { life.reset(); }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<const bool> life = std::make_shared<const bool>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* pointer) : target(pointer) {
    if (pointer != nullptr) life = static_cast<const Tracked*>(pointer)->life;
  }

  explicit operator bool() const { return !life.expired(); }
  [[nodiscard]] T* Get() const { return *this ? target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("Used an object that is missing or has been destroyed");
    return *target;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<const bool> life;
};

}  // namespace vuzevoz
