/*
 * Gives each listed sound its own source, and fades sources by routines that it keeps track of in
 * `fades`. ShufflePlay walks a shuffled list of level tracks, fading each one in and out through
 * StartFade. Awake must run before anything plays, as it creates the sources.
 */
#include "audio/AudioManager.h"

#include <random>

#include "platform/Engine.h"

namespace vuzevoz {
namespace {

constexpr float musicVolume = 0.8F;
constexpr float trackFadeIn = 1;
constexpr float trackFadeOut = 2;

}  // namespace

void AudioManager::Awake() {
  if (!Claim()) return;
  for (Sound& sound : sounds) {
    auto& source = Object().Add<AudioSource>(Platform().mixer);
    source.clip = sound.clip;
    source.SetVolume(sound.volume);
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    source.group = sound.mixer;
    // Playing, stopping and fading all reach the source through this handle.
    sound.source = &source;
  }
}

void AudioManager::Start() {
  Shuffle();
  indexMusicLevel = 0;
  played = true;
}

const Sound* AudioManager::Find(const std::string& name) const {
  const auto found = std::ranges::find(sounds, name, &Sound::name);
  if (found != sounds.end()) return &*found;
  Log::Warning("Звук: {} не найден!", name);
  // Callers accept null, so an unknown name only logs a warning.
  return nullptr;
}

void AudioManager::Play(const std::string& name) {
  if (const Sound* sound = Find(name)) sound->source->Play();
}

void AudioManager::Stop(const std::string& name) {
  if (const Sound* sound = Find(name)) sound->source->Stop();
}

void AudioManager::FadeInByName(const std::string& name, float FadeTime) {
  StartFade(Find(name), Direction::In, FadeTime);
}

void AudioManager::FadeOutByName(const std::string& name, float FadeTime) {
  StartFade(Find(name), Direction::Out, FadeTime);
}

void AudioManager::StartFade(const Sound* sound, Direction direction, float FadeTime) {
  if (sound == nullptr) return;
  // Opposite fades would fight over the volume, and the fade-out would stop a sound that has just begun.
  for (Fade& fade : fades) {
    if (fade.source == sound->source && fade.direction != direction) fade.routine.Stop();
  }
  // Finished and stopped fades are dropped here, which keeps the list from growing with each new
  // fade.
  std::erase_if(fades, [](const Fade& fade) { return !fade.routine.Running(); });

  const auto routine = direction == Direction::In ? &AudioManager::FadeIn : &AudioManager::FadeOut;
  fades.push_back({sound->source, direction, StartRoutine((this->*routine)(sound->source, FadeTime))});
}

Routine AudioManager::FadeIn(Handle<AudioSource> source, float FadeTime) {
  source->SetVolume(0);
  source->Play();
  while (source->Volume() < musicVolume) {
    // A step depends on the frame's length, not on the frame rate. Going from 0 to 0.8 at 0.2 per
    // FadeTime takes four FadeTimes, so about 4 seconds for a playlist track.
    source->SetVolume(source->Volume() + 0.2F * FrameShare(FadeTime));
    co_await NextFrame();
  }
  // The last step may overshoot, so the volume is set to its exact end.
  source->SetVolume(musicVolume);
}

Routine AudioManager::FadeOut(Handle<AudioSource> source, float FadeTime) {
  const float startVolume = source->Volume();
  while (source->Volume() > 0) {
    // Each step is a share of the starting volume, so a quiet sound takes as long to fade as a
    // loud one.
    source->SetVolume(source->Volume() - startVolume * FrameShare(FadeTime));
    co_await NextFrame();
  }
  // Stopped before the volume is restored, or the sound would be heard again at its former level.
  source->Stop();
  source->SetVolume(startVolume);
}

void AudioManager::Shuffle() {
  std::mt19937_64 generator(Platform().seeds.Next());
  std::vector<std::pair<std::uint64_t, const Sound*>> keyed;
  for (const Sound& sound : sounds) {
    if (sound.name.starts_with("music_level_")) keyed.emplace_back(generator(), &sound);
  }
  // Sorting by random keys gives the random order. Equal keys keep the order of `sounds`.
  std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });

  shuffleMusic.clear();
  // These pointers lead into `sounds`, so that vector must not be resized afterwards.
  for (const auto& [key, track] : keyed) shuffleMusic.push_back(track);
}

Routine AudioManager::ShufflePlay() {
  // Each run remembers its number, which tells it later whether a newer run has begun.
  const std::uint64_t thisRun = ++playlistRuns;
  while (played && !shuffleMusic.empty()) {
    // After the last track the list is shuffled anew, so the next round has its own order.
    if (indexMusicLevel >= std::ssize(shuffleMusic)) {
      Shuffle();
      indexMusicLevel = 0;
    }
    currentMusic = shuffleMusic[static_cast<std::size_t>(indexMusicLevel)];
    StartFade(currentMusic, Direction::In, trackFadeIn);
    // Wakes 2 seconds before the clip ends, just long enough for the fade-out. A clip of 90
    // seconds is left after 88.
    co_await WaitForRealTime(currentMusic->clip.Length() - Seconds(trackFadeOut));
    // A newer run now owns `currentMusic` and the index, so this one leaves without touching them.
    if (thisRun != playlistRuns) co_return;
    StartFade(currentMusic, Direction::Out, trackFadeOut);
    ++indexMusicLevel;
  }
  StartFade(currentMusic, Direction::Out, trackFadeOut);
}

void AudioManager::StopShuffle() {
  // ShufflePlay sees this only when its wait ends, and it never sets the flag back, so a later
  // start needs `played` to be true again.
  played = false;
  StartFade(currentMusic, Direction::Out, trackFadeOut);
}

}  // namespace vuzevoz
