/*
 * Tests the rewarded ads and the banner by playing through the screens of a TestGame. A test asks
 * for a help, lets its ad end in some way, and then checks the stored values, the controls, the
 * log and whether play goes on. RewardedHelp takes each help through four outcomes in one game,
 * and the tests after it deal with running turns, abandoned boards and leaving the app. SlowAds
 * takes the network's place where the moment at which a load ends matters.
 */
#include "board/Board.h"
#include "screens/Pause.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A time trial in which every help costs an ad.
SavedGame OutOfHelps() { return {.mode = Mode::TimeTrial, .hints = 0, .refills = 0}; }

// Accepting the offer starts the ad, or leaves it waiting if a turn is still running.
void AskFor(TestGame& game, const std::string& button) {
  game->Click(button);
  game->Click("AdsStart");
}

void WatchAndClose(TestGame& game) {
  game.WaitUntil([&] { return game->CanClick("AdCollect"); }, 6);
  game->Click("AdCollect");
  // Lets the game react to the closing before the caller checks anything.
  game->Frame();
}

// The state that an ad has to give back: time runs, nothing is paused or still requested, and the
// banner is gone.
void ExpectLivePlay(TestGame& game) {
  EXPECT_TRUE(game->CanClick("Pause"));
  EXPECT_EQ(game->GetEngine().world.clock.timeScale, 1);
  EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
  EXPECT_FALSE(vuzevoz::Run().adsAlreadyLoading);
  EXPECT_FALSE(game->BannerShows());
}

// Everything that a help can give, apart from the seconds.
struct Holdings {
  int hints = 0;
  bool adRefillUsed = false;
  bool newBoard = false;
  int doubledTurns = 0;
  int cooldown = 0;

  // Comparing all the fields also catches a help that gives something besides its own reward.
  bool operator==(const Holdings&) const = default;
};

// One help: the button that asks for it, the slot under which its ad is logged, and what a watched
// ad gives. Two buttons may share a slot, as DamageX2Button and ScoreX2Button do with TurnX2.
struct HelpCase {
  const char* button;
  const char* slot;
  Holdings granted;
  double seconds = 0;
  // The level at which the game is resumed: 9 for ScoreX2Button and 0 for the others.
  int level = 0;
};

// PrintToStringParamName uses this to name each test after its button.
void PrintTo(const HelpCase& help, std::ostream* out) { *out << help.button; }

// NotReady means that no ad was there when it was asked for, and FailedToShow that one was loaded
// but refused to appear.
enum class Outcome { Watched, ClosedEarly, NotReady, FailedToShow };

