// The sound controls that the menu and the pause menu share. The player hears each change as it is made, but
// nothing is stored until the panel is left.
#pragma once

#include "platform/sound/AudioSource.h"
#include "platform/ui/Controls.h"

namespace vuzevoz {

class SettingsPanel : public Component {
 public:
  explicit SettingsPanel(AudioMixer& mixer) : audioMixer(mixer) {}

  // The panel to return to, and this one.
  Handle<GameObject> MainLayer, SettingsLayer;
  Handle<Toggle> music_off, sfx_off;
  Handle<Slider> music_vol, sfx_vol;
  AudioMixer& audioMixer;

  void SetVolumeMusic(float volume) { SetVolume(ChannelOf(MixerGroup::Music), volume); }
  void SetVolumeSFX(float volume) { SetVolume(ChannelOf(MixerGroup::Sfx), volume); }
  void OffMusic() { FollowToggle(ChannelOf(MixerGroup::Music)); }
  void OffSFX() { FollowToggle(ChannelOf(MixerGroup::Sfx)); }
  void Menu();

  void Start() override;

 private:
  struct Channel {
    const char* parameter;
    Toggle& toggle;
    Slider& slider;
    bool& storedOff;
    float& storedVolume;
  };

  [[nodiscard]] Channel ChannelOf(MixerGroup group) const;
  void SetVolume(const Channel& channel, float volume);
  void FollowToggle(const Channel& channel);
};

// The menu screen's panel also closes on the back key.
class SettingsMenu final : public SettingsPanel {
 public:
  using SettingsPanel::SettingsPanel;
  void Update() override;
};

class SettingsPause final : public SettingsPanel {
 public:
  using SettingsPanel::SettingsPanel;
};

}  // namespace vuzevoz
