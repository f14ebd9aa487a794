/*
 * Plays sounds through AudioManager and checks which of them are playing and how loud, in time
 * that the tests step themselves. The Audio fixture builds a scene around that one component: Load
 * has to come first, since it sets the handle the other helpers use, and Wait then runs the scene
 * in tenths of a second. The GameAudio tests start a whole game instead and look at warnings, at
 * the change between menu and level music and at the recorded output.
 */
#include <set>

#include "audio/AudioManager.h"
#include "platform/Stage.h"

namespace vuzevoz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names come in the order of the sounds list, not in the order in which they began to play.
Lines Playing(const AudioManager& audio) {
  Lines names;
  for (const Sound& sound : audio.sounds) {
    if (sound.source->IsPlaying()) names.push_back(sound.name);
  }
  return names;
}

// The audio component alone. Every sound is the same clip, so every track is equally long.
class Audio : public Stage {
 protected:
  void Load(const Lines& names) {
    const auto recipe = [&](GameObject& object) {
      audio = &object.Add<AudioManager>();
      // Only name and clip are given here. First and Playing rely on the manager to supply source
      // and dereference it unchecked.
      for (const std::string& name : names) audio->sounds.push_back({.name = name, .clip = clip});
    };
    Make("audio", recipe);
    Wait(0.1);
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 10)), 0.1s); }
  void StartPlaylist() {
    audio->played = true;
    audio->StartRoutine(audio->ShufflePlay());
  }
  [[nodiscard]] AudioSource& First() const { return *audio->sounds.front().source; }

  AudioClip clip{engine.resources.Path("sounds/music_level_0.ogg")};
  // Must stay below clip, because members are initialised in the order of their declaration.
  double length = clip.Length().count();
  Handle<AudioManager> audio;
};

TEST_F(Audio, FadesKeepTheirPaceInGameTime) {
  Load({"tune"});
  audio->FadeInByName("tune", 2);
  Wait(4);
  world.clock.timeScale = 0;
  Wait(3);
  // The fade-in gains about 0.1 a second, so the first 4 s give 0.4 and the 3 s with the clock
  // stopped add nothing.
  EXPECT_NEAR(First().Volume(), 0.4, 0.015);
  world.clock.timeScale = 1;
  Wait(4.2);
  EXPECT_EQ(First().Volume(), 0.8F);

  audio->FadeOutByName("tune", 2);
  Wait(0.9);
  EXPECT_NEAR(First().Volume(), 0.4, 0.015);
  Wait(1.3);
  EXPECT_FALSE(First().IsPlaying());
  EXPECT_EQ(First().Volume(), 0.8F);
  First().SetVolume(3);
  EXPECT_EQ(First().Volume(), 1);
}

TEST_F(Audio, AFadeEndsItsOppositeButTwoFadeInsAddUp) {
  Load({"tune"});
  audio->FadeInByName("tune", 2);
  audio->FadeInByName("tune", 2);
  Wait(2);
  // Each fade-in adds about 0.1 a second, so two of them reach 0.4 in 2 s where one would reach
  // 0.2.
  EXPECT_NEAR(First().Volume(), 0.41, 0.015);
  audio->FadeOutByName("tune", 2);
  Wait(2.2);
  EXPECT_FALSE(First().IsPlaying());

  audio->Play("tune");
  audio->FadeOutByName("tune", 2);
  audio->FadeInByName("tune", 1);
  // Had the fade-out survived, it would have stopped the sound about 2 s into this wait.
  Wait(4.2);
  EXPECT_TRUE(First().IsPlaying());
  EXPECT_EQ(First().Volume(), 0.8F);
}