class RewardedHelp : public testing::TestWithParam<HelpCase> {
 protected:
  // Plays from the help's button to the outcome, and checks that it gave all of the help or nothing.
  void Play(Outcome outcome) {
    const HelpCase& help = GetParam();
    const std::string board = game.ShownBoard();
    const Handle<Button> button = Control();
    game->Click(help.button);
    // Compared at the end with 0.05 seconds of slack, so the 8 seconds spent on a watched ad must
    // not run down the clock.
    const double secondsBefore = vuzevoz::Run().SecondsLeft();
    // AdLog then returns the lines of this outcome alone.
    game->log.clear();
    game->Click("AdsStart");

    // In the other two outcomes no ad comes up, so there is nothing to wait for or to close.
    if (outcome == Outcome::Watched || outcome == Outcome::ClosedEarly) {
      EXPECT_FALSE(button->interactable);
      EXPECT_TRUE(Faces(button).IsLoading());
      // 8 seconds reach past the point where the reward is given, and 4.5 do not.
      game->Wait(outcome == Outcome::Watched ? 8 : 4.5);
      game->Click("AdClose");
    }
    game->Frame();

    const bool granted = outcome == Outcome::Watched;
    const ModeFields stored = TestGame::Stored();
    const Holdings held{ReadCounter(stored.hint), stored.AdReward, game.ShownBoard() != board,
                        ReadCounter(stored.turnx2), ReadCounter(vuzevoz::Run().turnTime)};
    // An empty Holdings is also what OutOfHelps starts with, so without a reward nothing may have
    // changed.
    EXPECT_EQ(held, granted ? help.granted : Holdings{});
    // A new board has to be stored as soon as it is shown, or a save would bring back the old one.
    EXPECT_EQ(stored.loadedBoard, game.ShownBoard());
    // The refill for an ad changes the board directly and does not pass through the counter.
    EXPECT_EQ(ReadCounter(stored.refill), 0);
    EXPECT_NEAR(vuzevoz::Run().SecondsLeft(), secondsBefore + (granted ? help.seconds : 0), 0.05);
    EXPECT_EQ(game->CanClick(help.button), !granted);
    EXPECT_FALSE(Faces(button).IsLoading());
    // A used refill swaps the main image for the second one, while PlusTimeButton shows both
    // during its cooldown.
    EXPECT_EQ(Faces(button).MainImage->ActiveSelf(), !held.adRefillUsed);
    EXPECT_EQ(Faces(button).SecondImage->ActiveSelf(), held.adRefillUsed || held.cooldown > 0);
    EXPECT_EQ(Faces(game.Find<ui>().AdRefillButton).CountText->text, held.adRefillUsed ? "" : "1");
    EXPECT_EQ(game.Find<ui>().turnLeft->ActiveSelf(), held.doubledTurns > 0);
    EXPECT_EQ(game->CanClick("HintButton"), held.hints > 0);
    ExpectLivePlay(game);
  }

  Handle<Button> Control() {
    const auto controls = game->Controls();
    return std::ranges::find(controls, GetParam().button, &ControlView::name)
        ->control->Object()
        .Get<Button>();
  }

  std::vector<std::string> AdLog() {
    std::vector<std::string> lines;
    for (const LogLine& line : game->log) {
      // The prefix has 8 characters, so "[AdMob] Hint closed" becomes "Hint closed".
      if (line.text.starts_with("[AdMob] ")) lines.push_back(line.text.substr(8));
    }
    return lines;
  }

  TestGame game;
};

// Each outcome has to leave the slot ready for the next.
TEST_P(RewardedHelp, OnlyAnAdWatchedToItsEndGrantsItAndNoneCostsTime) {
  const std::string slot = GetParam().slot;
  // Puts the line in front for the Hint slot and drops it for the others: after a reward, Hint
  // expects "Hint rewarded: 1" and "Hint closed", but Refill just "Refill closed".
  const auto onlyHintSays = [&](const std::string& line, std::vector<std::string> rest) {
    if (slot == "Hint") rest.insert(rest.begin(), line);
    return rest;
  };
  SavedGame saved = OutOfHelps();
  saved.level = GetParam().level;
  // Set before the game is resumed, because that is when the four slots load their first ads.
  game->Fail("ad-load", true);
  game.Resume(saved);
  EXPECT_THAT(AdLog(), ElementsAre("Hint load failed: No fill", "Refill load failed: No fill",
                                   "TurnX2 load failed: No fill", "PlusTime load failed: No fill"));

  // Loads work again, but the slot is still empty when the button is clicked. That request has to
  // fetch an ad, or the next outcome would have none that could fail to show.
  game->Fail("ad-load", false);
  Play(Outcome::NotReady);
  EXPECT_EQ(AdLog(), onlyHintSays("Hint not ready", {}));

  game->Fail("ad-show", true);
  Play(Outcome::FailedToShow);
  EXPECT_THAT(AdLog(), ElementsAre(slot + " failed to show: The ad can't be shown"));

  game->Fail("ad-show", false);
  // Gives the load that replaces the failed ad a frame in which to arrive.
  game->Frame();
  Play(Outcome::ClosedEarly);
  EXPECT_THAT(AdLog(), ElementsAre(slot + " closed"));

  Play(Outcome::Watched);
  EXPECT_EQ(AdLog(), onlyHintSays("Hint rewarded: 1", {slot + " closed"}));
}

