/*
 * Feeds pointer, keys and frames to the engine and checks what controls, colliders, animations and
 * the painter make of them. The fixtures build on Stage, whose camera shows 10 by 10 world units
 * in a window of 100 by 100 pixels, so a unit is 10 pixels and the view runs from -5 to 5.
 * Handlers write into the shared `story`, which Told hands over and empties, so each check covers
 * what happened since the last one. Input takes effect when frames run, which is why each gesture
 * is followed by some.
 */
#include "platform/Stage.h"

namespace vuzevoz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Pointer, AGestureWithinOneFrameIsHandedOutOverSeveral) {
  Input input;
  input.PointerDown({1, 1});
  input.PointerMove({2, 1});
  input.PointerUp({2, 2});

  // The three events arrived before any frame, yet press, way and release each get a frame of
  // their own. Otherwise a quick tap could begin and end without a frame in which the pointer is
  // held.
  input.BeginFrame();
  EXPECT_TRUE(input.Pressed() && input.Held() && !input.Released());
  EXPECT_EQ(input.Pointer(), Vec2(1, 1));
  input.BeginFrame();
  EXPECT_TRUE(!input.Pressed() && input.Held());
  // The point of the release is also the last point of the way, so a line drawn by the finger
  // reaches its end.
  EXPECT_THAT(input.Path(), ElementsAre(Vec2(2, 1), Vec2(2, 2)));
  input.BeginFrame();
  EXPECT_TRUE(input.Released() && !input.Held());
  input.BeginFrame();
  EXPECT_FALSE(input.Released());
  EXPECT_EQ(input.Pointer(), Vec2(2, 2));
}

TEST(Pointer, ASecondFingerNeitherPressesNorMovesNorReleases) {
  TestGame game;
  Input& input = game->GetEngine().input;
  input.PointerDown({1, 1}, 1);
  game->Frame();
  input.PointerDown({5, 5}, 2);
  input.PointerMove({6, 6}, 2);
  input.PointerUp({6, 6}, 2);
  // Events are handed out over several frames, so one frame would not show that those of the
  // second finger were dropped rather than delayed.
  for (int frame = 0; frame < 3; ++frame) {
    game->Frame();
    EXPECT_TRUE(input.Held() && !input.Pressed());
    EXPECT_EQ(input.Pointer(), Vec2(1, 1));
  }
}

TEST(Keys, EachPressGetsAFrameAndATakenOneIsHeardNoMore) {
  Input input;
  input.KeyDown(KeyCode::Escape);
  input.KeyDown(KeyCode::Escape);
  for (int press = 0; press < 2; ++press) {
    input.BeginFrame();
    // Asking for another key must not use up the Escape that waits. Once taken, Escape is hidden
    // for the rest of this frame, and the second press comes with the next.
    EXPECT_FALSE(input.TakeKey(KeyCode::F12));
    EXPECT_TRUE(input.TakeKey(KeyCode::Escape));
    EXPECT_FALSE(input.KeyPressed(KeyCode::Escape));
  }
  input.BeginFrame();
  EXPECT_FALSE(input.KeyPressed(KeyCode::Escape) || input.KeyPressed(KeyCode::None));
}

class Controls : public Stage {
 protected:
  template <class T, class... Args>
  T& Place(Box box, Args... args) {
    // Borrows `box` and `args` by reference, which holds because Make has run the recipe by the
    // time Get looks for the component.
    const auto recipe = [&](GameObject& object) {
      object.size = box.size;
      object.Add<T>(args...);
    };
    return *Make("control", recipe, box.centre).template Get<T>();
  }
  Button& PlaceButton(const std::string& name, Vec2 at) {
    return Place<Button>({at, Vec2(2)}, std::function<void()>([this, name] { story.push_back(name); }));
  }
  // Takes world points and turns them into pixels. One frame delivers the press, `meanwhile` runs
  // with the pointer down, and two more frames deliver the way and the release. With fewer, the
  // release would still be waiting when the test looks.
  void Stroke(
      Vec2 from, Vec2 to, const std::function<void()>& meanwhile = [] {}) {
    engine.input.PointerDown(engine.camera.WorldToScreen()(from));
    Frames();
    meanwhile();
    engine.input.PointerUp(engine.camera.WorldToScreen()(to));
    Frames(2);
  }
  void Tap(Vec2 at) { Stroke(at, at); }
};

