#include "battle/Level.h"
#include "battle/Weapons.h"
#include "battle/bossPlayer.h"
#include "battle/zeroPlayer.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenery.h"
#include "scenes/Scenes.h"
#include "scenes/Theme.h"
#include "screens/Tutorial.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

constexpr int heroOrder = 110;
constexpr int weaponOrder = 120;
// From the boss's position to the ground under its figure, which is where the hero's jump lands.
constexpr Vec2 bossFeet{2.95F, -0.9F};

// The boss is switched off in the very step in which it is cleared away, so a stand-in goes up in smoke.
class Wreck final : public StateHook {
 public:
  explicit Wreck(bossPlayer& fallen) : boss(fallen) {}

  void OnStateExit() override {
    const AnimatorController look = boss.Object().Get<Animator>()->Controller();
    const auto build = [&look](GameObject& object) {
      object.Add<Animator>(object.Add<Sprite>(look.rig, Tutorial::bossOrder, Sprite::Motion::Lively), look);
    };
    GameObject& wreck = boss.GetWorld().Instantiate({"wreck", boss.sprite->Position(), build});
    wreck.Get<Animator>()->SetTrigger("clear");
    wreck.DestroyAfter(1s);
  }

 private:
  bossPlayer& boss;
};

class Flinch final : public Component {
 public:
  void OnCollisionEnter(GameObject& other) override {
    if (other.Get<weaponControl>()) Object().Get<Animator>()->SetTrigger("hurt");
  }
};

// On a wide screen the board's garland is in view when it is moved aside, so it shows only near the board.
class FadeNearBoard final : public Visual {
 public:
  void Adjust(DrawState& state) const override {
    constexpr float reach = 4;
    state.tint.a *= std::max(1 - std::abs(Position().x - Theme::centre.x) / reach, 0.0F);
  }
};

// The board's level goes up seconds before the next level shows, which is time enough to rasterise its art.
class LevelPreloader final : public Visual {
 public:
  LevelPreloader(Level& scenery, Board& puzzle) : strip(scenery), board(puzzle) {}

  // For each level, the figures and weapons that appear in it.
  std::array<std::vector<RigPtr>, 10> figures;

  void Draw(const DrawState&, DrawList& list) override {
    const auto level = static_cast<std::size_t>(board.level);
    for (const RigPtr& rig : figures.at(level)) Sprite::Prepare(*rig, Sprite::Motion::Lively, 1, list);
    PrepareIfOff(*strip.Levels.at(level), list);
    if (strip.overBasicsize && level + 1 < figures.size()) PrepareIfOff(*strip.Levels.at(level + 1), list);
    PrepareIfOff(board.Object(), list);
  }

 private:
  static void PrepareIfOff(const GameObject& object, DrawList& list) {
    if (object.ActiveInHierarchy()) return;
    if (const auto sprite = object.Get<Sprite>()) sprite->Prepare(list);
    for (const auto& child : object.Children()) PrepareIfOff(*child, list);
  }

  Level& strip;
  Board& board;
};

Level& Strip(GameObject& root) {
  auto& level = root.AddChild("Level").Add<Level>();
  for (int index = 0; index <= Run().FinalLevel(); ++index) {
    level.Levels.emplace_back(&Backdrop(root, fmt::format("level-{}", index)))->SetActive(false);
  }
  level.board_background = &level.Levels.back()->AddChild("board_background", {4, 5});
  level.board_background->Add<Sprite>(Platform().art.LoadRig("scenery/board-frame"), 6);
  level.board_background->Add<FadeNearBoard>();
  level.Levels.emplace_back(&Backdrop(root, "opening"));
  return level;
}

template <class Control>
Template Weapon(const AnimatorController& look, Vec2 from) {
  return {"weapon", {from, 1}, [look](GameObject& object) {
            auto& sprite = object.Add<Sprite>(look.rig, weaponOrder, Sprite::Motion::Lively);
            sprite.receivesLight = false;
            object.Add<Animator>(sprite, look);
            object.Add<BoxCollider>(Platform().physics, Box{{}, Vec2(0.6F)}).reportsContacts = true;
            object.Add<Control>();
          }};
}

// Gives a fighter the look and the weapon of each of its levels.
template <class Control, class Fighter>
void Equip(Fighter& fighter, const std::string& folder, const std::string& name, int levels, Vec2 hand,
           LevelPreloader& preloader) {
  Art& art = Platform().art;
  for (int level = 0; level < levels; ++level) {
    const AnimatorController look = art.LoadLook(fmt::format("{}/{}-{}", folder, name, level), name);
    const AnimatorController weapon =
        art.LoadLook(fmt::format("weapons/{}-{}", name, level), name + "-weapon");
    fighter.Animation.push_back(look);
    fighter.weapon.push_back(Weapon<Control>(weapon, hand));
    auto& upcoming = preloader.figures.at(static_cast<std::size_t>(level));
    upcoming.insert(upcoming.end(), {look.rig, weapon.rig});
  }
}

zeroPlayer& Hero(GameObject& root, LevelPreloader& preloader) {
  GameObject& object = root.AddChild("zero");
  object.tag = "zero";
  const float halfView = Platform().camera.View().size.x / 2;
  // Just out of view, with room for the weapon that he holds out.
  object.SetPosition({Theme::centre.x - halfView - 2.4F, zeroPlayer::place.y, 1});
  object.Add<BoxCollider>(Platform().physics, Box{{}, {1.2F, 2.8F}});
  Figure(object, "hero/hero-0", "hero", heroOrder);

  auto& hero = object.Add<zeroPlayer>();
  Equip<weaponControl>(hero, "hero", "hero", Run().FinalLevel() + 1, zeroPlayer::place + Vec2(0.9F, 0.3F),
                       preloader);
  // Beyond the wreck, as far as he stays in view.
  const float pickUp = std::min(9.7F, Theme::centre.x + halfView - 0.8F);
  hero.pick_up_weapon.assign(Run().scoreToNextLevel.size(), {pickUp, zeroPlayer::place.y, 1});
  hero.speed = {11, 5.5F};
  hero.timing = {1.1F, 0.9F};
  return hero;
}

bossPlayer& Boss(GameObject& root, LevelPreloader& preloader) {
  GameObject& object = root.AddChild("boss");
  object.tag = "boss";
  // Out of every view until its run-in.
  object.SetPosition({30, bossPlayer::place.y, 1});
  object.Add<BoxCollider>(Platform().physics, Box{bossFeet + Vec2(0, 1.8F), {1.8F, 3.6F}}).reportsContacts =
      true;
  object.Add<Flinch>();

  auto& boss = object.Add<bossPlayer>();
  boss.boss = &object;
  boss.sprite = &Figure(object, "bosses/boss-0", "boss", Tutorial::bossOrder);
  boss.sprite->Object().SetLocalPosition(bossFeet);
  object.Get<Animator>()->AddHook("dead", std::make_unique<Wreck>(boss));
  const Vec2 hand = bossPlayer::place + bossFeet + Vec2(-1.2F, 2);
  Equip<BossWeaponControl>(boss, "bosses", "boss", Run().FinalLevel(), hand, preloader);
  return boss;
}

}  // namespace

std::vector<Component*> BuildBattle(GameObject& root, Board& board) {
  Level& level = Strip(root);
  auto& preloader = level.Object().Add<LevelPreloader>(level, board);
  bossPlayer& boss = Boss(root, preloader);
  zeroPlayer& hero = Hero(root, preloader);
  boss.zero = &hero.Object();
  return {&level, &boss, &hero};
}

}  // namespace vuzevoz
