/*
 * Assembles the game screen from the board, the battle, the display, the pause menus and the
 * tutorial, and links them to one another. BuildMain creates the board first because the battle
 * and the display take it, then the ui, Timer and Pause components, whose handles the builders
 * fill in. The remaining links between them are set once they all exist. The result is the order
 * in which the components are created and get their first frame.
 */
#include "battle/Ambient.h"
#include "board/Board.h"
#include "board/Rules.h"
#include "board/Timer.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenery.h"
#include "scenes/Scenes.h"
#include "screens/Pause.h"
#include "screens/SettingsPanel.h"
#include "screens/Tutorial.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

// From just above the banner's room to just below the battle's floor.
constexpr Box consoleArea{{4, 4.97F}, {10.7F, 12.66F}};
// The lamps and their glow use this value less 2 and less 1, which puts them behind the console.
constexpr int consoleOrder = 10;

// Leaves a gap around a tile for it to grow into when it is selected, and then puts a halo behind it.
class TileLook final : public Visual {
 public:
  // The sprite is held by reference and belongs to the same tile, so it has to live as long as
  // this component.
  TileLook(const Sprite& cap, PicturePtr haloPicture, float restingScale)
      : sprite(cap), halo(std::move(haloPicture)), pitch(restingScale) {}

  // Shrinks the drawing and not the object, so the object's own scale still shows whether the tile
  // is at rest. The detail shrinks by the same 0.9 to stay in step with the transform.
  void Adjust(DrawState& state) const override {
    constexpr float share = 0.9F;
    state.transform = state.transform * Affine::Scale(Vec2(share));
    state.detail *= share;
  }
  void Draw(const DrawState& state, DrawList& list) override {
    // A tile at its resting scale or smaller gets no halo; one that has grown past it does.
    if (Object().scale.x <= pitch) return;
    // The order is read from the sprite at each draw, so the halo stays one step behind it even if
    // the sprite is moved to another layer.
    const Sorting behind{sprite.sorting.layer, sprite.sorting.order - 1};
    list.items.push_back({halo, {state.transform, state.detail, state.tint, behind}});
  }

 private:
  const Sprite& sprite;
  PicturePtr halo;
  float pitch;
};

Template TileTemplate(int digit, float pitch) {
  // The halo and the look are loaded once per digit and copied into the function below, which runs
  // after this call has returned and can make many tiles from them.
  const PicturePtr halo = Theme::Halo()(Vec2(1.05F));
  const AnimatorController look = Platform().art.LoadLook(fmt::format("tiles/tile-{}", digit), "tile");
  return {"tile", {}, [=](GameObject& tile) {
            // The digit is kept as text in the tag, such as "7".
            tile.tag = std::to_string(digit);
            auto& sprite = tile.Add<Sprite>(look.rig, Tutorial::tileOrder);
            // The digits must read equally well in every corner.
            sprite.receivesLight = false;
            tile.Add<TileLook>(sprite, halo, pitch);
            tile.Add<Animator>(sprite, look).AddHook("destroy", std::make_unique<destroy>());
            tile.Add<BoxCollider>(Platform().physics, Box{{}, Vec2(Board::restingCollider)});
          }};
}

Board& Puzzle(GameObject& root) {
  // A mode must have been chosen by now, since its value is taken without a check for an empty
  // one. The width read here sets the scale of the console, the tiles and the line.
  const int width = FieldsOf(Run(), Run().CurrentMode().value()).width;
  const float pitch = RuleFor(width).scaleBoard;
  root.AddChild("console", consoleArea.centre)
      .Add<Sprite>(Theme::Console(consoleArea, width, pitch), consoleOrder);

  auto& board = root.AddChild("Board").Add<Board>();
  // Makes templates up to the largest board whatever the present width. They are added in order,
  // so digit 3 is at index 2.
  for (int digit = 1; digit <= largestBoard; ++digit) board.dots.push_back(TileTemplate(digit, pitch));
  board.sampleLine = {"line", {}, [pitch](GameObject& object) {
                        auto& line = object.Add<LineRenderer>(Theme::ChainLine(), Tutorial::lineOrder);
                        line.width = 0.22F * pitch;
                        // It stops short of the centres, so that the digits stay readable.
                        line.inset = 0.42F * pitch;
                      }};
  return board;
}

