/*
 * Builds the main menu: a workshop scene in the background, the main panel, a page and a question
 * for each of two game modes, the settings, the cloud dialogs and two toasts. The modes share
 * their code through a table of recipes that holds pointers to members of MainMenu, so one
 * function builds both. Handles to what is built are stored in MainMenu, and buttons call back
 * into it. BuildMenu relies on order: the main panel and the mode pages come before the code that
 * copies their handles.
 */
#include "battle/Level.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenery.h"
#include "scenes/Scenes.h"
#include "screens/MainMenu.h"
#include "screens/SettingsPanel.h"

namespace vuzevoz {
namespace {

using Operation = void (MainMenu::*)();

// What differs between the two modes' panels.
struct ModeRecipe {
  // Used to form text keys and the icon's name, as "mode_normal" and "mode-normal".
  std::string key;
  // Start of the object names for this mode, such as NormalModeLayer and NormalModeNewGame.
  std::string operationPrefix;
  // Ends the names of the continue button and the size slider, as in ResumeN and size_dropN.
  std::string fieldSuffix;
  // Spelled out because it doesn't follow the prefix in both modes: the prefix TimeMode goes with
  // TimeTrialModeStart.
  std::string startName;
  // These five have the same type, so the compiler won't notice if two are swapped in the table.
  // Keep the initialisers in this order.
  Operation open, resume, newGame, start, decline;
  // Pointers to members, not to objects: they say which handle of a given menu to fill. The three
  // share a type, so their order in the table matters too.
  Handle<GameObject> MainMenu::*layer, MainMenu::*question, MainMenu::*resumeButton;
  Handle<Slider> MainMenu::*slider;
  Theme::Tone tone;
};

// The order here is the order of the mode buttons on the main panel and of the pages on the
// canvas.
const std::array modes{
    ModeRecipe{"normal", "NormalMode", "N", "NormalModeStart", &MainMenu::NormalMode,
               &MainMenu::NormalModeResume, &MainMenu::NormalModeNewGame, &MainMenu::NormalModeStart,
               &MainMenu::NormalModeNewGameNO, &MainMenu::NormalLayer, &MainMenu::NormalLayerNewGame,
               &MainMenu::ResumeN, &MainMenu::size_dropN, Theme::amber},
    ModeRecipe{"time", "TimeMode", "T", "TimeTrialModeStart", &MainMenu::TimeMode, &MainMenu::TimeModeResume,
               &MainMenu::TimeModeNewGame, &MainMenu::TimeTrialModeStart, &MainMenu::TimeModeNewGameNO,
               &MainMenu::TimeLayer, &MainMenu::TimeLayerNewGame, &MainMenu::ResumeT, &MainMenu::size_dropT,
               Theme::teal},
};

// Centre shared by the column of main buttons and the two cloud dialogs, so the dialogs open over
// the buttons.
constexpr Vec2 overButtons{4, 3.5F};

// A page takes the main panel's place, so nothing behind it needs dimming.
Dialog Page(GameObject& canvas, const std::string& name, const std::string& titleKey) {
  // The image on the layer is the scrim that MakeDialog put there. The card has its own image on a
  // child, so it still shows and blocks the pointer.
  const Dialog page = MakeDialog(canvas, name, titleKey, {4, 4.3F});
  page.layer.Get<Image>()->enabled = false;
  return page;
}

// The action keeps a plain pointer to the menu, so the menu must outlive the buttons that hold it.
Action Bind(MainMenu& menu, Operation operation) { return std::bind_front(operation, &menu); }

Level& Workshop(GameObject& root) {
  auto& level = root.AddChild("Level").Add<Level>();
  level.Levels = {&Backdrop(root, "menu-0")};
  // One backdrop covers the basic width. A wider view would show an empty strip, so a second one
  // is placed exactly one such width to the right.
  if (Platform().camera.View().size.x > level.basicScreenWidthInWorldUnits) {
    level.Levels.emplace_back(&Backdrop(root, "menu-1"));
    level.Levels.back()->SetLocalPosition({level.basicScreenWidthInWorldUnits, 0});
  }

  // The spotlight, the figures and the digits are placed relative to this height, so they move
  // together when it changes.
  constexpr float bench = 8.6F;
  auto& spotlight = root.AddChild("spotlight", {4.4F, bench + 1.5F}).Add<Light2D>();
  spotlight.color = Theme::cream;
  spotlight.intensity = 0.26F;
  spotlight.innerRadius = 3;
  spotlight.outerRadius = 7;
  // The hero has the higher drawing order, 110 against the boss's 100.
  Figure(root.AddChild("hero", {2.1F, bench + 1.5F}), "hero/hero-0", "hero", 110);
  Figure(root.AddChild("boss", {7.2F, bench}), "bosses/boss-0", "boss", 100);
  IdlingDigit(root, 1, {4.0F, bench + 0.15F}, 0.8F);
  IdlingDigit(root, 2, {4.8F, bench - 0.1F}, 0.8F);
  return level;
}

Button& ServiceButton(GameObject& row, const std::string& name, const std::string& icon,
                      const std::string& key, Action action) {
  // Three of these and the two gaps between them fill the column's width exactly.
  const Vec2 size{(Theme::columnWidth - 2 * Theme::gap) / 3, 2};
  Button& button = Keycap(row, name, {{}, size}, Theme::dusk, std::move(action));
  // The button does nothing until other code makes it interactable through the handle that the
  // caller stores.
  button.interactable = false;
  Icon(button.Object(), icon, 1, {0, 0.32F});
  Caption(button.Object(), key, {{0, -0.46F}, {size.x - 0.3F, 0.5F}}, Theme::smallFont).shadow = Theme::ink;
  return button;
}

void MainPanel(GameObject& canvas, MainMenu& menu) {
  // The column goes inside MainLayer, so switching that one object hides the main panel as a
  // whole.
  menu.MainLayer = &canvas.AddChild("MainLayer");
  GameObject& column = Column(*menu.MainLayer);
  column.SetLocalPosition(overButtons);
  for (const ModeRecipe& mode : modes) {
    const Vec2 size{Theme::columnWidth, 1.65F};
    // The prefix alone names the button, while the icon uses a dash where the text key uses an
    // underscore.
    MenuEntry(column, {mode.operationPrefix, "mode_" + mode.key, "mode-" + mode.key, mode.tone, size},
              Bind(menu, mode.open));
  }

  // A row nested in the column lets the three buttons stand side by side and still count as one
  // entry of the column.
  GameObject& services = Row(column);
  menu.leaderBoard = &ServiceButton(services, "leaderBoard", "podium", "leaderboards",
                                    Bind(menu, &MainMenu::ShowLeaderBoard));
  menu.achievement = &ServiceButton(services, "achievement", "trophy", "achievements",
                                    Bind(menu, &MainMenu::ShowAchievement));
  menu.cloudLoad = &ServiceButton(services, "cloudLoad", "cloud", "cloud", Bind(menu, &MainMenu::CloudLoad));

  GameObject& last = Row(column);
  MenuEntry(last, {"Setting", "settings", "settings", Theme::dusk, {5.5F, Theme::buttonHeight}},
            Bind(menu, &MainMenu::Setting));
  MenuEntry(last, {"Quit", "quit", "", Theme::dusk, {2.6F, Theme::buttonHeight}},
            Bind(menu, &MainMenu::Quit));
  // Hangs on MainLayer and not on the column, so the stack doesn't place it, but it is still
  // hidden along with the panel.
  menu.DebugCloudLog = &Text(*menu.MainLayer, {{4, -1.5F}, {10, 1.8F}}, 0.3F, Theme::lilac);
}

Slider& SizeSlider(GameObject& panel, const std::string& name) {
  GameObject& heading = panel.AddChild("heading", {}, {Theme::columnWidth, 0.8F});
  Caption(heading, "board_size", {{-1.3F, 0}, {5.6F, 0.8F}}, Theme::bodyFont).align = Label::Align::Left;
  Label& shown = Text(heading, {{2.9F, 0}, {2.4F, 0.8F}}, 0.7F, Theme::yellow);
  shown.align = Label::Align::Right;

  Slider& slider = SliderBar(panel, name, Theme::columnWidth, smallestBoard, largestBoard, smallestBoard);
  // The label is held by reference, which works because it and the slider are both children of the
  // same panel. The one value is printed on both sides of the sign.
  slider.onValueChanged = [&shown](float size) { shown.text = fmt::format("{0}×{0}", size); };
  // The slider got its value before the callback was attached, so without this call the heading
  // would stay blank until the player moved the slider.
  slider.onValueChanged(slider.Value());
  return slider;
}

void ModePanel(GameObject& canvas, MainMenu& menu, const ModeRecipe& mode) {
  const auto [layer, panel] = Page(canvas, mode.operationPrefix + "Layer", "mode_" + mode.key);
  // Writes through the recipe's member pointer: in the normal mode this sets menu.NormalLayer, in
  // the time mode menu.TimeLayer.
  menu.*mode.layer = &layer;
  Paragraph(panel, "mode_" + mode.key + "_about", 3);
  // Keeps the whole object and not the button, so the entry can be taken out of the panel when
  // there is no game to continue.
  menu.*mode.resumeButton = &MenuEntry(panel, {"Resume" + mode.fieldSuffix, "continue", "play", Theme::teal},
                                       Bind(menu, mode.resume))
                                 .Object();
  menu.*mode.slider = &SizeSlider(panel, "size_drop" + mode.fieldSuffix);
  MenuEntry(panel, {mode.operationPrefix + "NewGame", "new_game", "", Theme::amber},
            Bind(menu, mode.newGame));
  MenuEntry(panel, {"Menu", "back", "back"}, Bind(menu, &MainMenu::Menu));

  // The question is a second page beside the first, not a child of it, so hiding one leaves the
  // other as it is. Its two answers run the recipe's decline and start operations.
  const Dialog question = Page(canvas, mode.operationPrefix + "Question", "new_game");
  menu.*mode.question = &question.layer;
  Paragraph(question.panel, "new_game_question", 3);
  Answers(question.panel, {mode.operationPrefix + "NewGameNO", "no"}, Bind(menu, mode.decline),
          {mode.startName, "yes", "", Theme::amber}, Bind(menu, mode.start));
}

void SettingsDialog(GameObject& canvas, MainMenu& menu) {
  const auto [layer, panel] = Page(canvas, "SettingsLayer", "settings");
  auto& settings = layer.Add<SettingsMenu>(Platform().mixer);
  // MainLayer is copied from the menu here, so MainPanel must have run before.
  settings.MainLayer = menu.MainLayer;
  settings.SettingsLayer = menu.SettingsLayer = &layer;
  VolumeRows(panel, settings);
  // The small gap keeps the heading close to its list, apart from the other rows of the card.
  GameObject& language = Column(panel, 0.1F);
  Caption(language, "settings_language", {{}, {Theme::columnWidth, 0.7F}}, Theme::bodyFont).align =
      Label::Align::Left;
  menu.lang_drop = &DropdownList(language, "lang_drop");
  MenuEntry(panel, {"Menu", "done", "", Theme::amber}, [&settings] { settings.Menu(); });
}

GameObject& Toast(GameObject& canvas, const std::string& name, const std::string& key, Vec2 at,
                  const Skin& skin) {
  // Starts hidden and has no button, so its owner shows and hides it through the handle.
  GameObject& toast = Hidden(canvas, name, at, {9.6F, 1.2F});
  toast.Add<PopIn>(0.8F);
  toast.Add<Image>(skin);
  Caption(toast, key, {{0, 0.03F}, {8.9F, 0.7F}}, Theme::bodyFont);
  return toast;
}

void CloudDialogs(GameObject& canvas, MainMenu& menu) {
  const Dialog question = MakeDialog(canvas, "QuestionCloudGame", "cloud_title", overButtons);
  menu.QuestionCloudGame = &question.layer;
  Paragraph(question.panel, "cloud_question", 4);
  // Both answers go to the same method, with true for yes and false for no.
  Answers(
      question.panel, {"ReWrite:false", "no"}, [&menu] { menu.ReWrite(false); },
      {"ReWrite:true", "yes", "", Theme::amber}, [&menu] { menu.ReWrite(true); });

  // This dialog has no button, so the player can't dismiss it and code has to close it when
  // loading ends or fails.
  const Dialog loading = MakeDialog(canvas, "Loading", "cloud_title", overButtons);
  menu.Loading = &loading.layer;
  Icon(loading.panel, "cloud", 2.4F);
  Paragraph(loading.panel, "cloud_loading", 1);

  menu.Loading_failed =
      &Toast(canvas, "Loading_failed", "cloud_failed", {4, 8.1F}, Theme::Keycap(Theme::red));
}

}  // namespace

ScreenOrder BuildMenu(GameObject& root) {
  SetStage();
  // Runs before the menu is built, and its lists are the start of the order returned below.
  ScreenOrder order = BuildLongLived(root);
  Level& level = Workshop(root);

  GameObject& canvas = Layer(root, "Canvas", SortingLayer::Display);
  auto& menu = canvas.Add<MainMenu>();
  Icon(canvas, "logo", 10.2F, {4, 16.1F});
  MainPanel(canvas, menu);
  for (const ModeRecipe& mode : modes) ModePanel(canvas, menu, mode);
  // The layers exist once the loop above has run, so this can't be moved into ModePanel: the first
  // page would get an empty handle for the second.
  for (const auto& layer : {menu.NormalLayer, menu.TimeLayer}) {
    auto& back = layer->Add<Back_button>();
    back.MainLayer = menu.MainLayer;
    back.NormalLayer = menu.NormalLayer;
    back.TimeLayer = menu.TimeLayer;
  }
  SettingsDialog(canvas, menu);
  CloudDialogs(canvas, menu);
  menu.ExitLabel = &Toast(canvas, "ExitLabel", "exit_hint", {4, -1.85F}, Theme::Well());

  // The menu comes after the long-lived components in both lists, while the level is listed for
  // creation alone.
  order.creation.insert(order.creation.end(), {&level, &menu});
  order.firstFrame.push_back(&menu);
  return order;
}

}  // namespace vuzevoz
