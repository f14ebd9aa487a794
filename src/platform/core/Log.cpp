/*
 * Hands log lines to one process-wide sink, which SetSink swaps, returning the old one for
 * restoring.
 */
#include "platform/core/Log.h"

namespace vuzevoz::Log {
namespace {
Sink currentSink;
}

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Write(LogLevel level, const std::string& text) {
  if (currentSink) currentSink(level, text);
}

}  // namespace vuzevoz::Log