TEST_F(Controls, AClickNeedsThePressAndTheReleaseOnOneUsableControl) {
  const Vec2 left{-2, 0};
  const Vec2 right{2, 0};
  Button& button = PlaceButton("left", left);
  PlaceButton("right", right);
  // Each of these five strokes breaks one condition: released elsewhere, pressed on empty ground,
  // disabled while held, disabled when pressed, and focus lost while held. The fourth relies on
  // the third having left the button disabled.
  Stroke(left, right);
  Stroke({0, 4}, left);
  Stroke(left, left, [&] { button.interactable = false; });
  Stroke(left, left, [&] { button.interactable = true; });
  Stroke(left, left, [&] { engine.SetFocused(false); });
  engine.SetFocused(true);
  EXPECT_THAT(Told(), IsEmpty());

  // Clicks must work while game time stands still. The release is half a unit off the centre,
  // still within the button's reach of one unit.
  world.clock.timeScale = 0;
  Stroke(left, left + 0.5F);
  EXPECT_THAT(Told(), ElementsAre("left"));
  // The pressed button is gone when the release arrives, which must lead to neither a click nor an
  // error.
  Stroke(left, left, [&] { button.Object().Destroy(); });
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(Controls, TheTopLayerAndThenTheLastSiblingTakesThePointer) {
  Button& first = PlaceButton("first", {});
  PlaceButton("second", {});
  Image& veil = Place<Image>({{}, Vec2(10)});
  Tap({});
  // The veil lets the first tap through to "second", the later sibling. Once it blocks in the
  // middle of this stroke it takes the release, and it takes the next tap whole. The Dialogs layer
  // then lifts "first" above it.
  Stroke({}, {}, [&] { veil.blocksPointer = true; });
  Tap({});
  first.Object().Add<Canvas>(SortingLayer::Dialogs);
  Tap({});
  EXPECT_THAT(Told(), ElementsAre("second", "first"));
}

TEST_F(Controls, AClickThatThrowsLeavesTheFrameAndTheButtonWorking) {
  Place<Button>({{}, Vec2(2)}, std::function<void()>([] { throw std::runtime_error("click"); }));
  MakeProbe("p");
  Tap({});
  Tap({});
  EXPECT_THAT(TakeErrors(), ElementsAre("click", "click"));
  // Two taps of three frames each make 6 updates, so the exception cost no frame its update.
  EXPECT_EQ(std::ranges::count(story, "p.Update"), 6);
}

TEST_F(Controls, ASliderStaysInRangeAndTellsOnlyOfRealChanges) {
  Slider& slider = Place<Slider>({{}, {8, 1}}, -40.0F, 0.0F, 0.0F);
  std::vector<float> values;
  slider.onValueChanged = [&](float value) { values.push_back(value); };
  // Limited to 0, the value it already has, so nothing is told. The next call changes the value
  // silently, and the third finds it unchanged.
  slider.Set(5);
  slider.Set(-3, Notice::Skip);
  slider.Set(-3);
  // The press at -20.3 gives the whole number -20. The slider reaches from x -4 to 4, so the
  // release at -5 lies past its low end and gives -40, even though it is also far above the bar.
  Stroke(slider.PointOf(-20.3F), {-5, 4});
  EXPECT_THAT(values, ElementsAre(-20, -40));
}

TEST_F(Controls, AFillStaysBetweenEmptyAndFull) {
  Image& bar = Place<Image>({{}, {8, 1}});
  // NaN needs its own case: it compares false with both limits, so a plain clamp would let it
  // through.
  for (const auto& [wanted, held] : {std::pair(-1.0F, 0.0F), {2.0F, 1.0F}, {std::nanf(""), 0.0F}}) {
    bar.SetFillAmount(wanted);
    EXPECT_EQ(bar.FillAmount(), held);
  }
}

TEST_F(Controls, OfAGroupOfTogglesExactlyOneStaysOn) {
  Toggle& a = Place<Toggle>({{-2, 0}, Vec2(2)});
  Toggle& b = Place<Toggle>({{2, 0}, Vec2(2)});
  a.group = b.group = {&a, &b};
  a.onValueChanged = [this](bool on) { story.emplace_back(on ? "a on" : "a off"); };
  b.onValueChanged = [this](bool on) { story.emplace_back(on ? "b on" : "b off"); };
  // The second tap hits the toggle that is already on and changes nothing, since switching it off
  // would leave the group with none. The third tells of the old toggle's end before the new one's
  // start.
  for (const float x : {-2.0F, -2.0F, 2.0F}) Tap({x, 0});
  EXPECT_THAT(Told(), ElementsAre("a on", "a off", "b on"));
}

TEST_F(Controls, ADropdownsListClosesWithAPickAndWithTheDropdown) {
  Dropdown& dropdown = Place<Dropdown>({{}, Vec2(2)});
  dropdown.options = {"a", "b"};
  dropdown.buildList = [](GameObject& list) { list.tag = "list"; };
  dropdown.onValueChanged = [&] { story.push_back(std::to_string(dropdown.Value())); };
  // Picking option 0, the current value, closes the list without a call. Picking option 1 does
  // both, hence the single "1".
  for (const int option : {0, 1}) {
    Tap({});
    EXPECT_EQ(world.FindWithTag("list").size(), 1U);
    dropdown.Pick(option);
    EXPECT_THAT(world.FindWithTag("list"), IsEmpty());
  }
  EXPECT_THAT(Told(), ElementsAre("1"));
  Tap({});
  // The list is open here and must not outlive the dropdown it belongs to.
  dropdown.SetActive(false);
  EXPECT_THAT(world.FindWithTag("list"), IsEmpty());
}

TEST_F(Controls, ALongTextWrapsAndShrinksToStayInItsLabel) {
  Label& label = Place<Label>({{}, {3, 1}});
  // The last byte is not valid UTF-8, and the layout has to cope with it.
  label.text = "Дуже довгий напис, що не вміщається в один рядок \xFF";
  const Label::Layout& layout = label.Fit(rasterizer);
  EXPECT_GT(layout.lines.size(), 1U);
  EXPECT_LT(layout.fontSize, label.fontSize);
  for (const Label::Line& line : layout.lines) {
    // The farthest corner of the line from the label's centre. A label of 3 by 1 allows 1.5 and
    // 0.5, and the extra 0.001 is for rounding. A line centred at y -0.3 and 0.4 high just fits,
    // as 0.3 + 0.2 = 0.5.
    const Vec2 corner = glm::abs(line.box.centre) + line.box.size / 2.0F;
    EXPECT_TRUE(corner.x <= 1.501F && corner.y <= 0.501F) << line.picture->source;
  }
}

class Colliders : public Stage {
 protected:
  BoxCollider& Square(const std::string& name, Vec2 at) {
    const auto recipe = [this](GameObject& object) {
      object.Add<BoxCollider>(engine.physics, Box{{}, Vec2(1)});
      object.Add<Probe>(story);
    };
    return *Make(name, recipe, at).Get<BoxCollider>();
  }
  static bool Any(const GameObject& /*object*/) { return true; }
};

TEST_F(Colliders, ACastFindsTheNearestThatIsEnabledOnAndAlive) {
  // Made first but farthest away, so a cast that returned the first match in order of creation
  // would fail.
  Square("last", {8, 0});
  BoxCollider& third = Square("third", {6, 0});
  BoxCollider& first = Square("first", {2, 0});
  BoxCollider& second = Square("second", {4, 0});
  const auto hit = [this] { return engine.physics.Linecast({}, {10, 0}, Any)->name; };
  EXPECT_EQ(hit(), "first");
  first.enabled = false;
  EXPECT_EQ(hit(), "second");
  second.SetActive(false);
  EXPECT_EQ(hit(), "third");
  third.Object().Destroy();
  EXPECT_EQ(hit(), "last");
  // "last" is the one square still in play and covers x 7.5 to 8.5, so this cast stops 0.1 short.
  EXPECT_FALSE(engine.physics.Linecast({}, {7.4F, 0}, Any));
  // The line is about 1.67 high when it reaches x 7.5, well above the square's top at 0.5.
  // Comparing the bounds of the line with the square would wrongly give a hit.
  EXPECT_FALSE(engine.physics.Linecast({7, 0}, {7.6F, 2}, Any));
  EXPECT_FALSE(engine.physics.Linecast({8, 0}, {8, 0}, Any));
}

TEST_F(Colliders, OverlapsFollowTheShapeAndTheScale) {
  Square("right", {1.6F, 0});
  // Its nearest corner is at (1.1, 1.1), about 1.56 from the centre and outside the radius of 1.2,
  // though within the square around the circle.
  Square("corner", {1.6F, 1.6F});
  BoxCollider& left = Square("left", {-1.6F, 0});
  Lines names;
  for (const GameObject* found : engine.physics.OverlapCircle({}, 1.2F, Any)) names.push_back(found->name);
  EXPECT_THAT(names, ElementsAre("left", "right"));

  EXPECT_FALSE(engine.physics.OverlapPoint({-0.8F, 0}, Any));
  // Doubling the scale widens the square from -2.1..-1.1 to -2.6..-0.6, which takes in -0.8.
  left.Object().scale = Vec2(2);
  EXPECT_TRUE(engine.physics.OverlapPoint({-0.8F, 0}, Any));
  EXPECT_FALSE(engine.physics.OverlapPoint({-0.8F, 0}, [](const GameObject&) { return false; }));
}

TEST_F(Colliders, AContactIsReportedOnceForEachMeetingAndMayDestroyItsObject) {
  Square("wall", {});
  BoxCollider& knife = Square("knife", {5, 0});
  knife.reportsContacts = true;
  Frames();
  Told();
  // Squares of size 1 overlap while their centres are less than 1 apart. So 0.9 begins a meeting,
  // 0 continues it, 5 ends it, and the second 0 begins another: two reports.
  for (const float x : {0.9F, 0.0F, 5.0F, 0.0F, 5.0F}) {
    knife.Object().SetPosition({x, 0, 0});
    // Three frames are 0.05 s, long enough for physics steps to notice the new position.
    Frames(3);
  }
  EXPECT_THAT(ToldBesidesUpdates(), ElementsAre("knife.Hit wall", "knife.Hit wall"));

  // Shares the wall's place, so the knife now meets two squares at once. The first report destroys
  // the knife, and the second must not be made.
  Square("post", {});
  Frames();
  Told();
  knife.Object().Get<Probe>()->on["Hit wall"] = [&] { knife.Object().Destroy(); };
  knife.Object().SetPosition({});
  Frames(3);
  EXPECT_THAT(ToldBesidesUpdates(), ElementsAre("knife.Hit wall", "knife.Destroy"));
}

class Animation : public Stage {
 protected:
  struct Hook final : StateHook {
    explicit Hook(int& counter) : exits(counter) {}
    void OnStateExit() override { ++exits; }
    int& exits;
  };

  // "strike" can be entered from "idle" alone, while "run" names no source and can be entered from
  // any state. The track "tail.x" moves a part that the rig does not have and must do no harm.
  static AnimatorController Look() {
    return {std::make_shared<Rig>(Rig{{{.name = "root"}}}), StateMachine::FromJson(R"({
      "start": "idle",
      "transitions": [{"from": ["idle"], "trigger": "strike", "to": "strike"},
                      {"bool": "run", "is": true, "to": "run"},
                      {"from": ["run"], "bool": "run", "is": false, "to": "idle"}],
      "states": {"idle": {},
                 "run": {"length": 1, "loop": true, "tracks": {"root.y": [[0, 0], [1, 1, "linear"]]}},
                 "strike": {"length": 1, "next": "idle",
                            "tracks": {"root.x": [[0, 0], [1, 4, "linear"]], "tail.x": [[0, 9]]}}}})")};
  }

  // These members are initialised in the order they stand, so `figure` has to come before the two
  // references taken from it.
  GameObject& figure =
      Make("figure", [](GameObject& made) { made.Add<Animator>(made.Add<Sprite>(Look().rig, 0), Look()); });
  Animator& animator = *figure.Get<Animator>();
  Sprite& sprite = *figure.Get<Sprite>();
};

TEST_F(Animation, ATriggeredStatePlaysInGameTimeAndTellsItsHookWhenItEnds) {
  int exits = 0;
  animator.AddHook("strike", std::make_unique<Hook>(exits));
  animator.SetTrigger("strike");
  Frames(30);
  // No transition leads from "strike" to itself, so this trigger finds no use. It must not be kept
  // either, or the figure would strike again on its return to "idle".
  animator.SetTrigger("strike");
  world.clock.timeScale = 0;
  Frames(60);
  // Half of the one-second track from 0 to 4 has been played, and the 60 frozen frames added
  // nothing.
  EXPECT_NEAR(sprite.pose[0].x, 2, 0.01);
  EXPECT_EQ(exits, 0);

  world.clock.timeScale = 1;
  Frames(32);
  EXPECT_EQ(animator.StateName(), "idle");
  // "idle" has no tracks, so the part returns to its rest position instead of staying where the
  // strike left it.
  EXPECT_EQ(sprite.pose[0].x, 0);
  EXPECT_EQ(exits, 1);
}

TEST_F(Animation, ABooleanHoldsItsLoopEvenAcrossAChangeOfLook) {
  animator.SetBool("run", true);
  // 75 frames are 1.25 s. In a loop of one second that is 0.25 into the second round.
  Frames(75);
  EXPECT_NEAR(sprite.pose[0].y, 0.25, 0.01);
  // A new controller starts in "idle", but the boolean is still set and leads straight back to
  // "run", without a frame in between.
  animator.SetController(Look());
  EXPECT_EQ(animator.StateName(), "run");
  animator.SetBool("run", false);
  EXPECT_EQ(animator.StateName(), "idle");
}

// Compares the canvas, which has been painted again and again, with that of a renderer that has seen nothing.
void ExpectRepaintEqualsWhole(Engine& engine, const std::string& when) {
  engine.Draw();
  Renderer fresh(engine.rasterizer);
  // Light and background belong to the renderer and not to the world, so the fresh one has to be
  // given them or the pictures would differ.
  fresh.ambient = engine.renderer.ambient;
  fresh.background = engine.renderer.background;
  fresh.Render(engine.world.Root(), engine.camera);
  EXPECT_TRUE(fresh.Canvas().pixels == engine.renderer.Canvas().pixels) << when;
}

TEST(Repainting, ChangedCellsGiveThePictureThatAWholePaintGives) {
  TestGame game({.size = {180, 320}});
  Engine& engine = game->GetEngine();
  // Draws after each wait, so the engine's canvas is built up from many partial repaints before it
  // is compared.
  const auto play = [&](int frames, const std::string& when) {
    for (; frames > 0; --frames) {
      game->Wait(0.05);
      engine.Draw();
    }
    ExpectRepaintEqualsWhole(engine, when);
  };
  play(2, "on the menu");
  game.Resume(SavedGame{});
  play(2, "on a new screen");
  Trace(*game, LongestChain(game->Tiles()));
  play(2, "with a chain drawn");
  game->Up();
  play(8, "during a turn");
  game->Key(KeyCode::Escape);
  play(2, "under a dialog");
  // The new window has other proportions than the 180 by 320 one.
  engine.camera.SetWindowSize({250, 301});
  play(1, "between bars");
}

using Painting = Stage;

TEST_F(Painting, OnlyWhatMovedIsPaintedAgain) {
  GameObject& dot = Make("dot",
                         [](GameObject& object) {
                           object.size = Vec2(1);
                           object.Add<Image>().color = Color::Hex(0xFF0000);
                         },
                         {-4, 4});
  engine.Draw();
  // Throws away the changes of the first painting, so that the next check sees those of a still
  // picture.
  std::ignore = engine.TakeChanges();
  engine.Draw();
  EXPECT_THAT(engine.TakeChanges(), IsEmpty());

  dot.SetPosition({-3, 4, 0});
  engine.Draw();
  // The dot's old centre, (-4, 4), is pixel 10 of row 10, since the middle of the view is at 50
  // and a unit is 10 pixels. It must be background again, and the new centre at -3 is pixel 20.
  EXPECT_EQ(engine.renderer.Canvas().Row(10)[10], 0xFF000000);
  EXPECT_EQ(engine.renderer.Canvas().Row(10)[20], 0xFFFF0000);
  const auto changes = engine.TakeChanges();
  EXPECT_FALSE(changes.empty());
  // A repaint of the whole window would reach its bottom edge at 100.
  for (const PixelRect& area : changes) EXPECT_LT(area.bottom, 100);
}

}  // namespace
}  // namespace vuzevoz
