// Sound sources and the mixer with its two channels. Whether a source plays follows from the clock, so the
// game runs the same with and without a sound device.
#pragma once

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/sound/SoundOutput.h"

namespace vuzevoz {

// Music is streamed; effects are decoded whole.
enum class MixerGroup { Music, Sfx };

class AudioMixer {
 public:
  static constexpr float silence = -80;

  // May be null, for silence. It must outlive every source.
  SoundOutput* output = nullptr;

  // The exposed parameters are "volume_music" and "volume_sfx", in decibels.
  void SetFloat(std::string_view parameter, float decibels);
  [[nodiscard]] float Decibels(MixerGroup group) const { return group == MixerGroup::Music ? music : sfx; }
  [[nodiscard]] float Gain(MixerGroup group) const;

 private:
  float music = 0;
  float sfx = 0;
};

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string file) : path(std::move(file)) {}

  [[nodiscard]] const std::string& Path() const { return path; }
  [[nodiscard]] std::string Name() const { return std::filesystem::path(path).stem(); }
  // The file is not opened before this is first asked.
  [[nodiscard]] Seconds Length() const;

 private:
  std::string path;
  mutable std::optional<Seconds> length;
};

class AudioSource final : public Component {
 public:
  explicit AudioSource(const AudioMixer& routedTo) : mixer(routedTo) {}

  AudioClip clip;
  float pitch = 1;
  bool loop = false;
  MixerGroup group = MixerGroup::Sfx;

  [[nodiscard]] float Volume() const { return volume; }
  void SetVolume(float wanted);

  // Plays from the beginning. A file that can't be played is logged, and the caller goes on.
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const;

  void LateUpdate() override;

 private:
  const AudioMixer& mixer;
  float volume = 1;
  std::optional<double> startedAt;
  std::unique_ptr<Voice> voice;
};

}  // namespace vuzevoz
