/*
 * Passes sign-in, scores, achievements and the two overlays on to the platform's game services
 * client. Start asks for the sign-in, and its outcome decides whether the three menu buttons can
 * be used. The menu hands over its buttons through InitButton, which may happen before or after
 * that outcome, so both paths set the buttons' state.
 */
#include "services/PlayServicesGoogle.h"

#include "platform/Engine.h"
#include "screens/MainMenu.h"

namespace vuzevoz {
namespace {

GameServices& Client() { return *Platform().gameServices; }
// A score or achievement that fails to arrive is neither logged nor sent again from here.
void IgnoreResult(bool /*succeeded*/) {}

}  // namespace

void PlayServicesGoogle::Start() {
  Client().Authenticate([this](SignInStatus status) { ProcessAuthentication(status); });
}

void PlayServicesGoogle::ProcessAuthentication(SignInStatus status) {
  const bool signedIn = status == SignInStatus::Success;
  SetButtonsUsable(signedIn);
  Log::Info("{}", signedIn ? "Play Services: authenticated" : "Play Services: not authenticated");
}

void PlayServicesGoogle::InitButton(MainMenu& menu) {
  Log::Info("InitButton");
  LeaderBoard = menu.leaderBoard;
  Achievement = menu.achievement;
  CloudLoad = menu.cloudLoad;
  mainMenu = &menu;
  for (const auto& button : {LeaderBoard, Achievement, CloudLoad}) button->SetActive(true);
  SetButtonsUsable(Client().IsAuthenticated());
}

void PlayServicesGoogle::SetButtonsUsable(bool usable) {
  for (const auto& button : {LeaderBoard, Achievement, CloudLoad}) {
    // The sign-in can finish before InitButton has filled the handles, which are still empty then.
    if (button) button->interactable = usable;
  }
}

void PlayServicesGoogle::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  Client().ReportScore(leaderboardId, score, IgnoreResult);
}

void PlayServicesGoogle::UnlockAchievement(const std::string& id) {
  Client().ReportProgress(id, 100.0, IgnoreResult);
}

void PlayServicesGoogle::IncrementAchievement(const std::string& id, int stepsToIncrement) {
  Client().IncrementAchievement(id, stepsToIncrement, IgnoreResult);
}

void PlayServicesGoogle::ShowLeaderboardsUI() { Client().ShowLeaderboards(); }

void PlayServicesGoogle::ShowAchievementUI() { Client().ShowAchievements(); }

}  // namespace vuzevoz
