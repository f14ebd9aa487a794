/*
 * Plays the levels from the first boss to the endless stretch after the last, and checks the
 * fight, the saved progress and the picture on the way. The first test adds up damage turn by turn
 * next to the game's own counter. Two more cut into the end of a level at chosen moments, by
 * pausing or by leaving. The window tests repeat the journey in five window shapes, measuring the
 * backdrops in world units while the game runs and then looking for gaps in the drawn pixels.
 */
#include "battle/Arena.h"
#include "board/Board.h"
#include "services/Reports.h"

namespace vuzevoz {
namespace {

Json Achievements(const TestGame& game) {
  const std::string file = "services/achievements.json";
  return game.folder.Has(file) ? ParseJsonObject(game.folder.Read(file)) : Json::object();
}

TEST(Journey, EveryBossFallsAtItsThresholdAndPlayGoesOnAfterTheLast) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 800)}) {
    TestGame game({.size = size, .fps = 20});
    game->Frame();
    // The sums at which the bosses fall are 100, 250, 450, 700, 1000, 1250, 1450, 1600 and 1700.
    vuzevoz::Run().scoreToNextLevel = {100, 150, 200, 250, 300, 250, 200, 150, 100};
    game.NewGame();
    int damage = 0;
    int threshold = 0;
    for (std::size_t level = 0; level < 9; ++level) {
      SCOPED_TRACE(fmt::format("width {}, level {}", size.x, level));
      ExpectFightersInPlace(game, level);
      for (threshold += vuzevoz::Run().scoreToNextLevel[level]; damage < threshold;) {
        ASSERT_EQ(TestGame::Stored().level, level);
        ASSERT_EQ(ReadCounter(TestGame::Stored().damage), damage);
        const Chain chain = LongestChain(game->Tiles());
        const auto before = game->Tiles();
        damage += static_cast<int>(5 * chain.size() * chain.size());
        game.PlayTurn(chain);

        // A refill alone changes nothing but the chain's tiles and those above them.
        const bool permuted = std::ranges::any_of(before, [&](const TileView& tile) {
          // Rows count upwards, so this holds for a tile that was in the chain or stood above one
          // of its tiles in the same column. Those may change in a refill; a new digit elsewhere
          // means that the board was dealt anew, which is expected just when the boss falls.
          const auto under = [&](const TileView& gone) {
            return gone.column == tile.column && gone.row <= tile.row;
          };
          return std::ranges::none_of(chain, under) && game.Tile(tile.column, tile.row).digit != tile.digit;
        });
        EXPECT_EQ(permuted, damage >= threshold);
      }
      // Damage beyond the threshold is dropped: a chain of five deals 125 against the first boss,
      // yet the next level starts from 100.
      damage = threshold;
      ASSERT_EQ(TestGame::Stored().level, level + 1);
      EXPECT_EQ(Achievements(game).size(), level + 1);
      EXPECT_EQ(Achievements(game).value(bossAchievements[level], 0), 100);
      game.WaitUntil(Fighting);
    }

    // Past the ninth boss there is no threshold left, so a turn must still score but bring no
    // tenth change of level.
    const int score = TestGame::Score();
    game.PlayTurn();
    game->Wait(16);
    EXPECT_GT(TestGame::Score(), score);
    ExpectFightersInPlace(game, 9);
    EXPECT_EQ(game.Events("ChangeLevel").size(), 9U);
  }
}

// After the last blow: before the jump, in it, on the wreck, on the way back, in the change, in the slide and
// as the next boss runs in.
constexpr std::array moments{0.1, 1.8, 2.8, 4.2, 5.5, 6.7, 8.4};

TEST(Journey, PausingAtAnyMomentOfTheLevelsEndHaltsItAndResumingFinishesIt) {
  TestGame game({.fps = 20});
  for (std::size_t level = 0; level < moments.size(); ++level) {
    SCOPED_TRACE(moments[level]);
    if (level == 0) ResumeAt(game, 0);
    // One point short of this boss's threshold, so that the next strike ends the level. The same
    // game is carried on from round to round, one level further each time.
    game.Find<Board>().damage = MakeCounter(vuzevoz::Run().DamageBefore(static_cast<int>(level) + 1) - 1);
    Strike(game);
    game->Wait(moments[level]);
    game->Click("Pause");
    game->Wait(0.5);
    const auto places = [&] {
      return std::array{game.Find<zeroPlayer>().Position(), game.Find<bossPlayer>().Position(),
                        game.Find<Level>().Levels[level]->Position()};
    };
    const auto before = places();
    game->Wait(10);
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(Fighting());

    game->Click("Resume");
    // The time played before the pause is taken off: a pause at 8.4 leaves 1.6 for the rest.
    game.WaitUntil(Fighting, 10 - moments[level]);
    ExpectFightersInPlace(game, level + 1);
    EXPECT_EQ(Achievements(game).size(), level + 1);
  }
}

