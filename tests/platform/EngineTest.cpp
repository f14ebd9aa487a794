/*
 * Checks the engine's order of events with small probes instead of a game. A Probe writes each of
 * its steps into `story` and then runs what the test has hung on that step, so a test can destroy,
 * throw or load from inside a handler. Frames advances the engine by a chosen time, a sixtieth of
 * a second unless stated, and Told returns the story so far and empties it. Many tests call Told
 * just to drop the lines of the set-up. Logged errors gather separately, and Stage fails a test
 * that leaves some untaken.
 */
#include "platform/Stage.h"

namespace vuzevoz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifecycle = Stage;
using Routines = Stage;

// The text and the wait are taken by value, because the routine lives on after the call that made
// it. `story` is a reference and has to outlive the routine.
Routine TellAfter(Wait wait, Lines& story, std::string line) {
  co_await wait;
  story.push_back(line);
}

TEST_F(Lifecycle, AScreenIsCreatedThenStartedInItsOrderAndHiddenObjectsWait) {
  world.AddScreen("one", [this](GameObject& root) {
    AddProbe(root, "hidden").SetActive(false);
    AddProbe(root, "a");
    Probe& b = AddProbe(root, "b");
    Probe& c = AddProbe(root, "c");
    // `creation` puts b first, and the others follow in the order of the tree: b, a, c.
    // `firstFrame` puts c first, and the rest keep their order of creation: c, b, a. Updates
    // follow the tree.
    return ScreenOrder{.creation = {&b}, .firstFrame = {&c}};
  });
  world.LoadScreen("one");
  Frames();
  EXPECT_THAT(Told(), ElementsAre("b.Awake", "a.Awake", "c.Awake", "c.Start", "b.Start", "a.Start",
                                  "a.Update", "b.Update", "c.Update"));

  const auto hidden = world.Find<Probe>();
  // The first switch on brings creation and start, which had been held back. The second brings
  // neither, as they happen once in an object's life.
  for (const bool on : {true, false, true}) {
    hidden->SetActive(on);
    Frames();
  }
  EXPECT_THAT(ToldBesidesUpdates(), ElementsAre("hidden.Awake", "hidden.Start"));
}