TEST_F(Audio, ThePlaylistCrossFadesThroughEveryTrackAndThenStartsOver) {
  Load({"music_level_a", "music_menu", "music_level_b", "music_level_c"});
  EXPECT_THAT(Playing(*audio), IsEmpty());
  StartPlaylist();
  Wait(length - 2.5);
  EXPECT_EQ(Playing(*audio).size(), 1U);
  std::set<std::string> heard{Playing(*audio).at(0)};
  Wait(1);
  EXPECT_EQ(Playing(*audio).size(), 2U);
  Wait(5);
  for (int track = 0; track < 2; ++track) {
    ASSERT_EQ(Playing(*audio).size(), 1U);
    heard.insert(Playing(*audio).front());
    // Tracks start about length - 2 apart, so each wait ends at the same point of the next track,
    // well clear of the cross-fade. After the second pass a fourth track is playing, which is the
    // playlist starting over.
    Wait(length - 2);
  }
  EXPECT_THAT(heard, ElementsAre("music_level_a", "music_level_b", "music_level_c"));
  EXPECT_EQ(Playing(*audio).size(), 1U);

  audio->StopShuffle();
  Wait(2.2);
  EXPECT_THAT(Playing(*audio), IsEmpty());
  Wait(length - 2);
  EXPECT_THAT(Playing(*audio), IsEmpty());
}

TEST_F(Audio, ATrackThatFollowsItselfIsHeard) {
  Load({"music_level_only"});
  StartPlaylist();
  Wait(length + 3);
  EXPECT_TRUE(First().IsPlaying());
  EXPECT_EQ(First().Volume(), 0.8F);
}

TEST_F(Audio, ARestartedPlaylistIsTheOnlyOne) {
  Load({"music_level_a", "music_level_b", "music_level_c"});
  StartPlaylist();
  Wait(10);
  audio->StopShuffle();
  StartPlaylist();
  const Lines track = Playing(*audio);
  // By now the first run would have moved on to its next track.
  Wait(length - 5);
  EXPECT_EQ(Playing(*audio), track);
  Wait(8);
  EXPECT_EQ(Playing(*audio).size(), 1U);
  EXPECT_NE(Playing(*audio), track);
}

TEST_F(Audio, APlaylistWithoutTracksPlaysNothing) {
  Load({"tune"});
  StartPlaylist();
  audio->StopShuffle();
  Wait(1);
  EXPECT_THAT(Playing(*audio), IsEmpty());
}

TEST(GameAudio, AMissingSoundIsOnlyAWarning) {
  TestGame game;
  auto& audio = game.Find<AudioManager>();
  game->log.clear();
  audio.Play("Attack");
  audio.Stop("Attack");
  audio.FadeInByName("Attack", 1);
  audio.FadeOutByName("Attack", 1);
  EXPECT_EQ(game.TakeLog(LogLevel::Warning), Lines(4, "Звук: Attack не найден!"));
  EXPECT_THAT(Playing(audio), ElementsAre("music_menu"));
}

TEST(GameAudio, TheMenuMusicGivesWayToAQuicklyStartedGameAndComesBack) {
  TestGame game;
  game->Wait(0.5);
  game.Resume(SavedGame{});
  game->Wait(2.2);
  EXPECT_THAT(Playing(game.Find<AudioManager>()), ElementsAre(testing::StartsWith("music_level_")));
  game->Key(KeyCode::Escape);
  game->Click("Menu");
  game->Wait(2.2);
  EXPECT_THAT(Playing(game.Find<AudioManager>()), ElementsAre("music_menu"));
}

TEST(GameAudio, MusicReachesTheOutputUnlessItIsMuted) {
  for (const bool muted : {false, true}) {
    TestGame game;
    game.options.recording = game.folder.path / "mix.wav";
    if (muted) game.folder.Write("Settings.json", R"({"language":"en","music_off":true,"music_vol":-40})");
    game->Wait(2);
    game.Kill();
    // The last half second, which lies beyond what is queued when a track starts.
    const std::string mix = game.folder.Read("mix.wav");
    // The WAV header is not all zeros, so a silent mix still has a last non-zero byte, but near
    // its start. With music that byte lies in the last quarter.
    EXPECT_EQ(mix.find_last_not_of('\0') < mix.size() * 3 / 4, muted);
  }
}

}  // namespace
}  // namespace vuzevoz
