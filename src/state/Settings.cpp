/*
 * Sends both starting volumes to the mixer; a channel that is switched off gets silence.
 */
#include "state/Settings.h"

namespace vuzevoz {

void Settings::Start() {
  audioMixer.SetFloat("volume_music", MixerLevel(music_off ? mutedVolume : music_vol));
  audioMixer.SetFloat("volume_sfx", MixerLevel(sfx_off ? mutedVolume : sfx_vol));
}

}  // namespace vuzevoz