TEST_F(Lifecycle, AMessageToAFreshCopyArrivesBetweenItsCreationAndItsFirstFrame) {
  GameObject& copy = MakeProbe("copy").Object();
  copy.SendMessage("Tell", 7);
  // Probe exposes no such message, so it becomes an error that names it, and the caller goes on.
  copy.SendMessage("Shout", 8);
  Frames();
  EXPECT_THAT(Told(), ElementsAre("copy.Awake", "copy.Tell 7", "copy.Start", "copy.Update"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shout")));
}

TEST_F(Lifecycle, ADestroyedObjectIsGoneAtOnceButItsHandlerRunsToItsEnd) {
  GameObject& parent = Make("parent", [this](GameObject& object) {
    AddProbe(object, "first").Object().tag = "tagged";
    AddProbe(object, "second");
  });
  const auto first = world.Find<Probe>();
  Probe& running = *first;
  running.on["Update"] = [&] {
    parent.Destroy();
    // The second call must do nothing, or each OnDestroy would be told twice.
    parent.Destroy();
    EXPECT_FALSE(world.Find<Probe>());
    EXPECT_THAT(world.FindWithTag("tagged"), IsEmpty());
    // Reads the name after Destroy, so the object's memory has to last until its handler returns.
    story.push_back(running.Object().name + " goes on");
  };
  Told();
  Frames(2);
  EXPECT_THAT(Told(), ElementsAre("first.Start", "second.Start", "first.Update", "first.Destroy",
                                  "second.Destroy", "first goes on"));
  EXPECT_FALSE(first);
  // A handle to a destroyed object turns empty, and using it throws instead of reaching freed
  // memory.
  EXPECT_THROW(first->SetActive(true), std::logic_error);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyTheHandlerThatRaisedIt) {
  const auto raise = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
  Make("pair", [&](GameObject& object) {
    AddProbe(object, "bad").on = {{"Awake", raise("awake")},
                                  {"Start", raise("start")},
                                  {"Update", raise("update")},
                                  {"Ring", raise("ring")},
                                  {"Destroy", raise("destroy")}};
    AddProbe(object, "good");
  });
  const auto bad = world.Find<Probe>();
  engine.mailbox.Post(raise("letter"));
  engine.mailbox.Post([this] { story.emplace_back("letter"); });
  bad->Invoke("Ring", 0s);
  Frames();
  bad->Object().Parent()->Destroy();

  // The errors also show the order within a frame: letters come before Start, and a delayed call
  // that is due comes after Update.
  EXPECT_THAT(TakeErrors(), ElementsAre("awake", "letter", "start", "update", "ring", "destroy"));
  EXPECT_THAT(Told(),
              testing::IsSupersetOf({"good.Awake", "letter", "good.Start", "good.Update", "good.Destroy"}));
}

TEST_F(Lifecycle, AScreenLoadWaitsForItsHandlerAndPrecedesTheNextPhysicsStep) {
  world.AddScreen("next", [this](GameObject& root) {
    AddProbe(root, "new");
    return ScreenOrder{};
  });
  MakeProbe("kept").Object().KeepAcrossScreens();
  Probe& old = MakeProbe("old");
  // Kept in a variable because the routine reads its captures from the lambda itself, which must
  // still exist when it resumes.
  const auto leave = [&]() -> Routine {
    co_await NextPhysicsStep();
    world.LoadScreen("next");
    story.emplace_back("asked");
    co_await NextPhysicsStep();
    story.emplace_back("one step too many");
  };
  old.StartRoutine(leave());
  Told();
  // A single frame of 0.2 s holds several physics steps. The screen changes after the one that
  // asked for it, so the old routine never sees the next, and the new screen starts within the
  // same frame.
  Frames(1, 0.2s);
  EXPECT_THAT(ToldBesidesUpdates(),
              ElementsAre("kept.Start", "old.Start", "asked", "old.Destroy", "new.Awake", "new.Start"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
  Probe& probe = MakeProbe("p");
  probe.StartRoutine(TellAfter(NextFrame(), story, "routine"));
  probe.StartRoutine(TellAfter(NextPhysicsStep(), story, "physics"));
  Make("button", [this](GameObject& object) {
    object.size = Vec2(10);
    object.Add<Button>([this] { story.emplace_back("click"); });
  });
  engine.input.PointerDown({50, 50});
  engine.input.PointerUp({50, 50});
  Told();
  // Too short for a physics step, so that routine goes on waiting. The press uses up this frame's
  // share of the gesture, and the click comes with the release in the next.
  Frames(1, 0.001s);
  EXPECT_THAT(Told(), ElementsAre("p.Start", "p.Update", "routine"));

  probe.StartRoutine(TellAfter(NextFrame(), story, "routine"));
  engine.mailbox.Post([this] { story.emplace_back("letter"); });
  Frames(1, 0.03s);
  EXPECT_THAT(Told(), ElementsAre("letter", "physics", "click", "p.Update", "routine"));
}

TEST_F(Lifecycle, ACoverTakesTheFocusAndTheFramesUntilItGoes) {
  MakeProbe("game");
  GameObject& cover = MakeProbe("cover").Object();
  Frames();
  Told();
  const double time = world.clock.time;
  // Both objects hear that the focus is lost, but just the cover is updated, and game time stands
  // still.
  engine.Cover(cover);
  Frames();
  EXPECT_THAT(Told(), ElementsAre("game.Blur", "cover.Blur", "cover.Update"));
  EXPECT_EQ(world.clock.time, time);

  cover.Destroy();
  Frames();
  EXPECT_THAT(Told(), ElementsAre("cover.Destroy", "game.Focus", "game.Update"));
}

TEST_F(Lifecycle, QuitCompletesWhatItsNoticeStartsButNotForEver) {
  std::function<void()> again = [&] {
    engine.preferences.Set("last", "word");
    // Each delivery posts the next letter, so a shutdown that waited for an empty mailbox would
    // never end. It must still deliver the first, whose preference is read back from the files.
    engine.mailbox.Post(again);
  };
  MakeProbe("p").on["Quit"] = [&] { engine.mailbox.Post(again); };
  Frames();
  engine.Shutdown();
  EXPECT_EQ(Preferences(engine.files).Get("last", ""), "word");
}

TEST_F(Routines, OneThatEndsItsOwnHostRunsOnToItsNextWaitAndNoFurther) {
  const std::map<std::string, std::function<void(GameObject&)>> endings{
      {"switched off", [](GameObject& host) { host.SetActive(false); }},
      {"parent switched off", [](GameObject& host) { host.Parent()->SetActive(false); }},
      {"off and on again", [](GameObject& host) { host.SetActive(false), host.SetActive(true); }},
      {"destroyed", [](GameObject& host) { host.Destroy(); }},
      {"parent destroyed", [](GameObject& host) { host.Parent()->Destroy(); }},
  };
  for (const auto& ending : endings) {
    // In the first step the host ends while StartRoutine is still running. In a later step it ends
    // while the frame resumes the routine.
    for (const bool inFirstStep : {true, false}) {
      SCOPED_TRACE(ending.first + (inFirstStep ? " in the first step" : " in a later step"));
      const Handle<GameObject> parent = &Make("parent", [this](GameObject& made) { AddProbe(made, "host"); });
      const Handle<GameObject> host = parent->Children().front().get();
      // `inner` holds a copy, so the count returns to 1 when the routine's frame has been
      // destroyed, and not merely left waiting.
      const auto local = std::make_shared<int>();
      Lines steps;
      const auto inner = [&](GameObject& object) -> Routine {
        const auto held = local;
        if (!inFirstStep) co_await NextFrame();
        ending.second(object);
        steps.push_back(object.name);
        co_await NextFrame();
        steps.emplace_back("inner went on");
      };
      const auto outer = [&]() -> Routine {
        co_await inner(*host);
        steps.emplace_back("outer went on");
      };
      const RoutineHandle routine = host->Get<Probe>()->StartRoutine(outer());
      Frames();
      // Switching the host on again must not revive a routine that its switch-off has ended.
      if (parent) parent->SetActive(true);
      if (host) host->SetActive(true);
      Frames(3);

      EXPECT_THAT(steps, ElementsAre("host"));
      EXPECT_FALSE(routine.Running());
      EXPECT_EQ(local.use_count(), 1) << "the routine's locals were not freed";
    }
  }
}

TEST_F(Routines, AnExceptionEndsItsRoutineAndTheCallersButNoOther) {
  Probe& probe = MakeProbe("p");
  const auto inner = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("inner");
  };
  const auto outer = [&]() -> Routine {
    co_await inner();
    story.emplace_back("outer went on");
  };
  probe.StartRoutine(outer());
  probe.StartRoutine(TellAfter(NextFrame(), story, "other"));
  Told();
  Frames(2);
  EXPECT_THAT(ToldBesidesUpdates(), ElementsAre("p.Start", "other"));
  // The exception passes from the inner routine to the waiting outer one and ends both, but is
  // logged once.
  EXPECT_THAT(TakeErrors(), ElementsAre("inner"));
}

TEST_F(Routines, AStepMayStartAndStopOthers) {
  Probe& probe = MakeProbe("p");
  Lines steps;
  RoutineHandle victim;
  const auto busy = [&]() -> Routine {
    co_await NextFrame();
    // Both routines are due in this frame, and this one was started first. The victim must not be
    // resumed after Stop, although its wait is over.
    victim.Stop();
    // Starts many routines while the engine is going through those that are due, so its list has
    // to bear growing. The new ones wait for the next frame.
    for (int i = 0; i < 100; ++i) probe.StartRoutine(TellAfter(NextFrame(), steps, "child"));
  };
  probe.StartRoutine(busy());
  victim = probe.StartRoutine(TellAfter(NextFrame(), steps, "victim"));
  Frames();
  EXPECT_THAT(steps, IsEmpty());
  Frames();
  EXPECT_EQ(steps, Lines(100, "child"));
}

TEST_F(Routines, DelayedCallsSurviveASwitchOffButNotDestruction) {
  Probe& off = MakeProbe("off");
  Probe& gone = MakeProbe("gone");
  for (Probe* probe : {&off, &gone}) probe->Invoke("Ring", 0.5s);
  off.Object().DestroyAfter(1s);
  off.SetActive(false);
  gone.Object().Destroy();
  Told();

  // A switched-off object cannot start a routine, but the call it was given earlier still comes.
  off.StartRoutine(TellAfter(NextFrame(), story, "routine"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("switched off")));
  // 29 frames are 0.483 s, just before the call at 0.5 s. Two more pass it, and after 61 frames
  // the destruction at 1 s is due as well.
  Frames(29);
  EXPECT_THAT(Told(), IsEmpty());
  Frames(2);
  EXPECT_THAT(Told(), ElementsAre("off.Ring"));
  Frames(30);
  EXPECT_THAT(Told(), ElementsAre("off.Destroy"));
}

TEST_F(Routines, FrozenTimeHoldsAllButFramesAndRealTimeWaits) {
  Probe& probe = MakeProbe("p");
  Lines steps;
  probe.StartRoutine(TellAfter(WaitFor(1s), steps, "game"));
  probe.StartRoutine(TellAfter(WaitForRealTime(1s), steps, "real"));
  probe.StartRoutine(TellAfter(NextPhysicsStep(), steps, "physics"));
  world.clock.timeScale = 0;
  // After 59 frames 0.983 s of real time have passed, and the sixtieth completes the second. Game
  // time is still 0, which holds back the other two.
  Frames(59);
  EXPECT_THAT(steps, IsEmpty());
  Frames();
  EXPECT_THAT(steps, ElementsAre("real"));
  EXPECT_EQ(std::ranges::count(story, "p.Update"), 60);

  world.clock.timeScale = 1;
  Frames(59);
  // With time running again a physics step soon comes, while the wait for one second of game time
  // needs all 60 frames.
  EXPECT_THAT(steps, ElementsAre("real", "physics"));
  Frames();
  EXPECT_EQ(steps.back(), "game");
}

TEST_F(Routines, AStallCountsAsAThirdOfASecondOfGameTime) {
  // Limiting game time keeps a long stall from being made up in one burst of physics: 10 s of real
  // time give just 16 steps.
  Frames(1, 10s);
  EXPECT_DOUBLE_EQ(world.clock.time, 1.0 / 3);
  EXPECT_DOUBLE_EQ(world.clock.realTime, 10);
  EXPECT_EQ(world.clock.physicsStep, 16U);
}

TEST_F(Routines, WhatMovesOnPhysicsStepsIsDrawnAtAnEvenPace) {
  Probe& probe = MakeProbe("p");
  const auto glide = [&]() -> Routine {
    for (;;) {
      co_await NextPhysicsStep();
      // One step's length in units for each step makes a speed of 1 unit per second, so a frame of
      // 1/rate seconds should show a move of 1/rate.
      probe.Object().StepTo(probe.Position() + Vec3(Clock::fixedDeltaTime, 0, 0));
    }
  };
  probe.StartRoutine(glide());
  Frames(3);
  // Neither rate matches the physics step, and at 144 many frames contain no step at all. The
  // drawn position has to glide between steps, or it would stand still in some frames and jump in
  // others.
  for (const double rate : {60.0, 144.0}) {
    for (int frame = 0; frame < 20; ++frame) {
      const float before = probe.Object().DrawnLocalPosition().x;
      Frames(1, 1s / rate);
      EXPECT_NEAR(probe.Object().DrawnLocalPosition().x - before, 1 / rate, 1e-5);
    }
  }
}

}  // namespace
}  // namespace vuzevoz
