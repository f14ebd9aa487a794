#include <cstring>

#include "support/TestGame.h"

namespace vuzevoz {
namespace {

// Plays with the real mixer, and keeps what it would have sent to the speakers.
class Mix : public testing::Test {
 protected:
  TemporaryFolder recordings;
  TestGame game{{.recording = recordings.path / "mix.wav"}};
  std::vector<float> samples;

  double Now() { return game->GetEngine().world.clock.realTime; }

  void StopRecording() {
    game.Kill();
    const std::string file = recordings.Read("mix.wav");
    const std::size_t start = file.find("data") + 8;
    samples.resize((file.size() - start) / sizeof(float));
    std::memcpy(samples.data(), file.data() + start, samples.size() * sizeof(float));
  }

  // The root mean square of the quarter of a second from `time` on.
  double Loudness(double time) const {
    constexpr double perSecond = 2 * 44100;
    const auto first = static_cast<std::size_t>(time * perSecond);
    const auto count = static_cast<std::size_t>(perSecond / 4);
    double sum = 0;
    for (std::size_t i = first; i < first + count; ++i) sum += samples.at(i) * samples.at(i);
    return std::sqrt(sum / count);
  }
};

TEST_F(Mix, MenuMusicGivesWayToALevelTrackWithoutAGap) {
  game->Wait(5);
  const double change = Now();
  game.Resume(SavedGame{});
  game->Wait(6);
  StopRecording();

  for (double time = change - 1; time < change + 5; time += 0.25) EXPECT_GT(Loudness(time), 0.005) << time;
  // The old track has gone after two seconds, when the new one is half way up.
  EXPECT_LT(Loudness(change + 1.75), 0.75 * Loudness(change + 5));
  EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 1);
}

TEST_F(Mix, EachChannelIsSilentWhenMutedAndHeardWhenNot) {
  game.folder.Write("Settings.json",
                    R"({"language":"en","showtutorial":true,"music_off":true,"music_vol":-40})");
  game.Resume(SavedGame{});
  game->Wait(3);
  const double heard = Now();
  game.PlayTurn();
  game->Wait(1);
  for (const char* control : {"Pause", "Setting", "sfx_off", "Menu", "Resume"}) game->Click(control);
  const double muted = Now();
  game.PlayTurn();
  game->Wait(1);
  StopRecording();

  constexpr double inaudible = 1e-4;
  EXPECT_LT(Loudness(heard - 0.5), inaudible);
  EXPECT_GT(Loudness(heard), 0.05);
  for (const double after : {0.0, 0.25, 0.5}) EXPECT_LT(Loudness(muted + after), inaudible);
}

}  // namespace
}  // namespace vuzevoz
