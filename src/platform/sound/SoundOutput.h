// The door to whatever makes the noise. The game's timing never depends on it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vuzevoz {

// One sound file being played. It falls silent when it is destroyed.
class Voice {
 public:
  virtual ~Voice() = default;
  // Plays from the beginning.
  virtual void Play(float pitch, bool loop) = 0;
  virtual void SetGain(float gain) = 0;
  // Keeps a streamed file ahead of the listener. Call it every frame.
  virtual void Feed() = 0;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // A `streamed` file is decoded as it plays; any other is decoded whole. Throws if the file can't be read.
  [[nodiscard]] virtual std::unique_ptr<Voice> Open(const std::string& path, bool streamed) = 0;
  virtual void SetPaused(bool paused) = 0;
  // Lets an output that has no clock of its own mix that many seconds.
  virtual void Advance(double /*seconds*/) {}
};

// Nothing if there is no sound device.
std::unique_ptr<SoundOutput> OpenSoundDevice();
// Mixes into a WAV file, as fast as time is handed to it.
std::unique_ptr<SoundOutput> OpenSoundRecorder(const std::filesystem::path& file);

// In seconds. Throws if the file can't be read.
double SoundFileLength(const std::string& path);

}  // namespace vuzevoz