TEST(Journey, LeavingAtAnyMomentOfTheLevelsEndResumesInTheNextLevel) {
  TestGame game({.size = {1280, 800}, .fps = 20});
  ResumeAt(game, 2);
  int level = 2;
  for (auto moment = moments.rbegin(); moment != moments.rend(); ++moment) {
    SCOPED_TRACE(*moment);
    // The level is raised first, so it already names the one to come. Seven moments lead from
    // level 2 to level 9.
    game.Find<Board>().damage = MakeCounter(vuzevoz::Run().DamageBefore(++level) - 1);
    Strike(game);
    game->Wait(*moment);
    ASSERT_FALSE(Fighting());
    game->Click("Pause");
    game->Click("Menu");
    game.Resume();
    EXPECT_EQ(TestGame::Stored().level, level);
    EXPECT_EQ(game->Tiles().size(), 25U);
    ExpectFightersInPlace(game, static_cast<std::size_t>(level));
  }
}

// The backdrops that are on stand edge to edge, in their order, and reach across the view.
void ExpectWholeStrip(TestGame& game) {
  const Level& level = game.Find<Level>();
  const Box view = game->GetEngine().camera.View();
  constexpr float slack = 0.002F;
  // Sweeps from the left edge of the view to the right, with `covered` as the point reached so
  // far. In a view 20 wide it starts at -10; a backdrop at -7 takes it to 0 and one at 7 takes it
  // to 14, past the edge at 10.
  float covered = -view.size.x / 2;
  bool begun = false;
  for (std::size_t i = 0; i < level.Levels.size() && covered < view.size.x / 2 - slack; ++i) {
    const GameObject& backdrop = *level.Levels[(i + Level::opening) % level.Levels.size()];
    const float left = backdrop.DrawnLocalPosition().x - 7;
    // Backdrops that are off, or that end before the point reached, have no part in what is seen.
    if (!backdrop.ActiveSelf() || left + 14 <= covered + slack) continue;
    ASSERT_LE(left, covered + slack) << backdrop.name;
    // The first one may start left of the view, but a later one must not overlap its neighbour.
    ASSERT_TRUE(!std::exchange(begun, true) || left >= covered - slack) << backdrop.name;
    covered = left + 14;
  }
  ASSERT_GE(covered, view.size.x / 2 - slack);
  ASSERT_LE(view.size.y, 26);
}

// Follows the action until the fight is on.
void Watch(TestGame& game) {
  const Box view = game->GetEngine().camera.View();
  const auto& boss = game.Find<bossPlayer>();
  bool bossWasAway = false;
  game.WaitUntil([&] {
    ExpectWholeStrip(game);
    const bool away = !boss.ActiveSelf() || boss.Position().x > 13;
    // True just in the step in which the boss stops being away. The front of its sprite must then
    // still be about at the right edge of the view.
    if (std::exchange(bossWasAway, away) && !away) {
      const float front = boss.sprite->Position().x + boss.sprite->pose.front().x - 1.8F;
      EXPECT_GT(front, view.centre.x + view.size.x / 2 - 0.3F) << "The boss pops into view";
    }
    EXPECT_LT(game.Find<zeroPlayer>().Position().x + 0.7F, view.centre.x + view.size.x / 2);
    // A failed ASSERT leaves only the helper that it stands in, so the wait has to look for
    // failures itself.
    return Fighting() || testing::Test::HasFailure();
  });
}

