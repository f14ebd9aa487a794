/*
 * Appends each event to a file as one line of JSON, and opens the file anew for each. The fault
 * switch is read at the time of use, so flipping it affects the next event.
 */
#include "platform/clients/FileAnalytics.h"

#include <fstream>

#include "platform/storage/Json.h"

namespace vuzevoz {

void FileAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  mailbox.Post([this, done = std::move(done)] {
    done(faults.analytics ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
  });
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collecting || faults.analytics) return;
  Json values = Json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const std::string line = JsonText({{"event", name}, {"parameters", values}}) + '\n';

  constexpr std::uintmax_t rotateAt = 1'000'000;
  std::error_code error;
  // A file of 999,950 bytes is renamed before a line of 60. The new ".1" replaces the previous
  // one. If there is no file yet, file_size reports an error and nothing is renamed.
  if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() > rotateAt) {
    std::filesystem::rename(file, file.string() + ".1", error);
  }
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) {
    Log::Warning("The event {} could not be written to {}", name, file.string());
  }
}

}  // namespace vuzevoz
