/*
 * Builds what the player sees over the battle: gauges, life bar, help buttons and the panels for
 * no moves, game over, lapsed time and ad offers. BuildDisplay calls the helpers in a fixed order,
 * and they add children to the canvas and store handles to them in ui and Timer, which can then
 * drive those objects. Buttons work the other way: their actions hold references to Board, Pause
 * and ui, so those components must live as long as the buttons do. Much of the display starts
 * switched off or not interactable, and nothing here turns that back on except for the damage
 * button.
 */
#include "board/Board.h"
#include "board/Timer.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenes.h"
#include "screens/Pause.h"
#include "screens/ui.h"

namespace vuzevoz {
namespace {

// Shared height of the gauges, the clock and the two icon buttons, so that moving it moves the row
// as a whole.
constexpr float topRow = 18.45F;

// The two optional strings choose the variant in HelpButton: an empty offer gives a count badge in
// place of the ad mark, and an empty textKey gives a small lavender key in place of a wide teal
// one.
struct HelpRecipe {
  std::string name;
  std::string icon;
  // A help that costs an ad opens the offer of this name. Any other is counted.
  std::string offer{};
  // A help on a panel is a wide entry with this text.
  std::string textKey{};
};

// Returns the label and not the plate, because callers store it as the CountText that shows the
// number.
Label& CountBadge(GameObject& parent, Vec2 at) {
  GameObject& badge = Plate(parent, Theme::Well(), {at, Vec2(0.72F)}).Object();
  return Text(badge, {{}, Vec2(0.52F)}, 0.48F, Theme::yellow);
}

// Stacks three pictures of the same size on one spot and hands them to a ButtonController, along
// with the finger and the count label. The action is moved into the keycap, so it belongs to the
// button from then on.
Button& HelpButton(GameObject& parent, const HelpRecipe& help, Action action) {
  const bool wide = !help.textKey.empty();
  const Vec2 size{wide ? Theme::columnWidth : 2.25F, 1.6F};
  Button& button =
      Keycap(parent, help.name, {{}, size}, wide ? Theme::teal : Theme::lavender, std::move(action));
  GameObject& object = button.Object();
  // On a small key the icon sits left of the middle to leave the corner for the badge. With a
  // width of 2.25 the badge is centred at 1.125 - 0.42 = 0.705 and reaches 1.065, just inside the
  // edge at 1.125.
  const Vec2 face{wide ? 0.9F - size.x / 2 : -0.18F, Theme::faceLift};
  if (wide)
    Caption(object, help.textKey, {{0.2F, Theme::faceLift}, {5.5F, 1.1F}}, Theme::buttonFont, Theme::ink);

  auto& faces = object.Add<ButtonController>();
  faces.MainImage = &Icon(object, help.icon, 1.15F, face);
  // The second picture's name is built from the icon, such as "hint-spent" or
  // "plus-time-cooldown", so a new help needs such a picture beside its main one.
  faces.SecondImage =
      &Icon(object, help.icon + (help.offer == "plustime" ? "-cooldown" : "-spent"), 1.15F, face);
  // An upward fill lets this picture cover part of the main one, from the bottom up.
  faces.SecondImage->fill = Image::Fill::Upward;
  faces.LoadingImage = &Icon(object, "loading", 1.15F, face);
  faces.Finger = &Finger(object, {0, -0.7F});
  // The main picture is left as the one showing at the start, since the three share a place.
  faces.SecondImage->SetActive(false);
  faces.LoadingImage->SetActive(false);
  faces.Finger->SetActive(false);

  const float corner = size.x / 2 - 0.42F;
  if (help.offer.empty()) {
    faces.CountText = &CountBadge(object, {corner, -0.25F});
    return button;
  }
  // An offer shows the ad mark where the count badge would be, and its count goes above the mark
  // in plain ink.
  Icon(object, "ad-badge", 0.7F, {corner, -0.25F});
  faces.CountText = &Text(object, {{corner, 0.38F}, Vec2(0.5F)}, 0.45F, Theme::ink);
  // Of the offers, just the refill starts with a count written here; the labels of the others are
  // left as created.
  if (help.offer == "refill") faces.CountText->text = std::string("1");
  return button;
}

// It starts switched off.
Button& AdButton(GameObject& parent, ui& display, const HelpRecipe& help) {
  // The offer is copied into the action because the recipe is a temporary at the call sites and is
  // gone once the button is built. The display is held by reference.
  Button& button =
      HelpButton(parent, help, [&display, offer = help.offer] { display.AdsConfirmShow(offer); });
  button.SetActive(false);
  return button;
}

// Hint and refill have two buttons each, a counted one that acts on the board and one that opens
// an offer. The offer's button starts off, so the pair doesn't show twice. The order of the calls
// is the order of the children in the row.
void HelpButtons(GameObject& canvas, ui& display, Board& board) {
  GameObject& row = Row(canvas);
  row.SetLocalPosition({4, 10.18F});
  display.ButtonHolder = &row;
  display.DamageX2Button = &AdButton(row, display, {"DamageX2Button", "damage-x2", "damagex2"});
  // AdButton has just switched it off, so this must come after it.
  display.DamageX2Button->SetActive(true);
  display.ScoreX2Button = &AdButton(row, display, {"ScoreX2Button", "score-x2", "scorex2"});
  display.HintButton = &HelpButton(row, {"HintButton", "hint"}, [&board] { board.HintButton(); });
  display.AdHintButton = &AdButton(row, display, {"AdHintButton", "hint", "hint"});
  display.PlusTimeButton = &AdButton(row, display, {"PlusTimeButton", "plus-time", "plustime"});
  // The row passes false to Refill, while the button on the no-moves panel passes true.
  display.RefillButton = &HelpButton(row, {"RefillButton", "refill"}, [&board] { board.Refill(false); });
  display.AdRefillButton = &AdButton(row, display, {"AdRefillButton", "refill", "refill"});
}

// A well with an icon at its left end, and the label that fills the rest.
Label& Gauge(GameObject& object, const std::string& icon, float fontSize, Color color = Theme::cream) {
  // The object must already have its size, since the icon and label are laid out from it.
  const Vec2 size = object.size;
  // The icon fits the height but stops growing at 0.8. For the 4.1 by 0.95 score gauge the side is
  // 0.8, the icon is centred at -1.47 and ends at -1.07, and the label is 2.8 wide and starts at
  // -0.98.
  const float side = std::min(size.y - 0.12F, 0.8F);
  object.Add<Image>(Theme::Well());
  Icon(object, icon, side, {(side - size.x) / 2 + 0.18F, 0});
  return Text(object, {{side / 2 + 0.02F, 0}, {size.x - side - 0.5F, size.y - 0.2F}}, fontSize, color);
}

// The text is a child of the picture, so switching damagePic on or off takes the number with it.
void DamagePopUp(GameObject& canvas, ui& display) {
  display.damagePic = &Icon(canvas, "damage", 2.5F).Object();
  display.damagePic->Add<PopIn>(0.4F);
  display.damagePic->SetActive(false);
  display.damageText = &Text(*display.damagePic, {{}, {1.5F, 0.8F}}, 0.72F, Theme::ink);
}

void Gauges(GameObject& canvas, ui& display, Timer& timer) {
  display.scoreText = &Gauge(canvas.AddChild("score", {0.75F, topRow + 0.25F}, {4.1F, 0.95F}), "star", 0.66F);
  display.HighscoreText =
      &Gauge(canvas.AddChild("best", {0.35F, topRow - 0.52F}, {3.3F, 0.64F}), "crown", 0.4F, Theme::yellow);

  // The timer and the display hold the same object, so a change of its active state by one is seen
  // by the other. It starts hidden.
  timer.timer = display.timerimg = &Hidden(canvas, "timerimg", {4.6F, topRow}, {3.1F, 1.15F});
  display.time = &Gauge(*display.timerimg, "clock", 0.72F);
  display.time->text = "2:00";
  // The timer keeps the label's object, whereas the display keeps the label itself.
  timer.timerText = &display.time->Object();
}

void LifeBar(GameObject& canvas, ui& display) {
  GameObject& layer = canvas.AddChild("lifeTurnLayer", {4, 17.1F});
  display.lifeTurnLayer = &layer;
  GameObject& frame = Plate(layer, Theme::Well(), {{}, {10.6F, 0.76F}}).Object();
  frame.Add<PopIn>(0.85F);
  display.LifeBarBackground = &frame;
  // The bar is shifted right to clear the heart: it spans -4.45 to 5.15 in a frame that spans -5.3
  // to 5.3, and the heart fills the space at the left end.
  display.LifeBar = &Plate(frame, Theme::Bar(Theme::red), {{0.35F, 0}, {9.6F, 0.5F}}).Object();
  Icon(frame, "heart", 0.85F, {-4.85F, 0});
  display.lifeText = &Text(frame, {{}, {4, 0.6F}}, 0.46F);
  display.lifeText->shadow = Theme::ink;

  // Added to the layer and not to the frame, so it can be shown and hidden without touching the
  // life bar and takes no part in the frame's PopIn.
  display.turnLeft = &Hidden(layer, "turnLeft", {-2.2F, -0.76F}, {6.2F, 0.7F});
  display.turnLeft->Add<Image>(Theme::Well());
  display.turnLeftText = &Text(*display.turnLeft, {{}, {5.8F, 0.5F}}, Theme::smallFont, Theme::yellow);
}

void NoMovePanel(GameObject& canvas, ui& display, Board& board, Pause& pause) {
  const auto [layer, panel] = MakeDialog(canvas, "NoMatchLayer", "no_moves_title");
  display.NoMatchLayer = &layer;
  Paragraph(panel, "no_moves", 3);
  // Giving a text key makes these the wide form of the help buttons. The offer is empty here, so
  // this one carries a count badge, and the next one opens the refill offer.
  display.RefillButtonLayer =
      &HelpButton(panel, {"RefillButtonLayer", "refill", "", "redeal"}, [&board] { board.Refill(true); });
  display.AdRefillButtonLayer =
      &AdButton(panel, display, {"AdRefillButtonLayer", "refill", "refill", "redeal_for_ad"});
  MenuEntry(panel, {"PauseClick", "pause_title", "pause"}, [&pause] { pause.PauseClick(); });
}

// Shared by the two ways a game can end. The score and best labels go back through the two handle
// parameters, and the layer is the return value.
GameObject& ResultPanel(GameObject& parent, const std::string& name, const std::string& titleKey,
                        Pause& pause, Handle<Label>& score, Handle<Label>& best) {
  const Dialog dialog = MakeDialog(parent, name, titleKey);
  // Builds one row and returns its figure label. It refers to the local dialog, so it must not be
  // kept beyond this function.
  const auto result = [&dialog](const std::string& icon, const std::string& key, Color color) {
    GameObject& row = Plate(dialog.panel, Theme::Well(), {{}, {Theme::columnWidth, 1.4F}}).Object();
    Icon(row, icon, 0.95F, {-3.45F, 0});
    Caption(row, key, {{-1.5F, 0}, {2.5F, 0.8F}}, Theme::bodyFont, Theme::lilac).align = Label::Align::Left;
    Label& figure = Text(row, {{1.9F, 0}, {3.8F, 1}}, Theme::titleFont, color);
    figure.align = Label::Align::Right;
    return &figure;
  };
  score = result("star", "score", Theme::cream);
  best = result("crown", "best", Theme::yellow);
  MenuEntry(dialog.panel, {"Restart:true", "new_game", "restart", Theme::amber},
            [&pause] { pause.Restart(true); });
  MenuEntry(dialog.panel, {"Menu", "main_menu", "home"}, [&pause] { pause.Menu(); });
  return dialog.layer;
}

void OfferPanels(GameObject& parent, ui& display) {
  const Dialog offer = MakeDialog(parent, "AdsConfirmLayer", "ads_title");
  display.AdsConfirmLayer = &offer.layer;
  Icon(offer.panel, "ad-badge", 1.7F);
  // A plain label without a text key, unlike the paragraph in the notice below, so its wording has
  // to be set through adsConfirmText.
  display.adsConfirmText = &Text(offer.panel, {{}, {Theme::columnWidth, 1.9F}}, Theme::bodyFont);
  Answers(
      offer.panel, {"AdsConfirmHide", "not_now"}, [&display] { display.AdsConfirmHide(); },
      {"AdsStart", "watch", "", Theme::amber}, [&display] { display.AdsStart(); });

  const Dialog notice = MakeDialog(parent, "AdsAlreadyShowLayer", "ads_loading_title");
  display.AdsAlreadyShowLayer = &notice.layer;
  Icon(notice.panel, "loading", 1.7F);
  Paragraph(notice.panel, "ads_loading", 2);
  MenuEntry(notice.panel, {"AdsAlreadyLoadingClose", "ok"}, [&display] { display.AdsAlreadyLoadingClose(); });
}

}  // namespace

// The tutorial lifts these children by sibling index: seven lie below the panels, and its overlay comes
// tenth.
void BuildDisplay(GameObject& canvas, ui& display, Board& board, Pause& pause, Timer& timer) {
  // The seven children below the panels are the damage picture, three gauges, the life layer, the
  // Tutorial button and the row of helps. Adding or reordering a direct child of the canvas shifts
  // the indices the tutorial relies on.
  DamagePopUp(canvas, display);
  Gauges(canvas, display, timer);
  LifeBar(canvas, display);
  display.Tutorial = &IconButton(canvas, "Tutorial", "help", {7.1F, topRow}, [&pause] { pause.Tutorial(); });
  HelpButtons(canvas, display, board);

  NoMovePanel(canvas, display, board, pause);
  display.Pause = &IconButton(canvas, "Pause", "pause", {8.62F, topRow}, [&pause] { pause.PauseClick(); });
  // One parent holds four dialogs, so they count as a single sibling on the canvas.
  GameObject& panels = canvas.AddChild("panels");
  display.EndGameLayer =
      &ResultPanel(panels, "EndGameLayer", "game_over", pause, display.EndGameScore, display.EndGameHiScore);
  // The layer goes to the timer, but the labels for its score and best go to the display.
  timer.NoTimeLayer =
      &ResultPanel(panels, "NoTimeLayer", "time_up", pause, display.NoTimeScore, display.NoTimeHiScore);
  OfferPanels(panels, display);

  // These wait for the first level to begin.
  for (const auto& button : {display.Tutorial, display.DamageX2Button, display.HintButton,
                             display.PlusTimeButton, display.RefillButton}) {
    // Interactable and active are separate states: PlusTimeButton is switched off as well, and
    // turning it on would not be enough to make it respond.
    button->interactable = false;
  }
}

}  // namespace vuzevoz
