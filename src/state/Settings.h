// The player's settings while the game runs, and their stored form.
#pragma once

#include "platform/core/LongLived.h"
#include "platform/sound/AudioSource.h"

namespace vuzevoz {

// Volumes are in decibels. The bottom of the sliders' range stands for a muted channel.
constexpr float mutedVolume = -40;
constexpr float fullVolume = 0;

struct SettingsSaves {
  bool music_off = false;
  bool sfx_off = false;
  float music_vol = 0;
  float sfx_vol = 0;
  std::string language{};
  // True once the tutorial has been completed.
  bool showtutorial = false;

  bool operator==(const SettingsSaves&) const = default;
};

class Settings final : public LongLived<Settings>, public SettingsSaves {
 public:
  explicit Settings(AudioMixer& mixer) : audioMixer(mixer) {}

  AudioMixer& audioMixer;

  void Start() override;
  Members Exposed() override { return {.typeName = "Settings", .properties = {{"language", &language}}}; }
};

// What the mixer is given for a slider's value.
constexpr float MixerLevel(float volume) { return volume == mutedVolume ? AudioMixer::silence : volume; }

}  // namespace vuzevoz
