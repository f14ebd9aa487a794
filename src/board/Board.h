// The puzzle itself: its tiles, its rules and the numbers of the game in play. One class in several files:
// set-up, deal, chain, score, refill, hint, end of game and helps. Saves are taken from PlayerResource, so
// whatever changes a saved field must call ToPlayerResources.
#pragma once

#include <array>

#include "platform/physics/Physics.h"
#include "platform/ui/Controls.h"

namespace vuzevoz {

class bossPlayer;
class Level;
class Pause;
class ui;
class zeroPlayer;

// A tile's tag is its digit.
using Tile = Handle<GameObject>;
int DigitOf(const Tile& tile);

class Board final : public Component {
 public:
  static constexpr float restingCollider = 0.76F;
  // Chains to score between two grants of extra time.
  static constexpr int extraTimeCooldown = 60;

  int width = 0;
  int height = 0;
  // Protected counters. `turnTime` stays empty in normal mode.
  std::string hints, refill, score, hiScore, turnx2, damage, turnTime;
  std::string loadedBoard;
  bool endGame = false;
  int difficult = 0;
  float difficultTime = 0;
  // The one re-deal for an ad has been used.
  bool AdReward = false;
  int level = 0;
  float scaleBoard = 1;
  // A boss fell in this turn, so the refill ends by permuting the board.
  bool changelvl = false;

  // Line i joins tiles i and i + 1 of a chain or a hint.
  std::vector<Handle<LineRenderer>> lines;
  Template sampleLine;
  Handle<Pause> pause;
  // Entry k makes the digit k + 1.
  std::vector<Template> dots;

  // Flat grids, indexed as in At. Cell (0, 0) is the bottom left one.
  std::vector<int> numbers;
  std::vector<Tile> allDots;
  std::vector<int> TagForRandomRefill;

  // The chain being drawn is the first `index` entries.
  std::vector<Tile> CollectedNumbers;
  std::vector<Tile> HintNumbers;

  [[nodiscard]] Tile& At(int column, int row) {
    return allDots.at(static_cast<std::size_t>(column * height + row));
  }

  [[nodiscard]] bool InFinalLevel() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void ToPlayerResources(const std::string& data);

  // Drops an unfinished chain and completes the clearing at once, so that score and board belong together.
  void FinishTurn();

  void HintButton();
  // Shows one of the longest chains found from column `a`, row `b` on. False if it shows none.
  bool Hint(int a, int b);
  // Shows or clears the hint.
  void Draw(bool draw);

  // Spends a re-deal. `layer` says that the click came from the no-move panel.
  void Refill(bool layer);

  // For each rewarded help: the request, the reward, and the end without one.
  void AdHint();
  void AdHintRecieve();
  void AdHintClose();
  void AdRefill();
  void AdRefillRecieve();
  void AdRefillClose();
  void AdTurnX2();
  void AdTurnX2Recieve();
  void AdTurnX2Close();
  void AdPlusTime();
  void AdPlusTimeRecieve();
  void AdPlusTimeClose();

 private:
  enum class Help { Hint, Refill, TurnX2, PlusTime };

  // Set-up
  void ShowStoredValues();
  void StartMusic();
  void SetUpResumedGame();
  void SetUpNewGame();
  // Refreshes whatever shows the value with that key.
  void Display(const std::string& key);
  void Store(std::string& counter, int value, const std::string& key);

  // Deals
  void Shuffle();
  void SetUp();
  void SetUpLoaded();
  void ShuffleBoardChangeLevel();
  void CollectBoardToSave();
  void Redeal();
  void ClearGrid();
  void PlaceTiles(const std::vector<int>& digits);
  void MakeTile(int column, int row, int digit, const char* namePrefix);
  [[nodiscard]] std::vector<int> Digits() const;

  // The chain
  void Press();
  void Drag();
  bool ReachFor(const Tile& hit);
  void Release();
  void Append(const Tile& tile);
  void StepBack();
  void MakeLast(const Tile& tile);
  void CancelChain();
  void EndTurn();
  void SetTurnIsOn(bool on);
  void SetSelected(const Tile& tile, bool selected) const;
  void ShowLine(std::size_t line, const Tile& from, const Tile& to);
  [[nodiscard]] Physics::Filter GridTiles() const;

  // Scoring
  void Score(std::vector<Tile>& chain, std::size_t length);
  void DealDamage(int amount, int tiles);
  void EarnTime(int tiles);
  static void ScoreToAchieve(int newScore);
  Routine ChangeLevel();

  // Clearing and refill
  void AnimDestroy(std::vector<Tile>& chain, std::size_t length);
  void Destroy(std::vector<Tile>& chain, std::size_t length);
  Routine DecreaseRow();
  void DeleteAnim();
  void DropTiles();
  void Refilling();
  std::vector<int> Scan();

  // The hint search
  // The first neighbour whose digit differs from the tile's by one of `steps`.
  [[nodiscard]] Tile Neighbour(const Tile& tile, std::initializer_list<int> steps) const;
  void HintSearchMinus(Tile TempHintItem);
  void HintSearchPlus(Tile TempHintItem);
  void Comparer();

  // The end of a game
  // False if the test met a hole, and so has no outcome.
  bool CheckEndGame();
  void NoMatch();
  void EndGame();
  void CloseNoMatch();
  void OfferAdHint();
  void OfferAdRefill();

  // Rewarded helps
  [[nodiscard]] std::vector<Handle<Button>> ButtonsOf(Help help) const;
  void BeginRequest(Help help);
  void RestoreButtons(Help help, bool usable);
  void ShowAdRefillState();
  void EndHandOver(Help help);

  Handle<vuzevoz::ui> ui;
  Handle<zeroPlayer> zero;
  Handle<bossPlayer> boss;
  Handle<vuzevoz::Level> Level;

  bool countStep = false;
  std::vector<std::vector<Tile>> collectHint;
  bool hint = false;

  // The segment that is cast from the chain's last tile, `tempObject`, to the pointer.
  Vec2 startPosition{};
  Vec2 endPosition{};
  Tile tempObject;
  std::size_t index = 0;

  // One for each scored chain that still waits for its refill, oldest first.
  std::vector<RoutineHandle> clearings;
  std::array<bool, 4> requestedHelps{};
};

}  // namespace vuzevoz
