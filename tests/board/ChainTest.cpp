/*
 * Drives a pointer over the tiles and checks which of them join the chain, what that shows and
 * plays, and what the release is worth. Trace leaves the pointer down so that a test can go on
 * with the chain, while Drag also releases it but does not wait for the tiles to clear. Selected
 * and ShownLines read the chain from the screen, where n tiles have n - 1 lines. TurnIsOn links
 * the parts, because a held chain and a running clearing both keep it on. The long game at the end
 * checks its turns against a model of the columns.
 */
#include "audio/AudioManager.h"
#include "board/Board.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Cell = std::pair<int, int>;

std::vector<Cell> Selected(TestGame& game) {
  std::vector<Cell> cells;
  for (const TileView& tile : game->Tiles()) {
    if (tile.selected) cells.emplace_back(tile.column, tile.row);
  }
  return cells;
}

std::size_t ShownLines(TestGame& game) {
  return game->GetEngine().world.Root().AllShown<LineRenderer>().size();
}

// A name that is not in the list counts as not playing, so a missing sound fails the test that
// expects it and does not end in a bad access.
bool Plays(TestGame& game, const std::string& name) {
  const auto& sounds = game.Find<AudioManager>().sounds;
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  return sound != sounds.end() && sound->source->IsPlaying();
}

TEST(Chains, EachTileShowsWithItsLineAndSoundInTheFrameThatReachesIt) {
  TestGame game;
  game.Resume({.rows = SavedGame::Staircase(9)});
  game->Down(game.Tile(0, 3).at);
  EXPECT_THAT(Selected(game), ElementsAre(Cell(0, 3)));
  EXPECT_TRUE(vuzevoz::Run().TurnIsOn);

  // The first tile has neither line nor sound of its own, so column 1 brings the first line and
  // number_select_0. The sound is checked before the move too, or one that was already playing
  // would pass.
  for (int column = 1; column < 9; ++column) {
    const std::string sound = fmt::format("number_select_{}", column - 1);
    EXPECT_FALSE(Plays(game, sound));
    game->Move(game.Tile(column, 3).at);
    EXPECT_TRUE(game.Tile(column, 3).selected);
    EXPECT_EQ(ShownLines(game), static_cast<std::size_t>(column));
    EXPECT_TRUE(Plays(game, sound)) << sound;
  }
  game->Up();
  EXPECT_EQ(TestGame::Score(), 100 + 729);
  EXPECT_EQ(ShownLines(game), 0U);
}

