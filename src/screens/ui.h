// The in-game display. Mostly it holds the parts that the board and the battle set directly. Its own work is
// the offer dialog, the boss's life bar, the lamps, and pausing when the focus is lost.
#pragma once

#include "platform/ui/Controls.h"

namespace vuzevoz {

class Board;
class Pause;

// The faces of a help button, on the button's own object.
class ButtonController final : public Component {
 public:
  Handle<Image> MainImage;
  // For a help that is spent or cooling down.
  Handle<Image> SecondImage;
  // While the help's ad is requested.
  Handle<Image> LoadingImage;
  Handle<Label> CountText;
  // The tutorial's pointer.
  Handle<GameObject> Finger;

  [[nodiscard]] bool IsLoading() const { return LoadingImage->ActiveSelf(); }
};

inline ButtonController& Faces(const Handle<Button>& button) {
  return *button->Object().Get<ButtonController>();
}

class ui final : public Component {
 public:
  static constexpr Color lampColor = Color::Bytes(253, 240, 210);

  Handle<GameObject> timerimg;
  Handle<Label> damageText;
  Handle<GameObject> damagePic;
  Handle<Label> scoreText, HighscoreText, time, adsConfirmText;
  Handle<Label> NoTimeScore, NoTimeHiScore, EndGameScore, EndGameHiScore;
  Handle<GameObject> EndGameLayer, NoMatchLayer, AdsConfirmLayer, AdsAlreadyShowLayer, ButtonHolder;
  Handle<Button> Pause, Tutorial;
  // Those that end in Layer are on the no-move panel.
  Handle<Button> DamageX2Button, ScoreX2Button, PlusTimeButton, HintButton, AdHintButton;
  Handle<Button> AdRefillButton, AdRefillButtonLayer, RefillButton, RefillButtonLayer;
  Handle<GameObject> lifeTurnLayer, LifeBarBackground, LifeBar;
  Handle<Label> lifeText;
  Handle<GameObject> turnLeft;
  Handle<Label> turnLeftText;
  Handle<vuzevoz::Pause> PauseLayer;
  std::vector<Handle<Light2D>> Lights;
  std::vector<Handle<Sprite>> Lights_sprite;
  std::vector<Handle<Button>> ButtonHolderButtons;
  std::vector<bool> ButtonInteractable;
  Handle<Board> board;

  // The offers are "damagex2", "hint", "refill", "plustime" and "scorex2".
  void AdsConfirmShow(const std::string& buttonNameTemp);
  void AdsStart();
  void AdsConfirmHide();
  void AdsAlreadyLoadingShow();
  void AdsAlreadyLoadingClose();

  // `damage` is the total of the whole game.
  void BossHealth(int damage, int level);
  // While doubled turns remain, their count shows and no more can be asked for.
  void ShowDoubledTurns(bool remaining);
  void DoubleScoreInsteadOfDamage(bool score);
  // Off at once, or on one by one.
  Routine LightsOnOff(bool On);

  // For developers: jumps to the last boss. No control calls it.
  void CheatLvlDamage();

  void Awake() override;
  void OnApplicationFocus(bool focused) override;

 private:
  std::string buttonName;
};

}  // namespace vuzevoz
