/*
 * Checks the battle from its movement routines up to whole fights. The routines run in a bare
 * world whose physics steps are counted by hand, while the other tests drive a TestGame: many
 * resume it close to the moment of interest, strike with the longest chain and then watch animator
 * states, texts, sounds and thrown weapons as frames pass. Run() reaches the state of the fight
 * without naming a game, so the test that needs two games ends the first before it builds the
 * second.
 */
#include <set>

#include "battle/Ambient.h"
#include "battle/Arena.h"
#include "battle/PacedMove.h"
#include "battle/Weapons.h"
#include "board/Board.h"
#include "screens/ui.h"

namespace vuzevoz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Where the move holds its object in each physics step until it ends.
std::vector<Vec3> Passes(const std::function<Routine(GameObject&)>& move) {
  World world(1);
  GameObject& object = world.Root().AddChild("mover");
  const auto lease = std::make_shared<bool>();
  const RoutineHandle routine = world.scheduler.Start(move(object), lease);
  std::vector<Vec3> passes;
  // The position is noted before each step, so the first entry is already the result of what the
  // routine did on being started. The limit of 1000 keeps a move that never ends from hanging the
  // test.
  while (routine.Running() && passes.size() < 1000) {
    passes.push_back(object.Position());
    ++world.clock.physicsStep;
    world.scheduler.ResumeAfterPhysicsStep();
  }
  return passes;
}

TEST(PacedMove, EndsOneStepAfterPassingItsTargetAndNeverOvershoots) {
  const auto at = [](float x) { return testing::Field(&Vec3::x, testing::FloatEq(x)); };
  const auto run = [](float speed) {
    return Passes([=](GameObject& object) { return PacedMove(object, {1, 0, 0}, speed); });
  };
  // A speed of 12.5 covers 0.25 a step and stands exactly on 1 after four, which is not yet past
  // it, so a fifth pass follows. At 15 the fourth step would reach 1.2; it is held to 1 and the
  // move ends there.
  EXPECT_THAT(run(12.5F), ElementsAre(at(0.25F), at(0.5F), at(0.75F), at(1), at(1)));
  EXPECT_THAT(run(15), ElementsAre(at(0.3F), at(0.6F), at(0.9F), at(1)));
}

TEST(PacedMove, GoingNowhereTakesOnePassAndParallelVectorsStayFinite) {
  EXPECT_THAT(Passes([](GameObject& object) { return PacedMove(object, {}, 7); }), ElementsAre(Vec3()));
  EXPECT_THAT(Passes([](GameObject& object) { return PacedJump(object, {}, 7, 0.2F); }), ElementsAre(Vec3()));
  // The angle between these vectors is 0, 180 degrees or undefined, where the usual division by
  // its sine fails. The expected values are those of a straight blend, such as -2 + 0.25 * 4 = -1.
  EXPECT_EQ(Slerp({0, 1, 0}, {0, 3, 0}, 0.5F), Vec3(0, 2, 0));
  EXPECT_EQ(Slerp({-2, 0, 0}, {2, 0, 0}, 0.25F), Vec3(-1, 0, 0));
  EXPECT_EQ(Slerp({}, {2, 0, 0}, 0.5F), Vec3(1, 0, 0));
}

TEST(PacedMove, JumpArcsOverTheTopInTheTimeOfTheStraightMove) {
  const Vec3 target{7, 0, 0};
  const auto jump = Passes([&](GameObject& object) { return PacedJump(object, target, 11, 0.2F); });
  EXPECT_EQ(jump.size(), Passes([&](GameObject& object) { return PacedMove(object, target, 11); }).size());
  EXPECT_EQ(jump.back(), target);
  for (const Vec3 pass : jump) {
    EXPECT_GE(pass.y, 0);
    // The arc is part of a circle centred 0.2 below the middle of the path, with a radius of
    // sqrt(3.5² + 0.2²), about 3.506.
    EXPECT_NEAR(glm::distance(pass, Vec3(3.5F, -0.2F, 0)), 3.506F, 0.001F);
  }
}

