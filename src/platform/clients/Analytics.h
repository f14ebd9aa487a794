// Usage events. Logging one never fails for the caller.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace vuzevoz {

enum class DependencyStatus { Available, UnavailableOther };

constexpr const char* StatusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
  };

  virtual ~Analytics() = default;

  // Completes later, on the game thread, between frames.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace vuzevoz
