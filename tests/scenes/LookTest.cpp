/*
 * Checks what the player sees: texts, sizes, light and the asset files. The language tests walk
 * through the panels in the narrowest window, and after each click inspect the labels on show, the
 * controls, and the text keys of the whole object tree, hidden panels included. The other tests
 * compare drawings with lights on and off, resize the camera's window, and load the pictures and
 * sounds from disk.
 */
#include "localization/LanguageManager.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using Table = std::map<std::string, std::string>;

Table TableOf(const std::string& language) {
  return ParseTextMap(Files::Read(FindAssets() / "Languages" / (language + ".json")));
}

// Labels on different panels may lie over each other, since the upper panel hides the lower.
const GameObject* PanelOf(const GameObject* object) {
  // Climbs from the object itself to the nearest ancestor that counts as a panel. Without one the
  // result is null, so all labels outside a panel are held against each other.
  for (; object != nullptr; object = object->Parent()) {
    const auto image = object->Get<Image>();
    if ((image && image->blocksPointer) || object->name == "banner" || object->name == "ExitLabel") break;
  }
  return object;
}

class EveryLanguage : public testing::TestWithParam<std::string> {
 protected:
  // The narrowest view there is.
  TestGame game{{.size = {360, 800}}};
  const Table table = TableOf(GetParam());

  // Checks after every click, so the order of the names is a path: each control must be reachable
  // from where the one before it led.
  void ClickThrough(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      game->Click(name);
      game->Wait(0.1);
      CheckKeys();
      CheckLabels();
      CheckControls();
    }
  }

  void CheckLabels() {
    Engine& engine = game->GetEngine();
    std::vector<std::pair<const Label*, Box>> placed;
    for (Label* label : engine.world.Root().AllShown<Label>()) {
      SCOPED_TRACE(label->text);
      // A key that the table lacks is shown as it is, and only keys have underscores.
      EXPECT_THAT(label->text, testing::Not(testing::HasSubstr("_")));
      const Label::Layout& layout = label->Fit(engine.rasterizer);
      // A label may shrink to fit, but by no more than a quarter: size 4 may become 3.
      EXPECT_GE(layout.fontSize, 0.75F * label->fontSize);
      for (const Label::Line& line : layout.lines) {
        // The boxes of the lines are relative to their label, so its position is added before they
        // are compared with the view and with each other.
        const Box box{line.box.centre + Vec2(label->Position()), line.box.size};
        EXPECT_TRUE(engine.camera.View().Contains(box.centre - box.size / 2.0F));
        EXPECT_TRUE(engine.camera.View().Contains(box.centre + box.size / 2.0F));
        for (const auto& [other, otherBox] : placed) {
          // The list also holds the earlier lines of the same label, so lines of one text mustn't
          // touch either.
          EXPECT_FALSE(PanelOf(&other->Object()) == PanelOf(&label->Object()) && box.Touches(otherBox))
              << other->text;
        }
        placed.emplace_back(label, box);
      }
    }
  }

  void CheckControls() {
    constexpr float fingertip = 1.01F;
    for (const ControlView& view : game->Controls()) {
      const Vec2 size = view.control->Object().size;
      EXPECT_GE(std::min(size.x, size.y), fingertip) << view.name;
    }
  }

  // Hidden panels count too.
  void CheckKeys(const GameObject& object) {
    if (const auto text = object.Get<SetText>()) {
      EXPECT_TRUE(table.contains(text->text_id)) << text->text_id;
    }
    for (const auto& child : object.Children()) CheckKeys(*child);
  }
  void CheckKeys() { CheckKeys(game->GetEngine().world.Root()); }
};

TEST_P(EveryLanguage, HasTheSameKeysAsEnglish) {
  const Table english = TableOf("en");
  // Compares the keys alone. Maps keep them sorted, so the order in the files plays no part, and a
  // key missing on either side fails.
  EXPECT_TRUE(std::ranges::equal(table, english, {}, &Table::value_type::first, &Table::value_type::first));
  for (const auto& [key, text] : table) EXPECT_FALSE(text.empty()) << key;
}

