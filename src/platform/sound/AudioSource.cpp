/*
 * Tracks playback by the clock and passes it on to a voice where there is an output. Play notes
 * the start time before it looks for a device, so IsPlaying doesn't depend on one. The voice
 * opened by the first Play is kept until Stop, and LateUpdate passes on its gain and feeds it.
 */
#include "platform/sound/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace vuzevoz {

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  if (parameter == "volume_music") music = decibels;
  if (parameter == "volume_sfx") sfx = decibels;
}

float AudioMixer::Gain(MixerGroup group) const {
  // At -20 dB the gain is 0.1, at 0 dB it is 1.
  return Decibels(group) <= silence ? 0 : std::pow(10.0F, Decibels(group) / 20);
}

Seconds AudioClip::Length() const {
  if (!length) length = Seconds(SoundFileLength(path));
  return *length;
}

void AudioSource::SetVolume(float wanted) { volume = std::clamp(wanted, 0.0F, 1.0F); }

void AudioSource::Play() {
  startedAt = Time().realTime;
  if (mixer.output == nullptr) return;
  try {
    if (!voice) voice = mixer.output->Open(clip.Path(), group == MixerGroup::Music);
    voice->SetGain(volume * mixer.Gain(group));
    voice->Play(pitch, loop);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void AudioSource::Stop() {
  startedAt.reset();
  voice.reset();
}

bool AudioSource::IsPlaying() const {
  // At pitch 2, a clip of 10 seconds is over after 5.
  return startedAt && (loop || (Time().realTime - *startedAt) * pitch < clip.Length().count());
}

void AudioSource::LateUpdate() {
  if (!voice) return;
  voice->SetGain(volume * mixer.Gain(group));
  voice->Feed();
}

}  // namespace vuzevoz
