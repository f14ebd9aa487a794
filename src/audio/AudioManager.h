// Plays every sound of the game by name, and runs the shuffled playlist of level music. Fades and the
// playlist are hosted here, so they go on across screens.
#pragma once

#include "platform/core/LongLived.h"
#include "platform/sound/AudioSource.h"

namespace vuzevoz {

struct Sound {
  std::string name;
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  MixerGroup mixer = MixerGroup::Sfx;
  Handle<AudioSource> source{};
};

class AudioManager final : public LongLived<AudioManager> {
 public:
  // Fixed once the component has been created.
  std::vector<Sound> sounds;
  // Whether the playlist runs.
  bool played = false;

  void Play(const std::string& name);
  void Stop(const std::string& name);
  void FadeInByName(const std::string& name, float FadeTime);
  void FadeOutByName(const std::string& name, float FadeTime);

  // Starting it ends any earlier run of the playlist.
  Routine ShufflePlay();
  void StopShuffle();
  void Shuffle();

  // Rises by 0.2 in each FadeTime, up to 0.8.
  Routine FadeIn(Handle<AudioSource> source, float FadeTime);
  // Takes FadeTime, and leaves the source stopped at its former volume.
  Routine FadeOut(Handle<AudioSource> source, float FadeTime);

  void Awake() override;
  void Start() override;

 private:
  enum class Direction { In, Out };
  struct Fade {
    Handle<AudioSource> source;
    Direction direction;
    RoutineHandle routine;
  };

  [[nodiscard]] const Sound* Find(const std::string& name) const;
  void StartFade(const Sound* sound, Direction direction, float FadeTime);
  [[nodiscard]] float FrameShare(float FadeTime) const {
    return static_cast<float>(Time().deltaTime) / FadeTime;
  }

  const Sound* currentMusic = nullptr;
  int indexMusicLevel = 0;
  std::vector<const Sound*> shuffleMusic;
  std::vector<Fade> fades;
  std::uint64_t playlistRuns = 0;
};

}  // namespace vuzevoz