void Footlights(GameObject& root, ui& display) {
  // The top edge of the console is 4.97 + 12.66 / 2 = 11.3, so the lamps stand at 11.58.
  const float rim = consoleArea.centre.y + consoleArea.size.y / 2;
  for (const float x : {-0.4F, 4.0F, 8.4F}) {
    Light2D& light = Lamp(root, {x, rim + 0.28F}, 0.36F);
    Art& art = Platform().art;
    light.Object().Add<Sprite>(art.LoadRig("ui/lamp"), consoleOrder - 2);
    auto& glow = light.Object().AddChild("glow").Add<Sprite>(art.LoadRig("ui/lamp-glow"), consoleOrder - 1);
    glow.receivesLight = false;
    glow.color = ui::lampColor * Color::Bytes(255, 255, 255, 120);
    // The two lists grow together, so a lamp and its glow share an index.
    display.Lights.emplace_back(&light);
    display.Lights_sprite.emplace_back(&glow);
  }
}

void PausePanels(Pause& pause) {
  GameObject& canvas = pause.Object();
  // The pause component sits on its own canvas in the Dialogs layer, and the three dialogs become
  // children of that canvas.
  const auto [layer, panel] = MakeDialog(canvas, "pauseMenuUI", "pause_title");
  pause.pauseMenuUI = &layer;
  MenuEntry(panel, {"Resume", "continue", "play", Theme::amber}, [&pause] { pause.Resume(); });
  MenuEntry(panel, {"RestartLayer", "restart", "restart"}, [&pause] { pause.RestartLayer(); });
  MenuEntry(panel, {"Setting", "settings", "settings"}, [&pause] { pause.Setting(); });
  pause.turorial_button =
      &MenuEntry(panel, {"turorial_button", "tutorial", "help"}, [&pause] { pause.Tutorial(); });
  MenuEntry(panel, {"Menu", "main_menu", "home"}, [&pause] { pause.Menu(); });
  MenuEntry(panel, {"Quit", "quit", "quit"}, [&pause] { pause.Quit(); });

  const Dialog question = MakeDialog(canvas, "restartMenuUI", "restart");
  pause.restartMenuUI = &question.layer;
  Paragraph(question.panel, "new_game_question", 3);
  Answers(
      question.panel, {"Restart:false", "no"}, [&pause] { pause.Restart(false); },
      {"Restart:true", "yes", "", Theme::amber}, [&pause] { pause.Restart(true); });

  const Dialog dialog = MakeDialog(canvas, "SettingsLayer", "settings");
  auto& settings = dialog.layer.Add<SettingsPause>(Platform().mixer);
  // Reads the handle set at the top of this function, so the pause menu has to be built before the
  // settings dialog.
  settings.MainLayer = pause.pauseMenuUI;
  // The panel and the pause component both get the settings layer, so either can switch it.
  settings.SettingsLayer = pause.SettingsLayer = &dialog.layer;
  VolumeRows(dialog.panel, settings);
  MenuEntry(dialog.panel, {"Menu", "done", "", Theme::amber}, [&settings] { settings.Menu(); });
}

}  // namespace

ScreenOrder BuildMain(GameObject& root) {
  // Comes before the rest, as it does in BuildMenu.
  SetStage();
  Board& board = Puzzle(root);
  const std::vector<Component*> battle = BuildBattle(root, board);

  GameObject& canvas = Layer(root, "Canvas", SortingLayer::Display);
  auto& display = canvas.Add<ui>();
  auto& timer = canvas.Add<Timer>();
  auto& pause = Layer(root, "PauseMenu", SortingLayer::Dialogs).Add<Pause>();
  Footlights(root, display);
  BuildDisplay(canvas, display, board, pause, timer);
  // Must follow BuildDisplay directly, because the tutorial finds the canvas's children by index
  // and expects its overlay after them.
  Tutorial& tutorial = BuildTutorial(canvas);
  PausePanels(pause);

  // The board and the display share one Pause. These links wait until here because Pause and the
  // tutorial are built after the board.
  board.pause = display.PauseLayer = &pause;
  pause.tutorial = &tutorial;
  pause.tutorialLayers = &tutorial.Object();

  // The timer comes last in creation but first on the first frame, ahead of the board.
  ScreenOrder order{.creation = {&board, &display}, .firstFrame = {&timer, &board}};
  // The battle's components go between the display and the tutorial, in the order BuildBattle gave
  // them.
  order.creation.insert(order.creation.end(), battle.begin(), battle.end());
  order.creation.insert(order.creation.end(), {&tutorial, &pause, &timer});
  return order;
}

}  // namespace vuzevoz