bool Sounds(TestGame& game, const std::string& clip) {
  return std::ranges::any_of(
      game->GetEngine().world.Root().AllShown<AudioSource>(),
      [&](const AudioSource* source) { return source->IsPlaying() && source->clip.Name() == clip; });
}

TEST(Hero, ThrowShowsItsDamageOnlyWhenItHitsAndThenGoesAway) {
  TestGame game;
  game.Resume({.damage = 100, .doubledTurns = 2});
  const ui& display = game.Find<ui>();
  Strike(game);
  const auto thrown = ChildOf(game.Find<zeroPlayer>(), "weapon_temp");
  ASSERT_TRUE(thrown);
  EXPECT_EQ(FigureOf(game.Find<zeroPlayer>()).StateName(), "attack");
  // Level 0 ends at 900 damage, so 100 done leaves 800. The strike has been made, but the text
  // must not change before the weapon lands.
  EXPECT_EQ(display.lifeText->text, "800");

  game.WaitUntil([&] { return display.damagePic->ActiveSelf(); }, 1);
  const Vec3 hit = thrown->Position();
  EXPECT_EQ(display.lifeText->text, "550");
  EXPECT_EQ(display.damageText->text, "250");
  EXPECT_EQ(display.damagePic->Get<Image>()->color, Color::Bytes(239, 83, 80));
  EXPECT_LT(glm::distance(display.damagePic->Position(), hit + Vec3(1, 1, 0)), 0.001F);
  EXPECT_EQ(thrown->Get<Animator>()->StateName(), "impact");
  EXPECT_TRUE(Sounds(game, "attack"));

  game->Wait(0.3);
  EXPECT_FALSE(display.damagePic->ActiveSelf());
  game->Wait(1.9);
  // The weapon rests where it hit for over 2.2 s, long after the damage picture has gone, and is
  // destroyed within the next tenth.
  EXPECT_EQ(thrown->Position(), hit);
  game->Wait(0.1);
  EXPECT_FALSE(thrown);
}

TEST(Hero, ThrowInTheFinalLevelFliesTenUnitsAndFadesOut) {
  TestGame game;
  ResumeAt(game, 9);
  Strike(game);
  const auto& hero = game.Find<zeroPlayer>();
  const auto thrown = ChildOf(hero, "weapon_temp");
  game->Wait(0.8);
  EXPECT_EQ(thrown->Get<Animator>()->StateName(), "fly");
  // There is no boss to hit here, so the weapon stays in its flying state and ends ten units from
  // where it began, already invisible but not yet destroyed.
  EXPECT_NEAR(thrown->Position().x, hero.weapon[9].position.x + 10, 0.001F);
  EXPECT_EQ(thrown->Get<Sprite>()->pose.front().alpha, 0);
  game->Wait(2.3);
  EXPECT_FALSE(thrown);
}

TEST(Hero, ThrowsTheWeaponOfHisLevel) {
  for (const int level : {0, 4, 9}) {
    TestGame game;
    ResumeAt(game, level);
    Strike(game);
    const auto thrown = ChildOf(game.Find<zeroPlayer>(), "weapon_temp");
    EXPECT_EQ(thrown->Get<Animator>()->Controller().rig,
              game->GetEngine().art.LoadRig(fmt::format("weapons/hero-{}", level)));
  }
}

TEST(Hero, DamageIsTintedByHowLongTheChainIsForItsBoard) {
  const std::map<char, Color> tints{
      {'y', Color::Bytes(253, 216, 75)}, {'o', Color::Bytes(255, 112, 67)}, {'r', Color::Bytes(239, 83, 80)}};
  // The string length is the board width, and the letter at index tiles - 1 is the tint for a
  // chain of that many tiles. For "yyyoorr" a chain of 5 reads index 4 and expects 'o'. The first
  // letter is a filler, as chains start at 2.
  for (const std::string byLength : {"yyyor", "yyyoor", "yyyoorr", "yyyooorr", "yyyooorrr"}) {
    const int width = static_cast<int>(byLength.size());
    for (int tiles = 2; tiles <= width; ++tiles) {
      EXPECT_EQ(DamageTint(width, tiles), tints.at(byLength[std::size_t(tiles - 1)])) << width << tiles;
    }
    // A chain longer than the board is wide has no tint at all.
    EXPECT_FALSE(DamageTint(width, width + 1));
  }
}

