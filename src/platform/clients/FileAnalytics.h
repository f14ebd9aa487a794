// Analytics that never leave the machine: one JSON line for each event, in a file that is rotated at 1 MB.
#pragma once

#include <filesystem>

#include "platform/clients/Analytics.h"
#include "platform/clients/OnDevice.h"
#include "platform/core/Mailbox.h"

namespace vuzevoz {

class FileAnalytics final : public Analytics {
 public:
  FileAnalytics(std::filesystem::path where, Mailbox& later, const ClientFaults& switches)
      : file(std::move(where)), mailbox(later), faults(switches) {}

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  // The file holds bare events, which nothing here groups by time.
  void SetSessionTimeout(std::chrono::seconds) override {}
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

 private:
  std::filesystem::path file;
  Mailbox& mailbox;
  const ClientFaults& faults;
  bool collecting = true;
};

}  // namespace vuzevoz
