/*
 * Runs the display's own dialogs and effects. AdsConfirmShow remembers an offer's name and asks
 * the player; AdsStart looks that name up again and calls the matching request on the board. While
 * an ad is already being requested, a further offer gets a notice instead of the question. The
 * rest sets the boss's life, the doubling buttons and the lamps from the values passed in.
 */
#include "screens/ui.h"

#include "board/Board.h"
#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "screens/Holds.h"
#include "screens/Pause.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

struct Offer {
  std::string_view name;
  const char* question;
  void (Board::*request)();
};

// Doubled damage and doubled score share one request and differ only in the question.
constexpr std::array offers{
    Offer{"damagex2", "ads_confirm_damage", &Board::AdTurnX2},
    Offer{"hint", "ads_confirm_hint", &Board::AdHint},
    Offer{"refill", "ads_confirm_refill", &Board::AdRefill},
    Offer{"plustime", "ads_confirm_plustime", &Board::AdPlusTime},
    Offer{"scorex2", "ads_confirm_score", &Board::AdTurnX2},
};

const Offer* FindOffer(const std::string& name) {
  const auto* offer = std::ranges::find(offers, name, &Offer::name);
  if (offer != offers.end()) return offer;
  Log::Error("not found button");
  return nullptr;
}

}  // namespace

void ui::Awake() {
  board = GetWorld().Find<Board>();
  lifeTurnLayer->SetPosition({lifeTurnLayer->Position().x, LifeBarBackground->Position().y, Position().z});
  if (Run().InTimeTrial()) PlusTimeButton->SetActive(true);
}

void ui::OnApplicationFocus(bool focused) {
  if (!focused) PauseLayer->PauseClick();
}

void ui::AdsConfirmShow(const std::string& buttonNameTemp) {
  if (Run().adsAlreadyLoading) return AdsAlreadyLoadingShow();
  buttonName = buttonNameTemp;
  AdsConfirmLayer->SetActive(true);
  if (const Offer* offer = FindOffer(buttonName)) adsConfirmText->text = LocalText(offer->question);
  Run().GameIsPaused = true;
}

void ui::AdsStart() {
  // Set first: an ad that is not ready is handed back, and the flag cleared, before the request returns.
  Run().adsAlreadyLoading = true;
  if (const Offer* offer = FindOffer(buttonName)) std::invoke(offer->request, *board);
  AdsConfirmHide();
}

void ui::AdsConfirmHide() {
  AdsConfirmLayer->SetActive(false);
  Holds::ReleaseInput();
}

void ui::AdsAlreadyLoadingShow() {
  AdsAlreadyShowLayer->SetActive(true);
  Run().GameIsPaused = true;
}

void ui::AdsAlreadyLoadingClose() {
  AdsAlreadyShowLayer->SetActive(false);
  Holds::ReleaseInput();
}

// Suppose earlier bosses took 2000 damage and this one has 1000 health: a total of 2300 means 300
// taken, a bar filled to 0.7 and the text 700. The final level has no boss, so the bar is hidden
// before the health is looked up.
void ui::BossHealth(int damage, int level) {
  if (level == Run().FinalLevel()) return LifeBarBackground->SetActive(false);
  const int health = Run().scoreToNextLevel.at(static_cast<std::size_t>(level));
  const std::int64_t taken = std::int64_t{damage} - Run().DamageBefore(level);
  LifeBar->Get<Image>()->SetFillAmount(1 - static_cast<float>(taken) / static_cast<float>(health));
  lifeText->text = std::to_string(health - taken);
}

void ui::ShowDoubledTurns(bool remaining) {
  turnLeft->SetActive(remaining);
  DamageX2Button->interactable = ScoreX2Button->interactable = !remaining;
}

void ui::DoubleScoreInsteadOfDamage(bool score) {
  DamageX2Button->SetActive(!score);
  ScoreX2Button->SetActive(score);
}

// Switching off never reaches a wait, so all lamps go dark in one pass. Switching on waits 0.5 s,
// then 0.1 to 0.5 s after each lamp, so five lamps take 1 to 3 s. Lights_sprite needs an entry for
// each light, or at() throws.
Routine ui::LightsOnOff(bool On) {
  if (On) co_await WaitFor(0.5s);
  for (std::size_t i = 0; i < Lights.size(); ++i) {
    Lights[i]->innerRadius = On ? 0.5F : 0;
    Lights[i]->outerRadius = On ? 7.5F : 0;
    Lights_sprite.at(i)->color = lampColor * Color::Bytes(255, 255, 255, On ? 255 : 120);
    if (On) co_await WaitFor(Seconds(GetWorld().random.Range(0.1F, 0.5F)));
  }
}

void ui::CheatLvlDamage() {
  board->level = 8;
  board->damage = MakeCounter(279900);
  board->ToPlayerResources("level");
  board->ToPlayerResources("damage");
}

}  // namespace vuzevoz