TEST(Hero, JumpsOnTheBossFetchesHisPrizeAndRunsOnToTheNext) {
  TestGame game;
  ResumeAt(game, 0);
  const auto& hero = game.Find<zeroPlayer>();
  const auto& boss = game.Find<bossPlayer>();
  Strike(game);
  EXPECT_FALSE(game.Find<ui>().Tutorial->interactable);
  // The qualifier is needed: inside a test body a plain Run would find the private member of
  // testing::Test instead.
  game.WaitUntil([] { return !vuzevoz::Run().TurnIsOn; });
  game.PlayTurn();
  // The boss had 1 health left, yet the stored damage stops at the level's 900, and the turn
  // played while he is beaten adds nothing.
  EXPECT_EQ(ReadCounter(TestGame::Stored().damage), 900);

  std::vector<std::string> story;
  game.WaitUntil([&] {
    const std::string now =
        FigureOf(hero).StateName() + "/" + (boss.ActiveSelf() ? FigureOf(boss).StateName() : "off");
    if (story.empty() || story.back() != now) story.push_back(now);
    // Reads as an implication: whenever the hero kills while the boss is dead, he must stand
    // exactly on the boss's spot.
    EXPECT_TRUE(now != "kill/dead" || hero.Position() == Vec3(8, 13.6F, 1));
    return Fighting();
  });
  // These two pairs are dropped wherever they occur, so the expected story does not depend on
  // whether a frame happens to catch them.
  std::erase(story, "idle/dead");
  std::erase(story, "idle/run");
  EXPECT_THAT(story, ElementsAre("idle/hurt", "idle/idle", "kill/idle", "kill/dead", "empy_run/dead",
                                 "new_weapon_run/off", "change_zero/off", "emerge/off", "run/off",
                                 "idle/enter", "idle/skid"));
  ExpectFightersInPlace(game, 1);
  EXPECT_TRUE(game.Find<ui>().Tutorial->interactable);
  // The next boss's life is the distance between the two level totals, 3900 - 900.
  EXPECT_THAT(game->Texts(), Contains("3000"));
}

// The times, from now, at which the boss throws.
std::vector<double> Throws(TestGame& game, double seconds) {
  std::vector<double> times;
  std::vector<Handle<GameObject>> seen;
  for (double time = 0; time < seconds; time += 1 / game.options.fps) {
    game->Frame();
    for (const auto& child : game.Find<bossPlayer>().Object().Children()) {
      const Handle<GameObject> thrown = child.get();
      if (child->name != "weapon_boss_temp" || std::ranges::find(seen, thrown) != seen.end()) continue;
      seen.push_back(thrown);
      times.push_back(time);
    }
  }
  return times;
}

TEST(Boss, BeatenBeforeItsFirstAttackLeavesTheNextBossOneRhythm) {
  // Whether the first boss's timer outlasts the change of level depends on the seed.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    TestGame game({.seed = seed, .fps = 10});
    ResumeAt(game, 0);
    Strike(game);
    game.WaitUntil(Fighting);
    // Even if the first throw and both gaps took the longest allowed 15.2 s, the third throw would
    // come at 45.6 s, so 46 s always hold three.
    const auto times = Throws(game, 46);
    ASSERT_GE(times.size(), 3U);
    EXPECT_THAT(times[0], AllOf(Ge(4.8), Le(15.2)));
    // A timer left over from the first boss would throw in between and make some gap shorter than
    // 9.8 s.
    for (std::size_t i = 1; i < times.size(); ++i)
      EXPECT_THAT(times[i] - times[i - 1], AllOf(Ge(9.8), Le(15.2)));
  }
}