void ExpectLevelShown(TestGame& game, std::size_t index) {
  const Level& level = game.Find<Level>();
  const float overhang = std::max(level.screenWidthInWorldUnits - 14, 0.0F) / 2;
  ExpectWholeStrip(game);
  ExpectFightersInPlace(game, index);
  EXPECT_TRUE(level.Levels[index]->ActiveSelf());
  // The last backdrop has no successor to fill the right side, so it is shifted until it ends at
  // the edge. With a width of 20 the overhang is 3 and it spans -4 to 10.
  EXPECT_EQ(level.Levels[index]->Position().x, index == 9 ? overhang : 0);
  EXPECT_TRUE(index < 9 || std::abs(level.board_background->Position().x - 4) < 0.001F);

  const Vec2 window(game.options.size), first = game.Tile(0, 0).at, last = game.Tile(4, 4).at;
  // The centres of the outer columns are four tiles apart, hence eight halves.
  const float halfTile = (last.x - first.x) / 8;
  EXPECT_NEAR(first.x + last.x, window.x, 1);
  EXPECT_TRUE(first.x >= halfTile && first.y + halfTile <= window.y && last.y >= halfTile);
}

class WindowShape : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WindowShape, StripIsWholeInEveryLevelNewOrResumedAndInEverySlide) {
  // The frames fall between the physics steps, so the gliding pictures are checked too.
  TestGame game({.size = {GetParam().first, GetParam().second}, .fps = 36});
  game->Frame();
  vuzevoz::Run().scoreToNextLevel.assign(9, 1);
  game.OpenPanel(Mode::Normal);
  game->Click("NormalModeNewGame");
  const Box view = game->GetEngine().camera.View();
  EXPECT_LT(game.Find<zeroPlayer>().Position().x + 2, view.centre.x - view.size.x / 2);
  for (std::size_t level = 0; level <= 9 && !HasFailure(); ++level) {
    SCOPED_TRACE(level);
    if (level > 0) Strike(game);
    Watch(game);
    ExpectLevelShown(game, level);
  }

  for (int level = 0; level <= 9 && !HasFailure(); ++level) {
    SCOPED_TRACE(fmt::format("resumed at {}", level));
    game.Kill();
    // Clears what earlier rounds left with the services, so that the level resumed comes from the
    // save written next.
    std::filesystem::remove_all(game.folder.path / "services");
    ResumeAt(game, level);
    ExpectLevelShown(game, static_cast<std::size_t>(level));
    if (level != 0 && level != 8) continue;
    Strike(game);
    Watch(game);
  }
}

// By how much, out of 255, the colour behind the strip shows in the worst pixel of the view.
int Leak(TestGame& game) {
  Engine& engine = game->GetEngine();
  // Returns a copy of the canvas, so the second drawing doesn't overwrite the first picture. Where
  // the scene is opaque both pictures agree; where it is open, the blue byte differs.
  const auto over = [&](Color background) {
    engine.renderer.background = background;
    engine.Draw();
    return engine.renderer.Canvas();
  };
  const Bitmap dark = over({0, 0, 0}), bright = over({0, 0, 1});
  const PixelRect view = engine.camera.Viewport();
  int leak = 0;
  for (int y = view.top; y < view.bottom; ++y) {
    for (int x = view.left; x < view.right; ++x)
      leak =
          std::max(leak, static_cast<int>(bright.Row(y)[x] & 0xFF) - static_cast<int>(dark.Row(y)[x] & 0xFF));
  }
  return leak;
}

TEST_P(WindowShape, NothingShowsThroughTheJoinsOnTheMenuOrInTheLastSlide) {
  // Smoothed edges let a trace through; a gap lets through everything.
  constexpr int unseen = 16;
  TestGame game({.size = {GetParam().first, GetParam().second}, .fps = 36});
  EXPECT_LE(Leak(game), unseen) << "menu";
  game.Kill();
  ResumeAt(game, 8);
  Strike(game);
  // The slide has begun once the ninth backdrop has moved left of the centre.
  game.WaitUntil([&] { return game.Find<Level>().Levels[8]->Position().x < 0; });
  for (int picture = 0; picture < 6; ++picture, game->Wait(0.25)) EXPECT_LE(Leak(game), unseen) << picture;
}

INSTANTIATE_TEST_SUITE_P(Journey, WindowShape,
                         testing::Values(std::pair(432, 960), std::pair(540, 960), std::pair(720, 960),
                                         std::pair(1280, 800), std::pair(1680, 720)));

}  // namespace
}  // namespace vuzevoz
