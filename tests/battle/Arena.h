// What the tests of the battle share.
#pragma once

#include "battle/Level.h"
#include "battle/bossPlayer.h"
#include "battle/zeroPlayer.h"
#include "support/TestGame.h"

namespace vuzevoz {

// Resumes a game whose boss has `health` left, on a board whose rows are chains.
inline void ResumeAt(TestGame& game, int level, int health = 1, Mode mode = Mode::Normal) {
  // The total damage at which each level ends, so level 3 with 500 health resumes at 24900 - 500 =
  // 24400. A level outside 0 to 9 makes at() throw.
  constexpr std::array thresholds{900, 3900, 10900, 24900, 49900, 94900, 169900, 279900, 399900, 399900};
  game.Resume({.mode = mode, .level = level, .damage = thresholds.at(std::size_t(level)) - health});
}

inline void Strike(TestGame& game) { Drag(*game, LongestChain(game->Tiles())); }
inline bool Fighting() { return !Run().bossMove && !Run().zeroMove; }
inline Animator& FigureOf(const Component& fighter) { return *fighter.Object().Get<Animator>(); }

// Looks at direct children only and gives an empty handle if none has the name. Callers keep the
// handle to see it turn false once the object is destroyed.
inline Handle<GameObject> ChildOf(const Component& parent, const std::string& name) {
  for (const auto& child : parent.Object().Children()) {
    if (child->name == name) return child.get();
  }
  return {};
}

inline void ExpectFightersInPlace(TestGame& game, std::size_t level) {
  const auto& hero = game.Find<zeroPlayer>();
  const auto& boss = game.Find<bossPlayer>();
  EXPECT_TRUE(Fighting());
  EXPECT_EQ(Vec2(hero.Position()), Vec2(1, 13.6F));
  EXPECT_EQ(FigureOf(hero).Controller().rig, hero.Animation.at(level).rig);
  // No boss stands in level 9. A failed ASSERT leaves only this helper, and the calling test goes
  // on.
  ASSERT_EQ(boss.ActiveSelf(), level < 9);
  if (level == 9) return;
  EXPECT_EQ(Vec2(boss.Position()), Vec2(4.92F, 13));
  EXPECT_EQ(FigureOf(boss).Controller().rig, boss.Animation.at(level).rig);
}

}  // namespace vuzevoz