TEST(Boss, HitsTheHeroToNoEffectAndHoldsFireWhileAQuestionShows) {
  TestGame game({.fps = 20});
  ResumeAt(game, 3, 500);
  const auto& boss = game.Find<bossPlayer>();
  game.WaitUntil([&] { return static_cast<bool>(ChildOf(boss, "weapon_boss_temp")); }, 15.1);
  const auto thrown = ChildOf(boss, "weapon_boss_temp");
  EXPECT_EQ(FigureOf(boss).StateName(), "attack");
  game.WaitUntil([&] { return Sounds(game, "attack_b"); }, 1);
  EXPECT_EQ(thrown->Get<Animator>()->StateName(), "destroy");
  EXPECT_NEAR(thrown->Position().x, 1.8, 0.3);
  game->Wait(2.1);
  EXPECT_FALSE(thrown);
  EXPECT_THAT(game->Texts(), AllOf(Contains("500"), Contains("100")));

  game->Click("DamageX2Button");
  // The boss's longest pause is about 15 s, so 31 s of silence cannot be chance. Once the question
  // is hidden, one such pause must bring a throw.
  EXPECT_THAT(Throws(game, 31), testing::IsEmpty());
  game.Find<ui>().AdsConfirmHide();
  EXPECT_THAT(Throws(game, 15.1), testing::Not(testing::IsEmpty()));
}

TEST(LevelStart, StartsTheClockButKeepsSpentHelpsLocked) {
  TestGame game({.fps = 20});
  game.NewGame(Mode::TimeTrial);
  EXPECT_TRUE(vuzevoz::Run().starttimer);
  for (const char* name : {"HintButton", "RefillButton", "DamageX2Button", "PlusTimeButton"})
    EXPECT_TRUE(game->CanClick(name)) << name;
  // Ends this game before the next is built, since both would be seen through the same Run().
  game.Kill();

  TestGame spent({.fps = 20});
  // One point short of the 900 that ends level 0, so a single strike leads to the next level with
  // doubled turns and cooldown still running.
  spent.Resume({.mode = Mode::TimeTrial, .damage = 899, .doubledTurns = 5, .cooldown = 9});
  Strike(spent);
  EXPECT_FALSE(spent.Find<ui>().turnLeft->ActiveSelf());
  spent.WaitUntil(Fighting);
  EXPECT_TRUE(spent.Find<ui>().turnLeft->ActiveSelf());
  EXPECT_FALSE(spent->CanClick("DamageX2Button") || spent->CanClick("PlusTimeButton"));
}

TEST(Ambient, LampFlickersByATenthAndIsSteadyOnceSwitchedOff) {
  TestGame game({.fps = 20});
  GameObject& lamp = game.Find<LampControl>().Object();
  // A reference, so every later read gives the light's current value, whereas steady below keeps a
  // copy of the first.
  const float& intensity = lamp.Get<Light2D>()->intensity;
  const float steady = intensity;
  std::vector<float> shares;
  for (int frame = 0; frame < 600; ++frame, game->Frame()) shares.push_back(intensity / steady);
  EXPECT_THAT(shares, Each(AllOf(Ge(0.9F), Le(1.1F))));
  // Exact comparison works because an undisturbed value divided by itself is 1. Of the 600 frames,
  // 10 to 100 must show a flicker.
  EXPECT_THAT(std::ranges::count(shares, 1.0F), AllOf(Ge(500), Le(590)));

  game.WaitUntil([&] { return intensity != steady; });
  // Switched off in the middle of a flicker, which is when the light could be left at the wrong
  // intensity.
  lamp.SetActive(false);
  EXPECT_EQ(intensity, steady);
  lamp.SetActive(true);
  game.WaitUntil([&] { return intensity != steady; }, 5.1);

  game->GetEngine().world.Instantiate({"bare", {}, [](GameObject& bare) { bare.Add<LampControl>(); }});
  game->Wait(1);
  // One message in a whole second of frames: the missing light is reported once, not on every
  // frame.
  EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre("На об'єкті 'bare' відсутній компонент Light2D!"));
}

