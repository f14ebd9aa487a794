#include "support/TestGame.h"

namespace vuzevoz {
namespace {

TEST(Saving, QuitWhileTilesClearKeepsScoreAndBoardTogether) {
  TestGame game;
  game.NewGame();
  Drag(*game, LongestChain(game->Tiles()));
  const int score = TestGame::Score();
  game.Relaunch();

  game.Resume();
  EXPECT_EQ(TestGame::Score(), score);
  EXPECT_EQ(game->Tiles().size(), 25U);
}

}  // namespace
}  // namespace vuzevoz
