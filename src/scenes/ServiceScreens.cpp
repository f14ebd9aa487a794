/*
 * Shows full-screen pages for leaderboards, achievements and an ad, and a banner along the bottom
 * edge. OpenAboveAll makes the object with its canvas, and the caller's function then fills it.
 * The three full pages get a Cover, whose Close removes the page and reports back, and are handed
 * to Platform().Cover; the banner has neither and is returned to the caller. The ad adds a
 * Countdown, which reports a full viewing apart from the closing.
 */
#include "scenes/ServiceScreens.h"

#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "services/Reports.h"

namespace vuzevoz {
namespace {

// A screen that covers the game until its close control, or the back key, is pressed.
class Cover final : public Component {
 public:
  // Calling an empty std::function throws, so the default is a function that does nothing.
  Action onClosed = [] {};

  void Close() {
    Object().Destroy();
    onClosed();
  }
  void Update() override {
    if (Platform().input.TakeKey(KeyCode::Escape)) Close();
  }
};

// Adds up frame times until `length` is reached, then calls onDone once: later updates return at
// the first check. The three handles must be set before Start, since Show writes to all of them.
class Countdown final : public Component {
 public:
  Countdown(Seconds total, Action done) : length(total.count()), onDone(std::move(done)) {}

  Handle<Label> status;
  Handle<Image> bar;
  Handle<GameObject> collect;

  void Start() override { Show(); }
  void Update() override {
    if (watched >= length) return;
    // The cap keeps one long frame, such as after a stall, from counting as more than longestFrame
    // of viewing.
    watched += std::min(Time().realDeltaTime, Clock::longestFrame);
    Show();
    if (watched >= length) onDone();
  }

 private:
  void Show() {
    const bool done = watched >= length;
    // Rounding up shows 5 with 4.2 seconds left, and never 0 while time remains.
    status->text = done ? LocalText("ad_rewarded")
                        : fmt::format("{} {}", LocalText("ad_countdown"), std::ceil(length - watched));
    bar->SetFillAmount(static_cast<float>(watched / length));
    collect->SetActive(done);
  }