TEST(Ambient, DigitPlaysAllThreeIdles) {
  TestGame game({.fps = 4});
  const Animator& digit = FigureOf(game.Find<NumberAnimController>());
  std::set<std::string> states;
  // The comma operator adds the current state first and then tests the count, so the wait ends as
  // soon as the fourth state turns up.
  game.WaitUntil([&] { return states.insert(digit.StateName()), states.size() == 4; }, 200);
  EXPECT_THAT(states, ElementsAre("idle0", "idle1", "idle2", "rest"));
}

// How far apart two poses are: in world units, quarter turns, size or opacity, whichever is most.
float Difference(const std::vector<PartPose>& one, const std::vector<PartPose>& other) {
  float most = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    const PartPose &a = one[i], &b = other[i];
    most = std::max(most, std::abs(a.alpha - b.alpha));
    // A part that is invisible in the first pose counts only by its opacity, since nobody sees
    // where it is.
    if (a.alpha == 0) continue;
    most = std::max({most, std::hypot(a.x - b.x, a.y - b.y), std::abs(a.angle - b.angle) / 90,
                     std::abs(a.sx * a.scale - b.sx * b.scale), std::abs(a.sy * a.scale - b.sy * b.scale)});
  }
  return most;
}

TEST(Figures, EveryParameterGivesEveryLookAPoseOfItsOwn) {
  struct Kind {
    std::string rig, animation;
    int first, last;
    std::vector<std::string> parameters;
  };
  const std::vector<Kind> kinds{
      {"hero/hero", "hero", 0, 9, {"attack", "kill", "change_zero", "run", "empy_run", "new_weapon_run"}},
      {"bosses/boss", "boss", 0, 8, {"attack", "dead", "clear", "run"}},
      {"weapons/hero", "hero-weapon", 0, 9, {"destroy"}},
      {"weapons/boss", "boss-weapon", 0, 8, {"destroy"}},
      {"digits/digit", "digit", 1, 9, {"idle0", "idle1", "idle2"}},
  };
  TestGame game({.fps = 10});
  Engine& engine = game->GetEngine();
  for (const Kind& kind : kinds) {
    for (int index = kind.first; index <= kind.last; ++index) {
      const std::string rig = fmt::format("{}-{}", kind.rig, index);
      const AnimatorController look = engine.art.LoadLook(rig, kind.animation);
      const Template figure{"figure", {}, [&](GameObject& object) {
                              object.Add<Animator>(object.Add<Sprite>(look.rig, 0), look);
                            }};
      // The figure called "nothing" gets no parameter. One whose parameter has no effect would
      // look just like it and fail the comparison.
      std::map<std::string, GameObject*> figures{{"nothing", &engine.world.Instantiate(figure)}};
      for (const std::string& name : kind.parameters) {
        const auto animator = (figures[name] = &engine.world.Instantiate(figure))->Get<Animator>();
        // Parameters ending in "run" are switches that stay on; the others are triggers.
        name.ends_with("run") ? animator->SetBool(name, true) : animator->SetTrigger(name);
      }
      game->Wait(0.2);
      std::map<std::pair<std::string, std::string>, float> apart;
      for (int frame = 0; frame < 3; ++frame, game->Frame()) {
        for (const auto& [name, one] : figures) {
          for (const auto& [otherName, other] : figures) {
            // Takes each pair once and never a figure with itself. The seven hero figures make 21
            // pairs.
            if (name >= otherName) continue;
            float& most = apart[{name, otherName}];
            // Keeps the largest difference over the three frames, so two animations may look alike
            // for a moment as long as they part in another frame.
            most = std::max(most, Difference(one->Get<Sprite>()->pose, other->Get<Sprite>()->pose));
          }
        }
      }
      EXPECT_THAT(apart, Each(testing::Pair(testing::_, Ge(0.2F)))) << rig;
      // Clears the figures away before the next look, or they would pile up in the world over all
      // the looks.
      for (const auto& entry : figures) entry.second->Destroy();
    }
  }
}

}  // namespace
}  // namespace vuzevoz
