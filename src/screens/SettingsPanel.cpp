/*
 * Keeps each sound group's toggle, slider, mixer parameter and stored settings in step. The
 * handlers pick a group's Channel and end in SetVolume, which updates all of these together, and
 * Menu writes the settings out when the panel is left.
 */
#include "screens/SettingsPanel.h"

#include "platform/Engine.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

SettingsPanel::Channel SettingsPanel::ChannelOf(MixerGroup group) const {
  Settings& stored = *Settings::Instance;
  if (group == MixerGroup::Music)
    return {"volume_music", *music_off, *music_vol, stored.music_off, stored.music_vol};
  return {"volume_sfx", *sfx_off, *sfx_vol, stored.sfx_off, stored.sfx_vol};
}

void SettingsPanel::Start() {
  for (const MixerGroup group : {MixerGroup::Music, MixerGroup::Sfx}) {
    const Channel channel = ChannelOf(group);
    channel.toggle.Set(channel.storedOff);
    channel.slider.Set(channel.storedVolume);
  }
}

void SettingsPanel::SetVolume(const Channel& channel, float volume) {
  audioMixer.SetFloat(channel.parameter, MixerLevel(volume));
  // Without notices, or the toggle would pull a slider that has just left the bottom back down.
  channel.toggle.Set(volume == mutedVolume, Notice::Skip);
  channel.slider.Set(volume, Notice::Skip);
  channel.storedVolume = volume;
  channel.storedOff = channel.toggle.IsOn();
}

// Muting has overwritten the stored volume with the bottom value, so there is no earlier level to
// return to. Unmuting starts one above the bottom, which SetVolume reads as not muted.
void SettingsPanel::FollowToggle(const Channel& channel) {
  SetVolume(channel, channel.toggle.IsOn() ? mutedVolume : mutedVolume + 1);
}

void SettingsPanel::Menu() {
  SettingsLayer->SetActive(false);
  MainLayer->SetActive(true);
  SaveSystem::Instance->SettingsSave();
}

void SettingsMenu::Update() {
  if (Platform().input.KeyPressed(KeyCode::Escape)) Menu();
}

}  // namespace vuzevoz
