// The developer's log, and the guard that turns an exception into a log line.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace vuzevoz {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

using Sink = std::function<void(LogLevel, const std::string&)>;

// Returns the sink that was there before. Without a sink, lines are dropped.
Sink SetSink(Sink sink);
void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Runs one handler. An exception ends that handler alone.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what());
  }
}

}  // namespace vuzevoz