// Seconds and level are 0 where they are left out. PlusTimeButton is the one help that adds
// seconds, 60 of them, and it starts a cooldown of 60.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedHelp,
    testing::Values(HelpCase{"AdHintButton", "Hint", {.hints = 3}},
                    HelpCase{"AdRefillButton", "Refill", {.adRefillUsed = true, .newBoard = true}},
                    HelpCase{"DamageX2Button", "TurnX2", {.doubledTurns = 30}},
                    HelpCase{"ScoreX2Button", "TurnX2", {.doubledTurns = 30}, 0, 9},
                    HelpCase{"PlusTimeButton", "PlusTime", {.cooldown = 60}, 60}),
    testing::PrintToStringParamName());

TEST(Ads, NoMovePanelGivesWayOnlyToAWatchedAd) {
  TestGame game;
  game.Resume({.rows = SavedGame::NoMoves(), .refills = 0});
  Drag(*game, game.ChainOf({{0, 0}}));
  AskFor(game, "AdRefillButtonLayer");
  // Leaves the ad before its end, so the panel has to stay, with the game paused and the banner
  // showing.
  game->Key(KeyCode::Escape);
  game->Frame();
  EXPECT_TRUE(vuzevoz::Run().GameIsPaused);
  EXPECT_TRUE(game->BannerShows());

  game->Frame();
  AskFor(game, "AdRefillButtonLayer");
  WatchAndClose(game);
  // The refill must bring a board on which a chain can be drawn again.
  EXPECT_THAT(LongestChain(game->Tiles()), testing::Not(IsEmpty()));
  ExpectLivePlay(game);
}

TEST(Ads, ClosingAWatchedAdResumesAGameThatWasLeftBehindIt) {
  TestGame game;
  game.Resume(OutOfHelps());
  AskFor(game, "AdHintButton");
  game->Wait(6);
  game->Away();
  // The hints are given before the ad is closed, so the save made on leaving has to hold them
  // already.
  EXPECT_EQ(ReadCounter(game.ReadSave().at("hintT")), 3);
  game->Return();
  WatchAndClose(game);
  ExpectLivePlay(game);
}

TEST(Ads, AdWaitsForTheTurnAndASecondOfferIsTurnedAway) {
  TestGame game;
  game.Resume(OutOfHelps());
  Drag(*game, LongestChain(game->Tiles()));
  AskFor(game, "AdHintButton");
  // Asks for a second help while the first ad is still waiting for the turn.
  game->Click("PlusTimeButton");
  // Without a running turn the rest would prove nothing, so the test stops here.
  ASSERT_TRUE(vuzevoz::Run().TurnIsOn);
  EXPECT_TRUE(game->CanClick("AdsAlreadyLoadingClose"));

  game.WaitUntil([&] { return game->CanClick("AdClose"); }, 1);
  // A full board of 5 by 5 has 25 tiles, which shows that the ad came up after the turn had filled
  // the gaps.
  EXPECT_EQ(game->Tiles().size(), 25U);
  WatchAndClose(game);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hintT), 3);
  ExpectLivePlay(game);
}

TEST(Ads, AdThatWaitsForATurnIsDroppedWithItsBoard) {
  // One way leaves for the menu and resumes the stored game, and the other restarts it.
  for (const auto& wayOut : {std::vector<std::string>{"Menu", "TimeMode", "ResumeT"},
                             std::vector<std::string>{"RestartLayer", "Restart:true"}}) {
    SCOPED_TRACE(wayOut.front());
    TestGame game;
    game.Resume(OutOfHelps());
    Drag(*game, LongestChain(game->Tiles()));
    AskFor(game, "DamageX2Button");
    game->Click("Pause");
    for (const std::string& control : wayOut) game->Click(control);
    // Long enough for a request that was wrongly kept to show its ad and pay out.
    game->Wait(6);
    EXPECT_EQ(ReadCounter(vuzevoz::Run().turnx2T), 0);
    ExpectLivePlay(game);

    // The dropped request must not block the same help on the new board.
    game.WaitUntil([&] { return game->CanClick("DamageX2Button"); });
    AskFor(game, "DamageX2Button");
    WatchAndClose(game);
    EXPECT_EQ(ReadCounter(vuzevoz::Run().turnx2T), 30);
  }
}

