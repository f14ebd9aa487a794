/*
 * Tests the text commands from the outside: each test sends lines to a game of its own and reads
 * the JSON answers. Send insists that every line succeeds without an exception, so tests that
 * expect a refusal or an exception call Execute themselves.
 */
#include "playtest/Commands.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::HasSubstr;

// Every line must be accepted. Returns the last answer.
Json Send(TestGame& game, std::initializer_list<std::string> lines) {
  Json answer;
  for (const std::string& line : lines) {
    // Each answer empties the log, so what earlier lines reported is not in the answer returned.
    answer = Execute(*game, line);
    EXPECT_TRUE(answer.at("ok").get<bool>()) << line << ": " << answer.value("why", "");
    EXPECT_EQ(answer.at("exceptions").size(), 0U) << line;
  }
  return answer;
}

std::string At(const Json& view) { return view.at("x").dump() + " " + view.at("y").dump(); }

TEST(Driver, ABadCommandIsRefusedWithItsReasonAndRunsNoFrame) {
  TestGame game;
  // Has to precede the first use of the game, which launches it.
  game.ForgetPlayer();
  const auto frame = game->GetEngine().world.clock.frame;
  // Covers a missing command or argument, words that are no number, a number over the limit, a
  // single coordinate, and names or choices that don't exist.
  for (const char* line :
       {"", "dance", "wait", "wait soon", "wait 1e30", "down 5", "key enter", "click Nothing",
        "click NormalMode", "set okButton 1", "fail gravity on", "fail sign-in maybe", "shot"}) {
    const Json answer = Execute(*game, line);
    EXPECT_FALSE(answer.at("ok").get<bool>()) << line;
    EXPECT_NE(answer.value("why", ""), "") << line;
    EXPECT_TRUE(answer.contains("log") && answer.contains("exceptions")) << line;
  }
  Send(game, {"look"});
  EXPECT_EQ(game->GetEngine().world.clock.frame, frame);
}

TEST(Driver, WhatLookShowsIsEnoughToPlayATurn) {
  TestGame game;
  game.WriteSave(SavedGame{}.ToRecord());
  Json look = Send(game, {"click NormalMode", "click ResumeN", "wait 1", "look"});
  EXPECT_EQ(look.at("screen"), "Main");
  EXPECT_EQ(look.at("state").at("scoreN"), MakeCounter(100));
  ASSERT_EQ(look.at("tiles").size(), 25U);
  // Every row is 12345, so a 2 at index 5 shows that the tiles are listed by column: five 1s come
  // first.
  EXPECT_EQ(look.at("tiles").at(5).at("digit"), 2);

  // The pointer stays down, so the selection can be seen before the turn is played. Tile 6 is also
  // a 2 but was never touched.
  look = Send(game, {"down " + At(look["tiles"][0]), "move " + At(look["tiles"][5]), "look"});
  EXPECT_EQ(look["tiles"][5].at("selected"), true);
  EXPECT_EQ(look["tiles"][6].at("selected"), false);
  EXPECT_THAT(look.at("sounds").dump(), HasSubstr("number_select_0"));

  look = Send(game, {"up", "wait 2", "key back", "wait 0", "look"});
  EXPECT_GT(ReadCounter(look.at("state").at("scoreN")), 100);
  EXPECT_EQ(look.at("timeScale"), 0);
  look = Send(game, {"click Setting", "set music_vol -12", "look"});
  EXPECT_EQ(look.at("mixer").at("volume_music"), -12);
}

TEST(Driver, TheSameSeedGivesTheSameRun) {
  const auto play = [](std::uint64_t seed) {
    TestGame game({.seed = seed});
    game.NewGame();
    // "trace" keeps the pointer down, so "up" must follow to play the chain.
    return Send(game, {"trace", "up", "wait 1", "look"}).dump();
  };
  const std::string first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

TEST(Driver, EachLogLineAndExceptionIsReportedOnce) {
  TestGame game;
  game.ForgetPlayer();
  EXPECT_EQ(Send(game, {"fail file-write on"}).at("log").size(), 0U);
  EXPECT_THAT(Send(game, {"look"}).at("log").dump(), HasSubstr("The preferences were not saved"));

  game->GetEngine().mailbox.Post([] { throw std::runtime_error("boom"); });
  // This answer also takes the exception out of the log, so the check in Kill finds none when the
  // test ends.
  EXPECT_EQ(Execute(*game, "wait 1").at("exceptions").dump(), R"(["boom"])");
  EXPECT_EQ(Send(game, {"look"}).at("log").size(), 0U);
}

TEST(Driver, AShotIsWrittenAndAQuitIsAnnounced) {
  TestGame game({.size = {100, 180}});
  // The blank in the name checks that the path is read to the end of the line.
  EXPECT_FALSE(Send(game, {"shot " + (game.folder.path / "a shot.png").string()}).contains("quit"));
  EXPECT_TRUE(game.folder.Has("a shot.png"));
  const Json answer = Send(game, {"away", "return", "click Quit"});
  EXPECT_TRUE(answer.value("quit", false));
  EXPECT_THAT(answer.at("log").dump(), HasSubstr(R"({"level":"info","text":"SettingsSave"})"));
}

}  // namespace
}  // namespace vuzevoz
