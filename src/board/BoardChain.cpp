#include "audio/AudioManager.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/Pause.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void Board::Update() {
  Input& input = Platform().input;
  if (!pause->pauseMenuUI->ActiveSelf() && input.TakeKey(KeyCode::Escape)) pause->PauseClick();
  endPosition = Platform().camera.ScreenToWorld(input.Pointer());

  const bool playing = !Run().GameIsPaused;
  if (playing && input.Pressed()) {
    Press();
  } else if (playing && input.Held()) {
    Drag();
  } else if (playing && input.Released()) {
    Release();
  } else if (!input.Held()) {
    // A chain whose release went unseen would keep the turn, and with it the save, waiting for ever.
    CancelChain();
  }
}

void Board::OnApplicationFocus(bool focused) {
  if (!focused) CancelChain();
}

Physics::Filter Board::GridTiles() const {
  return [this](const GameObject& object) { return object.Parent() == &Object(); };
}

void Board::Press() {
  CancelChain();
  if (!CheckEndGame() || Run().GameIsPaused) return;

  const Tile tile = Platform().physics.OverlapPoint(endPosition, GridTiles());
  if (!tile) return Log::Info("not item");
  SetTurnIsOn(true);
  Draw(false);
  MakeLast(tile);
  SetSelected(tile, true);
  CollectedNumbers.at(index++) = tile;
}

// A fast drag crosses several tiles in one frame, so the cast is repeated along the pointer's whole path.
void Board::Drag() {
  if (index == 0) return;
  const Engine& engine = Platform();
  Tile hit;
  for (const Vec2 pixel : engine.input.Path()) {
    for (int cast = 0; cast < width; ++cast) {
      endPosition = engine.camera.ScreenToWorld(pixel);
      hit = engine.physics.Linecast(startPosition, endPosition, GridTiles());
      if (!hit || !ReachFor(hit)) break;
    }
  }
  if (hit && hit != tempObject) Log::Warning("wrong number");
}

bool Board::ReachFor(const Tile& hit) {
  // While a turn's holes are open, a cast can fly through one and hit a tile further off.
  const Vec2 cells = glm::abs(Vec2(hit->Position()) - startPosition) / scaleBoard;
  if (std::max(cells.x, cells.y) > 1.5F) return false;

  const int rise = DigitOf(hit) - DigitOf(tempObject);
  if (rise == 1) {
    Append(hit);
  } else if (rise == -1 && hit->name == "owned") {
    StepBack();
  }
  return hit == tempObject;
}

void Board::Append(const Tile& tile) {
  tempObject->name = tile->name = "owned";
  ShowLine(index - 1, tempObject, tile);
  MakeLast(tile);
  SetSelected(tile, true);
  GetWorld().Find<AudioManager>()->Play(fmt::format("number_select_{}", index - 1));
  CollectedNumbers.at(index++) = tile;
}

void Board::StepBack() {
  const Tile removed = std::exchange(CollectedNumbers.at(--index), {});
  MakeLast(index > 0 ? CollectedNumbers.at(index - 1) : Tile{});
  SetSelected(removed, false);
  removed->name = "ok";
  if (index > 0) lines.at(index - 1)->SetActive(false);
}

void Board::MakeLast(const Tile& tile) {
  if (tempObject) tempObject->Get<BoxCollider>()->enabled = true;
  tempObject = tile;
  if (!tile) return;
  // The cast starts at this tile's centre, so its own collider would always be the first hit.
  tile->Get<BoxCollider>()->enabled = false;
  startPosition = endPosition = tile->Position();
}

void Board::Release() {
  MakeLast({});
  // The chain is over before it is scored, so that the turn can end with it.
  if (const std::size_t length = std::exchange(index, 0); length > 0) Score(CollectedNumbers, length);
  std::ranges::fill(CollectedNumbers, Tile{});
}

void Board::CancelChain() {
  if (index == 0) return;
  while (index > 0) StepBack();
  EndTurn();
}

// Turns can overlap: a new chain may begin while the last one still clears.
void Board::EndTurn() { SetTurnIsOn(index > 0 || !clearings.empty()); }

void Board::SetTurnIsOn(bool on) {
  Run().TurnIsOn = on;
  Log::Info("TurnIsOn = {}", on ? "True" : "False");
}

void Board::SetSelected(const Tile& tile, bool selected) const {
  // The collider shrinks as the tile grows, so the pointer meets it where it did at rest.
  tile->scale = Vec2(scaleBoard * (selected ? 1.25F : 1));
  tile->Get<BoxCollider>()->size = Vec2(selected ? 0.6F : restingCollider);
}

void Board::ShowLine(std::size_t line, const Tile& from, const Tile& to) {
  lines.at(line)->points = {from->Position(), to->Position()};
  lines.at(line)->SetActive(true);
}

}  // namespace vuzevoz