// Stands in for the game's ad network, and keeps each load waiting until the test lets it through.
class SlowAds final : public AdNetwork {
 public:
  // Takes over the engine's network and keeps it for passing calls on. The engine owns the result,
  // so the reference is good only while it stays installed.
  static SlowAds& Install(Engine& engine) {
    auto slow = std::make_unique<SlowAds>();
    slow->real = std::move(engine.adNetwork);
    engine.adNetwork = std::move(slow);
    return static_cast<SlowAds&>(*engine.adNetwork);
  }

  void Initialize(AdEvent ready) override { real->Initialize(ready); }
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override {
    return real->CreateBanner(unit);
  }
  // Only rewarded ads are held back; the start and the banners go straight to the real network.
  void LoadRewardedAd(const std::string&, AdLoaded done) override { waiting.push_back(done); }

  void Fail() {
    // The list is emptied before the callbacks run, so a load that one of them asks for waits for
    // the next call and does not disturb this loop.
    for (const AdLoaded& done : std::exchange(waiting, {})) done(nullptr, "Too slow");
  }
  // The ads arrive with the next frame.
  void Deliver() {
    for (const AdLoaded& done : std::exchange(waiting, {})) {
      real->LoadRewardedAd("", [this, done](std::shared_ptr<RewardedAd> ad, const std::string& error) {
        delivered.push_back(ad);
        done(std::move(ad), error);
      });
    }
  }
  // One entry for each delivered ad, in the order of delivery.
  [[nodiscard]] std::vector<bool> Alive() const {
    std::vector<bool> alive;
    for (const auto& ad : delivered) alive.push_back(!ad.expired());
    return alive;
  }

 private:
  std::unique_ptr<AdNetwork> real;
  std::vector<AdLoaded> waiting;
  // Weak pointers, so that watching an ad does not keep it alive.
  std::vector<std::weak_ptr<RewardedAd>> delivered;
};

TEST(Ads, LoadsThatFailInTheBackgroundLeaveAPausedGameAlone) {
  TestGame game;
  SlowAds& network = SlowAds::Install(game->GetEngine());
  game.OpenPanel(Mode::Normal);
  game->Click("NormalModeNewGame");
  game->Click("Pause");
  network.Fail();
  game->Frame();

  // One error for each of the four slots.
  EXPECT_THAT(game.TakeLog(LogLevel::Error), testing::SizeIs(4));
  EXPECT_TRUE(vuzevoz::Run().GameIsPaused);
  EXPECT_EQ(game->GetEngine().world.clock.timeScale, 0);
  EXPECT_TRUE(game->BannerShows());
  game->Click("Resume");
  EXPECT_FALSE(game->CanClick("DamageX2Button")) << "It waits for the first level";
}

TEST(Ads, LoadThatFailsInTheBackgroundLeavesAnotherHelpsRequestAlone) {
  TestGame game;
  game.Resume(OutOfHelps());
  // Installed after the first ads have loaded, so PlusTime has one to show, and the load that
  // follows its closing is the first to be held back.
  SlowAds& network = SlowAds::Install(game->GetEngine());
  AskFor(game, "PlusTimeButton");
  game->Click("AdClose");
  game->Frame();

  Drag(*game, LongestChain(game->Tiles()));
  // The turn that has just begun keeps this request waiting while the other slot's load fails.
  AskFor(game, "AdHintButton");
  network.Fail();
  EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre("[AdMob] PlusTime load failed: Too slow"));
  EXPECT_TRUE(vuzevoz::Run().adsAlreadyLoading);
  WatchAndClose(game);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hintT), 3);
}