  double length;
  double watched = 0;
  Action onDone;
};

GameObject& OpenAboveAll(const std::string& name, const std::function<void(GameObject&)>& build) {
  const auto onTop = [&build](GameObject& object) {
    object.KeepAcrossScreens();
    // The canvas comes before `build`, because OpenAd's function looks it up to change its layer.
    object.Add<Canvas>(SortingLayer::System);
    build(object);
  };
  return Platform().world.Instantiate({name, {}, onTop});
}

void OpenServiceScreen(const std::string& titleKey, const std::function<void(GameObject& panel)>& fill) {
  Platform().Cover(OpenAboveAll(titleKey, [&](GameObject& screen) {
    auto& cover = screen.Add<Cover>();
    const auto [layer, panel] = MakeDialog(screen, "dialog", titleKey);
    layer.SetActive(true);
    layer.Get<Image>()->color.a = 0.88F;
    fill(panel);
    // Added after `fill`, so the button stands last in the panel's column.
    MenuEntry(panel, {"ServiceClose", "close", "", Theme::amber}, [&cover] { cover.Close(); });
  }));
}

std::string ScoreText(std::int64_t score) { return std::to_string(score); }

// 83450 ms gives 83 seconds and so 1:23.4; tenths are cut off, not rounded. There is no hours
// field, so an hour reads 60:00.0.
std::string PlayTimeText(std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / 1000;
  return fmt::format("{}:{:02}.{}", seconds / 60, seconds % 60, milliseconds % 1000 / 100);
}

struct Leaderboard {
  const char* id;
  const char* icon;
  const char* titleKey;
  std::string (*text)(std::int64_t);
};

constexpr std::array leaderboards{
    Leaderboard{GPGSIds::leaderboard_top_score__normal_mode, "mode-normal", "leaderboard_normal", ScoreText},
    Leaderboard{GPGSIds::leaderboard_top_score__time_limit_mode, "mode-time", "leaderboard_time", ScoreText},
    Leaderboard{GPGSIds::leaderboard_play_time_time_limit_mode, "clock", "leaderboard_play_time",
                PlayTimeText},
};

// Takes the list by value because it removes entries from it. The first three left are shown in
// the order given, as nothing is sorted here.
void LeaderboardTable(GameObject& panel, const Leaderboard& board, std::vector<std::int64_t> scores) {
  GameObject& table = Plate(panel, Theme::Well(), {{}, {Theme::columnWidth, 3.7F}}).Object();
  Icon(table, board.icon, 1.9F, {-2.85F, -0.4F});
  Caption(table, board.titleKey, {{0, 1.25F}, {7.8F, 0.7F}}, Theme::bodyFont, Theme::lilac);

  // Every new game submits its best score, which for a new player is 0.
  std::erase_if(scores, [](std::int64_t score) { return score <= 0; });
  for (std::size_t rank = 0; rank < 3; ++rank) {
    const float y = 0.4F - 0.8F * static_cast<float>(rank);
    const Color color = rank == 0 ? Theme::yellow : Theme::cream;
    Text(table, {{-0.9F, y}, {0.7F, 0.7F}}, Theme::bodyFont, Theme::lilac).text =
        fmt::format("{}.", rank + 1);
    Label& score = Text(table, {{1.7F, y}, {4.1F, 0.7F}}, Theme::buttonFont, color);
    score.text = rank < scores.size() ? board.text(scores[rank]) : "—";
    score.align = Label::Align::Right;
  }
}

// Returns the object that holds the achievement's picture.
GameObject& AchievementTile(GameObject& row, const std::string& key, bool unlocked) {
  GameObject& tile = Plate(row, Theme::Well(), {{}, {4.45F, 1.85F}}).Object();
  GameObject& picture = tile.AddChild("picture", {-1.35F, 0});
  Caption(tile, key, {{0.78F, 0}, {2.55F, 1.5F}}, Theme::smallFont, unlocked ? Theme::yellow : Theme::lilac);
  Icon(tile, unlocked ? "check" : "lock", 0.55F, {-0.85F, -0.52F});
  return picture;
}

}  // namespace

void ServiceScreens::OpenLeaderboards(const LeaderboardScores& scores) {
  OpenServiceScreen("leaderboards", [&scores](GameObject& panel) {
    for (const Leaderboard& board : leaderboards) {
      // A board without an entry gets an empty list, and so three dashes.
      LeaderboardTable(panel, board,
                       scores.contains(board.id) ? scores.at(board.id) : std::vector<std::int64_t>{});
    }
  });
}

void ServiceScreens::OpenAchievements(const AchievementProgress& progress) {
  OpenServiceScreen("achievements", [&progress](GameObject& panel) {
    constexpr float gap = 0.15F;
    GameObject& grid = Column(panel, gap);
    int count = 0;
    const auto add = [&](const char* id, const std::string& key) -> std::pair<GameObject&, Color> {
      // An even count opens a new row and an odd one joins the last: tiles 0 and 1 share a row, 2
      // starts the next. The count runs on through both loops, so the grid may hold nothing but
      // rows.
      GameObject& row = count++ % 2 == 0 ? Row(grid, gap) : *grid.Children().back();
      // An achievement with no entry counts as locked, as does one below 100.
      const bool unlocked = progress.contains(id) && progress.at(id) >= 100;
      return {AchievementTile(row, key, unlocked), unlocked ? Color{} : Color{0.48F, 0.44F, 0.62F}};
    };

    for (std::size_t i = 0; i < bossAchievements.size(); ++i) {
      const auto [picture, tint] = add(bossAchievements[i], fmt::format("achievement_boss_{}", i));
      GameObject& figure = picture.AddChild("boss", {0.05F, -0.72F});
      figure.scale = Vec2(0.35F);
      auto& sprite = figure.Add<Sprite>(Platform().art.LoadRig(fmt::format("bosses/boss-{}", i)), 0);
      // The figure has to go on the canvas's own layer, or it would be sorted apart from the page
      // it belongs to.
      sprite.sorting = {SortingLayer::System, 0};
      sprite.receivesLight = false;
      sprite.color = tint;
    }
    for (std::size_t i = 0; i < scoreAchievements.size(); ++i) {
      const auto [picture, tint] = add(scoreAchievements[i].id, fmt::format("achievement_score_{}", i));
      Icon(picture, fmt::format("medal-{}", i), 1.35F).color = tint;
    }
  });
}

// `watched` runs when the full length has passed, `closed` whenever the cover closes. Leaving
// early gives only `closed`; staying to the end gives `watched` first, then `closed`.
void ServiceScreens::OpenAd(Seconds length, std::function<void()> watched, std::function<void()> closed) {
  Platform().Cover(OpenAboveAll("ad", [&](GameObject& screen) {
    // The banner opens later, with the pause menu, and must not come out on top.
    screen.Get<Canvas>()->layer = SortingLayer::Ad;
    Blocker(screen, Theme::night);
    auto& cover = screen.Add<Cover>();
    cover.onClosed = closed;
    Caption(screen, "ad_label", {{1, 18.5F}, {4, 0.7F}}, Theme::bodyFont, Theme::lilac).align =
        Label::Align::Left;
    IconButton(screen, "AdClose", "close", {8.62F, 18.5F}, [&cover] { cover.Close(); });
    Icon(screen, "logo", 8.5F, {4, 15.7F});
    Icon(screen, "house-ad", 9, {4, 9.2F});
    Caption(screen, "ad_slogan", {{4, 3.6F}, {9.6F, 1.5F}}, Theme::buttonFont);

    auto& countdown = screen.Add<Countdown>(length, watched);
    countdown.status = &Text(screen, {{4, 2}, {9, 0.8F}}, Theme::buttonFont, Theme::yellow);
    GameObject& well = Plate(screen, Theme::Well(), {{4, 1.1F}, {Theme::columnWidth, 0.6F}}).Object();
    countdown.bar = &Plate(well, Theme::Bar(Theme::teal), {{}, well.size - 0.26F});
    // This button only closes the page; the countdown calls `watched` in the same update that
    // reveals the button.
    countdown.collect = &MenuEntry(screen, {"AdCollect", "ad_collect", "", Theme::amber}, [&cover] {
                           cover.Close();
                         }).Object();
    countdown.collect->SetLocalPosition({4, -0.4F});
  }));
}

GameObject& ServiceScreens::OpenBanner() {
  return OpenAboveAll("banner", [](GameObject& banner) {
    constexpr float height = 1.2F;
    const Box& view = Platform().camera.View();
    // With a view 22 high centred on 8.4, the lower edge is at -2.6 and the banner's middle at -2.
    banner.SetLocalPosition({view.centre.x, view.centre.y - view.size.y / 2 + height / 2});
    banner.size = {view.size.x + 1, height};
    banner.Add<Image>().color = Theme::cream;
    Icon(banner, "logo", 2.7F, {-3.8F, 0});
    Caption(banner, "ad_banner", {{0.85F, 0}, {6.2F, 1}}, Theme::smallFont, Theme::ink);
    Icon(banner, "ad-badge", 0.8F, {4.7F, 0});
  });
}

}  // namespace vuzevoz