TEST_P(EveryLanguage, FitsOnEveryPanel) {
  game.ForgetPlayer();
  game.folder.Write("Settings.json", JsonText({{"language", GetParam()}}));
  // The save is chosen to fill the panels: long scores make wide labels, no hints or refills are
  // left, the board has no move, and 8 seconds let the time run out within the test.
  game.WriteSave(SavedGame{.mode = Mode::TimeTrial,
                           .rows = SavedGame::NoMoves(),
                           .score = 1'234'567,
                           .best = 2'000'000'000,
                           .hints = 0,
                           .refills = 0,
                           .seconds = 8}
                     .ToRecord());
  CheckKeys();
  CheckLabels();
  ClickThrough({"okButton", "leaderBoard", "ServiceClose", "achievement", "ServiceClose"});
  ClickThrough({"Setting", "lang_drop", "CloseList", "Menu", "cloudLoad", "ReWrite:true"});
  game->Wait(1);
  game->Key(KeyCode::Escape);
  ClickThrough({"NormalMode", "Menu", "TimeMode", "TimeModeNewGame", "TimeModeNewGameNO", "ResumeT"});
  ClickThrough({"NextTip:2", "NextTip:3", "tip3NextTime", "NextTip:5", "NextTip:6", "NextTip:7", "NextTip:8",
                "tip6Next", "NextTip:10"});

  // The press on the pause button finds that no move is left.
  ClickThrough({"Pause", "Setting", "Menu", "RestartLayer", "Restart:false", "Resume", "AdRefillButtonLayer",
                "AdsStart"});
  // The panel changes by itself while the time passes, so the labels are checked again without a
  // click.
  game->Wait(5);
  CheckLabels();
  ClickThrough({"AdCollect", "AdHintButton", "AdsConfirmHide", "PlusTimeButton", "AdsConfirmHide",
                "DamageX2Button", "AdsStart"});
  game->Wait(5);
  ClickThrough({"AdClose"});
  game.WaitUntil([] { return vuzevoz::Run().EndGameT; });
  game->Frame();
  CheckLabels();

  game->Click("Menu");
  // The last level with a six-digit damage gives the longest figures to fit there.
  game.Resume({.level = 9, .damage = 400'000});
  ClickThrough({"ScoreX2Button", "AdsStart"});
  game->Wait(5);
  ClickThrough({"AdCollect"});
}

INSTANTIATE_TEST_SUITE_P(Look, EveryLanguage, testing::Values("en", "uk", "ru"));

TEST(Look, FootlightsAndTheBackdropsLampsEachBrightenThePicture) {
  TestGame game({.size = {135, 240}});
  game.Resume(SavedGame{});
  game->Wait(3);
  Engine& engine = game->GetEngine();
  const auto brightness = [&engine] {
    engine.Draw();
    double sum = 0;
    // The shift binds tighter than the mask, so this adds up bits 16 to 23, one colour channel of
    // each pixel.
    for (const Pixel pixel : engine.renderer.Canvas().pixels) sum += pixel >> 16 & 0xFF;
    return sum;
  };
  const double lit = brightness();
  // The lights go out in two steps, so each comparison measures one group: first these alone, then
  // the lamps that remain. Each must add more than half a percent.
  for (const auto& light : game.Find<ui>().Lights) light->intensity = 0;
  const double withoutFootlights = brightness();
  for (Light2D* light : engine.world.Root().AllShown<Light2D>()) light->intensity = 0;
  EXPECT_GT(lit, 1.005 * withoutFootlights);
  EXPECT_GT(withoutFootlights, 1.005 * brightness());
}

TEST(Look, AWindowMadeNarrowerLosesSideSceneryBeforeAnythingShrinks) {
  TestGame game({.size = {1920, 1080}});
  game.Resume(SavedGame{});
  Camera& camera = game->GetEngine().camera;
  const auto boardWidth = [&game] { return game.Tile(4, 0).at.x - game.Tile(0, 0).at.x; };
  const float whole = boardWidth();
  // The height stays 1080, so down to 540 the board keeps its size. 270 is half of that, and the
  // board halves with it.
  for (const auto& [width, share] : {std::pair(900, 1.0F), {540, 1.0F}, {270, 0.5F}}) {
    SCOPED_TRACE(width);
    camera.SetWindowSize({width, 1080});
    EXPECT_NEAR(boardWidth(), share * whole, 0.5);
    EXPECT_EQ(camera.Viewport().left, 0);
    EXPECT_EQ(camera.Viewport().right, width);
    EXPECT_NEAR(game.Tile(2, 2).at.x, width / 2, 0.5);
    const int score = TestGame::Score();
    // A turn played after the resize shows that pointer positions still lead to the right tiles.
    game.PlayTurn();
    EXPECT_GT(TestGame::Score(), score);
  }
}

TEST(Assets, EveryPictureAndSoundCanBeUsedAndAllAreSmall) {
  // Opening both screens loads all that they name, and throws at the first thing missing.
  TestGame game;
  game.Resume(SavedGame{});
  Rasterizer& rasterizer = game->GetEngine().rasterizer;

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(FindAssets())) {
    if (!file.is_regular_file()) continue;
    SCOPED_TRACE(file.path());
    bytes += file.file_size();
    if (file.path().extension() == ".ogg") {
      const bool isTrack = file.path().stem().string().starts_with("music_level_");
      // Level tracks must last at least 60, other sounds just long enough not to be empty.
      EXPECT_GE(SoundFileLength(file.path()), isTrack ? 60 : 0.1);
    }
    if (file.path().extension() != ".svg") continue;
    const RigPtr rig = Rig::FromSvg(Files::Read(file.path()));
    for (const Rig::Part& part : rig->parts) {
      // A part without a picture has nothing to draw and isn't a fault.
      if (!part.picture) continue;
      EXPECT_GT(rasterizer.Rasterize(*part.picture, 12).width, 2) << part.name << " is empty";
    }
  }
  EXPECT_LT(bytes, 12'000'000U);
}

}  // namespace
}  // namespace vuzevoz