TEST(Ads, ShownAdLivesUntilItClosesAndAReplacedOneIsDestroyed) {
  TestGame game;
  SlowAds& network = SlowAds::Install(game->GetEngine());
  game.Resume(OutOfHelps());
  network.Deliver();
  AskFor(game, "AdHintButton");
  game->Wait(6);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hintT), 3);
  // The reward has already asked for a replacement, but the ad on the screen must stay alive until
  // it is closed.
  EXPECT_THAT(network.Alive(), ElementsAre(true, true, true, true));

  // The reward and the closing have each asked for a new ad.
  WatchAndClose(game);
  EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("[AdMob] Hint closed"));
  network.Deliver();
  game->Frame();
  // The first four are the ads of the start, and the last two are Hint's replacements. The shown
  // ad went with its closing, and the fifth went when the sixth took its place.
  EXPECT_THAT(network.Alive(), ElementsAre(false, true, true, true, false, true));
}

TEST(Ads, BannerThatFailedToLoadNeverShowsButIsStillReported) {
  TestGame game;
  game->Fail("ad-load", true);
  game.Resume(SavedGame{});
  // Loads would work again from here, yet the banner that failed must stay away.
  game->Fail("ad-load", false);
  game->Click("Pause");
  game->Wait(1);
  EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains("Banner load failed: No fill"));
  EXPECT_FALSE(game->BannerShows());
  // The event is sent once although no banner was seen.
  EXPECT_THAT(game.Events("Ads"), testing::SizeIs(1));
}

void ExpectBannerCoversNothing(TestGame& game) {
  // Dialogs grow into place.
  game->Wait(0.5);
  ASSERT_TRUE(game->BannerShows());
  const auto& roots = game->GetEngine().world.Root().Children();
  const Box banner = (*std::ranges::find(roots, "banner", &GameObject::name))->Bounds();
  const Box& view = game->GetEngine().camera.View();
  // The banner's lower edge has to lie on that of the view, and the next check makes it at least
  // as wide.
  EXPECT_NEAR(banner.centre.y - banner.size.y / 2, view.centre.y - view.size.y / 2, 0.01);
  EXPECT_GE(banner.size.x, view.size.x);

  const float top = banner.centre.y + banner.size.y / 2;
  for (const ControlView& shown : game->Controls()) {
    const Box control = shown.control->Object().Bounds();
    EXPECT_GE(control.centre.y - control.size.y / 2, top) << shown.name;
  }
  Board& board = game.Find<Board>();
  // The position is the tile's centre, so half its size is taken off to reach the lower edge.
  EXPECT_GE(board.At(0, 0)->Position().y - board.scaleBoard / 2, top);
}

TEST(Ads, BannerCoversNeitherTheBoardNorAControlInAnyWindow) {
  // From very narrow to very wide, since the layout depends on the proportions.
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, {450, 1000}, {300, 1200}, {768, 1024}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    TestGame game({.size = size, .fps = 20});
    // Without moves the first drag leads to the panel for that, and the single second lets the
    // game end soon after the refill.
    game.Resume({.mode = Mode::TimeTrial, .rows = SavedGame::NoMoves(), .seconds = 1});
    EXPECT_FALSE(game->BannerShows());
    Drag(*game, game.ChainOf({{0, 0}}));
    // These clicks lead through the panels one after another, and the banner has to fit below each
    // of them.
    for (const char* control : {"PauseClick", "Setting", "Menu", "RestartLayer", "Restart:false", "Resume"}) {
      game->Click(control);
      ExpectBannerCoversNothing(game);
    }
    // The refill puts the game back into play, where no banner may show.
    game->Click("RefillButtonLayer");
    EXPECT_FALSE(game->BannerShows());

    // The clock runs out, and the end of the game brings the banner back.
    game.WaitUntil([] { return vuzevoz::Run().EndGameT; });
    ExpectBannerCoversNothing(game);
    game->Click("Menu");
    EXPECT_FALSE(game->BannerShows());
  }
}

}  // namespace
}  // namespace vuzevoz