// Columns 1 to 3 hold the digits 2, 3 and 4. Moving back to the previous tile drops the last one,
// and moving to the 1 on the left is refused even when the 2 is all that remains.
TEST(Chains, OnlyTheNextDigitExtendsAndOnlyThePreviousTileStepsBack) {
  TestGame game;
  game.Resume(SavedGame{});
  Trace(*game, game.ChainOf({{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_THAT(game.TakeLog(LogLevel::Warning), testing::Not(Contains("wrong number")));

  // An equal digit, then a lower one that is not in the chain.
  for (const TileView& wrong : game.ChainOf({{3, 2}, {2, 2}})) {
    game->Move(wrong.at);
    EXPECT_THAT(game.TakeLog(LogLevel::Warning), ElementsAre("wrong number"));
    EXPECT_THAT(Selected(game), ElementsAre(Cell(1, 1), Cell(2, 1), Cell(3, 1)));
  }

  game->Move(game.Tile(2, 1).at);
  EXPECT_THAT(Selected(game), ElementsAre(Cell(1, 1), Cell(2, 1)));
  EXPECT_EQ(ShownLines(game), 1U);
  for (const TileView& tile : game.ChainOf({{1, 1}, {0, 1}})) game->Move(tile.at);
  EXPECT_THAT(Selected(game), ElementsAre(Cell(1, 1))) << "a chain never grows downward";

  // The dropped tiles can be taken again, and the release pays for the three now in the chain: 5 *
  // 3 * 3 = 45.
  for (const TileView& tile : game.ChainOf({{2, 1}, {3, 1}})) game->Move(tile.at);
  game->Up();
  EXPECT_EQ(TestGame::Score(), 100 + 45);
}

TEST(Chains, ALoneTileOrAPressBetweenTilesScoresNothing) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, game.ChainOf({{1, 1}}));
  EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
  EXPECT_THAT(game.TakeLog(LogLevel::Info), testing::IsSupersetOf({"TurnIsOn = True", "TurnIsOn = False"}));

  // The point halfway between two tiles hits neither. A press that starts there begins no chain,
  // even when the pointer then moves onto a tile.
  game->Down((game.Tile(0, 1).at + game.Tile(1, 1).at) / 2.0F);
  EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("not item"));
  game->Move(game.Tile(2, 1).at);
  EXPECT_THAT(Selected(game), IsEmpty());
  game->Up();
  EXPECT_EQ(TestGame::Score(), 100);

  game.PlayTurn(game.ChainOf({{1, 1}, {2, 1}}));
  EXPECT_EQ(TestGame::Score(), 120) << "the lone tile can be pressed again";
}

// On a staircase the tile to the right fits as well as the diagonal one, so a stray hit would be taken.
TEST(Chains, FastDiagonalDragTakesTheIntendedTiles) {
  for (int width = 5; width <= 9; ++width) {
    SCOPED_TRACE(width);
    TestGame game;
    game.Resume({.rows = SavedGame::Staircase(width)});
    const Vec2 origin = game.Tile(0, 0).at;
    const Vec2 pitch = game.Tile(1, 1).at - origin;
    // The moves reach the input without a frame between them, so the board has to work through the
    // whole path at once. FinishTurn comes before the release because the next path needs the same
    // staircase, with no tiles cleared from it.
    const auto dragInOneFrame = [&](const std::vector<Vec2>& path) {
      game->Down(origin);
      for (const Vec2 point : path) game->GetEngine().input.PointerMove(origin + point * pitch);
      game->Move(origin + path.back() * pitch);
      const std::vector<Cell> taken = Selected(game);
      game.Find<Board>().FinishTurn();
      game->Up();
      return taken;
    };

    std::vector<Cell> diagonal, zigzag;
    std::vector<Vec2> shaky, corners;
    for (int i = 0; i < width; ++i) {
      diagonal.emplace_back(i, i);
      zigzag.emplace_back(i, i % 2);
      corners.emplace_back(i, i % 2);
      // The points swing by 0.15 of the tile pitch to alternate sides of the diagonal: the first
      // is at (0.15, -0.15), the second at (0.85, 1.15).
      shaky.push_back(Vec2(static_cast<float>(i)) + Vec2(0.15F, -0.15F) * (i % 2 == 0 ? 1.0F : -1.0F));
    }
    // The first path is a single jump to the far corner, so the tiles between must be found along
    // the line. The zigzag has the opposite need, as its corners must not be cut short to a
    // straight line.
    EXPECT_EQ(dragInOneFrame({Vec2(width - 1, width - 1)}), diagonal);
    EXPECT_EQ(dragInOneFrame(shaky), diagonal);
    EXPECT_EQ(dragInOneFrame(corners), zigzag);
  }
}

// The cleared pair lies in the top row, so nothing falls and the new chain in the bottom row keeps
// its tiles. It can still grow after the refill, and both chains are paid: 20 for the pair and 45
// for the three.
TEST(ChainsWhileTilesClear, ANewChainOutlivesTheRefillAndKeepsTheTurnOn) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, game.ChainOf({{3, 4}, {4, 4}}));
  Trace(*game, game.ChainOf({{0, 0}, {1, 0}}));
  ASSERT_EQ(game->Tiles().size(), 23U);
  game->Wait(0.5);
  EXPECT_EQ(game->Tiles().size(), 25U);
  EXPECT_TRUE(vuzevoz::Run().TurnIsOn);

  game->Move(game.Tile(2, 0).at);
  game->Up();
  EXPECT_EQ(TestGame::Score(), 100 + 20 + 45);
}

