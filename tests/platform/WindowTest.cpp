/*
 * Feeds made-up SDL events to a real Window and checks how the game behind it reacts. An event is
 * pushed onto SDL's queue and one step of the window takes it up, so a test sees its effect as
 * soon as the sending helper returns. The window and the game share one engine.
 */
#include <SDL.h>

#include "platform/sdl/Window.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

// A time trial in a window that shows nowhere, and whose events the test makes up.
class WindowEvents : public testing::Test {
 protected:
  WindowEvents() {
    // SDL reads these hints when it sets up video and the window surface, so they must come before
    // the window is made.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    window.emplace("test", game.options.size, false);
    game.Resume({.mode = Mode::TimeTrial});
    Step();
  }

  bool Step() { return window->Step(game->GetEngine(), 0.1s); }
  bool Send(SDL_Event event) {
    SDL_PushEvent(&event);
    return Step();
  }
  bool Notify(SDL_WindowEventID what) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = what;
    return Send(event);
  }
  void Touch(SDL_EventType what, const TileView& tile) {
    SDL_Event event{.type = what};
    // SDL gives finger positions as shares of the window: x = 90 in a window 180 wide is sent as
    // 0.5.
    event.tfinger.x = tile.at.x / static_cast<float>(game.options.size.x);
    event.tfinger.y = tile.at.y / static_cast<float>(game.options.size.y);
    Send(event);
  }

  TestGame game{{.size = {180, 320}}};
  std::optional<Window> window;
};

TEST_F(WindowEvents, LosingTheFocusOpensThePauseMenu) {
  ASSERT_FALSE(game->CanClick("Resume"));
  Notify(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(game->CanClick("Resume"));
}

TEST_F(WindowEvents, MinimisingSavesAndNothingRunsOrIsDrawnUntilTheWindowIsBack) {
  game.PlayTurn();
  const double time = game->GetEngine().world.clock.realTime;
  EXPECT_FALSE(Notify(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreT")), TestGame::Score());
  EXPECT_FALSE(Notify(SDL_WINDOWEVENT_EXPOSED));
  EXPECT_TRUE(Notify(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(game->GetEngine().world.clock.realTime, time);
  EXPECT_TRUE(game->CanClick("Resume"));
}

TEST_F(WindowEvents, AFingerDrawsAChain) {
  const Chain chain = game.ChainOf({{1, 1}, {2, 2}, {3, 2}});
  Touch(SDL_FINGERDOWN, chain[0]);
  Touch(SDL_FINGERMOTION, chain[1]);
  Touch(SDL_FINGERUP, chain[2]);
  Step();
  // The resumed game starts at 100 and a chain of three earns 45, which makes 145.
  EXPECT_EQ(TestGame::Score(), 100 + 5 * 3 * 3);
}

}  // namespace
}  // namespace vuzevoz
