// The sound device, kept at arm's length. A sound server that hangs blocks whoever opens, pauses or closes
// it, so a thread of its own does those, and the game never waits for that thread for long.
#pragma once

#include <functional>

#include "platform/sound/SoundOutput.h"

namespace vuzevoz {

class SoundDevice final : public SoundOutput {
 public:
  // `open` runs on the device's thread, and may give nothing.
  explicit SoundDevice(std::function<std::unique_ptr<SoundOutput>()> open);
  SoundDevice(const SoundDevice&) = delete;
  // The thread may outlive this, stuck within the sound library. The process must then end without running
  // the libraries' exit handlers.
  ~SoundDevice() override;

  [[nodiscard]] bool IsOpen() const;
  // Only once the device is open.
  [[nodiscard]] std::unique_ptr<Voice> Open(const std::string& path, bool streamed) override;
  void SetPaused(bool paused) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared;
};

}  // namespace vuzevoz