// Both pairs are missing at first, which leaves 25 - 4 = 21 tiles. When the first clearing ends,
// it fills the holes of both, but the turn must stay on until the second one has run out as well.
// The board is stored by then.
TEST(ChainsWhileTilesClear, TheTurnLastsUntilTheLaterClearingEnds) {
  TestGame game;
  game.Resume(SavedGame{});
  World& world = game->GetEngine().world;
  Drag(*game, game.ChainOf({{3, 4}, {4, 4}}));
  game->Wait(0.15);
  Drag(*game, game.ChainOf({{0, 0}, {1, 0}}));
  game->Wait(0.1);
  EXPECT_EQ(game->Tiles().size(), 21U) << "0.3 s after the first release";
  EXPECT_EQ(world.FindWithTag("anim").size(), 4U);

  game->Wait(0.05);
  EXPECT_EQ(game->Tiles().size(), 25U);
  EXPECT_THAT(world.FindWithTag("anim"), IsEmpty());
  EXPECT_TRUE(vuzevoz::Run().TurnIsOn);
  game->Wait(0.2);
  EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
  EXPECT_EQ(TestGame::Stored().loadedBoard, game.ShownBoard());
}

// Clearing the 4 and 5 opens a hole at (1,2), between a 1 and a 2. The digits would fit, but the
// tiles are two columns apart and do not touch.
TEST(ChainsWhileTilesClear, ACastAcrossAHoleTakesNothing) {
  TestGame game;
  game.Resume({.rows = {"11111", "15111", "14211", "11111", "12111"}});
  Drag(*game, game.ChainOf({{1, 2}, {1, 3}}));
  Trace(*game, game.ChainOf({{0, 2}, {2, 2}}));
  EXPECT_THAT(Selected(game), ElementsAre(Cell(0, 2)));
}

// The holes are at the bottom left here. In the tests above they are at the top right, and a press
// still starts a chain there.
TEST(ChainsWhileTilesClear, APressSelectsNothingIfTheNoMoveTestMeetsAHole) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, game.ChainOf({{0, 0}, {1, 0}}));
  game->Down(game.Tile(3, 3).at);
  EXPECT_THAT(Selected(game), IsEmpty());
  EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
}

TEST(ChainsWhileTilesClear, AChainIsCancelledWhenItsTilesDropOrAreRebuilt) {
  // The first clears the row below the new chain. The second beats the boss, which rebuilds the board.
  for (const auto& [row, damage] : {std::pair(0, 0), std::pair(4, 890)}) {
    SCOPED_TRACE(row);
    TestGame game;
    game.Resume({.damage = damage});
    Drag(*game, game.ChainOf({{2, row}, {3, row}}));
    Trace(*game, game.ChainOf({{1, 1}, {2, 1}}));
    ASSERT_EQ(Selected(game).size(), 2U);

    // For row 0 the tile at (2,1) falls into the hole below it, so the chain no longer lies where
    // it was drawn. For row 4 the pair's 20 damage takes 890 past the 900 of the first boss. The
    // later release adds nothing to the 120, and a further turn shows that the board can still be
    // played.
    game->Wait(0.5);
    EXPECT_THAT(Selected(game), IsEmpty());
    EXPECT_EQ(ShownLines(game), 0U);
    EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
    game->Up();
    EXPECT_EQ(TestGame::Score(), 120);
    game.PlayTurn();
    EXPECT_GT(TestGame::Score(), 120);
  }
}

TEST(Chains, NeitherFighterNorWeaponCanBePressedOrHit) {
  TestGame game;
  game.Resume(SavedGame{});
  // The pair is not waited for, so the colliders are gathered while its clearing is still under
  // way.
  Drag(*game, game.ChainOf({{3, 0}, {4, 0}}));
  // Handles are kept because an object may be gone by the time the second loop gets to it, and the
  // test there skips those.
  std::vector<Handle<BoxCollider>> others;
  for (BoxCollider* collider : game->GetEngine().world.Root().AllShown<BoxCollider>()) {
    const GameObject& object = collider->Object();
    if (collider->enabled && object.Parent() != &game.Find<Board>().Object()) others.emplace_back(collider);
  }
  ASSERT_GE(others.size(), 3U);

  for (const auto& collider : others) {
    SCOPED_TRACE(collider->Object().name);
    game.TakeLog(LogLevel::Info);
    game->Down(game->ToPixels(collider->Bounds().centre));
    EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("not item"));
    game->Up();
  }
  // The second half holds a chain and drags it across the same colliders, which must neither
  // extend nor end it.
  game->Down(game.Tile(1, 4).at);
  for (const auto& collider : others) {
    if (collider) game->Move(game->ToPixels(collider->Bounds().centre));
  }
  EXPECT_THAT(Selected(game), ElementsAre(Cell(1, 4)));
}

// The release happens while the game is paused or out of focus, so no chain may be left waiting
// for it. The save must hold 120, the finished pair on top of 100, with nothing from the cancelled
// chain.
TEST(ChainsAndPauses, AMissedReleaseCancelsTheChainAndLetsThePauseSave) {
  for (const bool byFocus : {false, true}) {
    SCOPED_TRACE(byFocus);
    TestGame game;
    game.Resume(SavedGame{});
    game.PlayTurn(game.ChainOf({{3, 4}, {4, 4}}));
    Trace(*game, game.ChainOf({{0, 0}, {1, 0}}));
    if (byFocus) {
      game->GetEngine().SetFocused(false);
    } else {
      game->Key(KeyCode::Escape);
      game->Up();
    }
    game->Wait(0.1);

    EXPECT_THAT(Selected(game), IsEmpty());
    EXPECT_EQ(ShownLines(game), 0U);
    EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
    EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), 120);
  }
}

// Moves during the pause take nothing, however long it lasts. After it, one frame is enough to
// take the tile under the resting pointer, and the release pays 45 for all three.
TEST(ChainsAndPauses, APointerHeldThroughoutAPauseContinuesItsChain) {
  TestGame game;
  game.Resume(SavedGame{});
  Trace(*game, game.ChainOf({{0, 0}, {1, 0}}));
  game->Key(KeyCode::Escape);
  game->Move(game.Tile(2, 0).at);
  game->Wait(1);
  EXPECT_EQ(Selected(game).size(), 2U);

  game->Key(KeyCode::Escape);
  game->Frame();
  game->Up();
  EXPECT_EQ(TestGame::Score(), 100 + 45);
}

// The flag is set by hand to stand for a turn left over from before, which would otherwise carry
// into the new game.
TEST(ChainsAndPauses, ANewBoardInheritsNoTurn) {
  TestGame game;
  game->Frame();
  vuzevoz::Run().TurnIsOn = true;
  game.NewGame();
  EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
}

// Each column's digits, from the bottom.
using Columns = std::vector<std::string>;

Columns ColumnsOf(const std::vector<TileView>& tiles, int width) {
  Columns columns(static_cast<std::size_t>(width));
  for (const TileView& tile : tiles) {
    std::string& column = columns.at(static_cast<std::size_t>(tile.column));
    // This relies on Tiles() listing a column from the bottom up. A tile's row must then equal the
    // number of digits already gathered, so a gap gives a row too high and a pile one too low.
    EXPECT_EQ(tile.row, std::ssize(column)) << "a gap or a pile in column " << tile.column;
    column += std::to_string(tile.digit);
  }
  return columns;
}

// With a star after each digit the result has the form of the stored board, and without one it
// holds the bare digits for counting and sorting.
std::string Joined(const Columns& columns, const std::string& afterEach = "") {
  std::string text;
  for (const std::string& column : columns) {
    for (const char digit : column) text += digit + afterEach;
  }
  return text;
}

// It leaves the ones lying for as long as it can, so that they pile up against the allowance.
Chain PickChain(const std::vector<TileView>& tiles, Random& random) {
  std::vector<TileView> aboveOne = tiles;
  std::erase_if(aboveOne, [](const TileView& tile) { return tile.digit == 1; });
  Chain chain = LongestChain(aboveOne);
  // Without the ones there may be no chain left although the board still has a move, so the full
  // set of tiles is tried before giving up.
  if (chain.empty()) return LongestChain(tiles);
  // At least two tiles are kept, since a lone tile is no turn. Varying the length gives different
  // scores and holes.
  chain.resize(static_cast<std::size_t>(random.Range(2, static_cast<int>(chain.size()) + 1)));
  return chain;
}

struct BoardSize {
  int width;
  // A digit that the board holds more often than this is not drawn.
  int allowance;
};

class LongGame : public testing::TestWithParam<BoardSize> {};

// Each turn is worked out on a copy of the columns first, then played and compared. The seeds are
// fixed, so a failing turn comes up again at the same number.
TEST_P(LongGame, ScoreDropRefillAndStoredBoardAreRightAfterEveryTurn) {
  const auto [width, allowance] = GetParam();
  TestGame game({.seed = static_cast<std::uint64_t>(width), .fps = 10});
  game.Resume({.rows = SavedGame::Staircase(width), .refills = 1000});
  Random random(7);
  int score = 100;
  std::ptrdiff_t fullestDrawn = 0;

  for (int turn = 0; turn < 300; ++turn) {
    SCOPED_TRACE(turn);
    // A board without moves opens its panel when pressed, and the button there deals a new one.
    // The 1000 refills are meant to outlast the 300 turns.
    while (LongestChain(game->Tiles()).empty()) {
      Drag(*game, game.ChainOf({{0, 0}}));
      game->Click("RefillButtonLayer");
    }
    const int level = TestGame::Stored().level;
    const Chain chain = PickChain(game->Tiles(), random);
    Columns model = ColumnsOf(game->Tiles(), width);
    // The chain's places are blanked first and removed afterwards, since removing them one at a
    // time would shift the rows of the tiles still to be found.
    for (const TileView& tile : chain) {
      model.at(static_cast<std::size_t>(tile.column)).at(static_cast<std::size_t>(tile.row)) = ' ';
    }
    for (std::string& column : model) std::erase(column, ' ');
    score += width * static_cast<int>(chain.size() * chain.size());

    game.PlayTurn(chain);
    const Columns shown = ColumnsOf(game->Tiles(), width);
    ASSERT_EQ(std::ssize(Joined(shown)), width * width);
    ASSERT_EQ(TestGame::Score(), score);
    ASSERT_EQ(TestGame::Stored().loadedBoard, Joined(shown, "*"));

    if (TestGame::Stored().level != level) {
      // A beaten boss mixes the board, but every tile that was left is still on it.
      std::string left = Joined(model), all = Joined(shown);
      // std::ranges::includes needs both texts sorted. It also respects repeats, so three 4s left
      // over need at least three on the mixed board.
      std::ranges::sort(left);
      std::ranges::sort(all);
      ASSERT_TRUE(std::ranges::includes(all, left));
      continue;
    }
    for (std::size_t column = 0; column < model.size(); ++column) {
      // What was left of a column must have fallen to its bottom in the same order, and whatever
      // follows was drawn. Each drawn digit is counted on the board before it is added, so earlier
      // draws of the same turn count too.
      ASSERT_THAT(shown[column], testing::StartsWith(model[column]));
      for (const char drawn : shown[column].substr(model[column].size())) {
        fullestDrawn = std::max(fullestDrawn, std::ranges::count(Joined(model), drawn));
        model[column] += drawn;
      }
    }
    ASSERT_LE(fullestDrawn, allowance);
  }
  // Reaching the allowance exactly shows that it is neither too small nor too large. The level
  // check makes sure that the branch for a beaten boss was taken.
  EXPECT_EQ(fullestDrawn, allowance);
  EXPECT_GE(TestGame::Stored().level, 2);
}

INSTANTIATE_TEST_SUITE_P(EverySize, LongGame,
                         testing::Values(BoardSize{5, 8}, BoardSize{6, 12}, BoardSize{7, 17},
                                         BoardSize{8, 17}, BoardSize{9, 21}),
                         [](const auto& test) { return std::to_string(test.param.width); });

}  // namespace
}  // namespace vuzevoz
