#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenes.h"
#include "screens/Tutorial.h"

namespace vuzevoz {
namespace {

// Each card keeps clear of what its tip points at.
constexpr Vec2 overBoard{4, 4.4F};
constexpr Vec2 overBattle{4, 13.6F};
constexpr std::array tipPlaces{overBoard, overBoard,  overBoard,  overBoard,     overBoard,
                               overBoard, overBattle, overBattle, Theme::centre, Theme::centre};

GameObject& Forward(GameObject& card, Tutorial& tutorial, int step, const std::string& key = "next") {
  const Entry entry{fmt::format("NextTip:{}", step), key, "", Theme::amber};
  return MenuEntry(card, entry, [&tutorial, step] { tutorial.NextTip(step); }).Object();
}

void TipControls(GameObject& card, Tutorial& tutorial, int tip) {
  if (tip == 0) {
    Icon(card, "chain-demo", 7.6F);
    MenuEntry(card, {"CloseTip", "tutorial_start", "", Theme::amber}, [&tutorial] { tutorial.CloseTip(); });
  } else if (tip == 3) {
    tutorial.tip3NextTime = &Forward(card, tutorial, 4);
    tutorial.tip3Next = &Forward(card, tutorial, 5);
    tutorial.tip3NextTime->name = "tip3NextTime";
    tutorial.tip3Next->name = "tip3Next";
    tutorial.tip3NextTime->SetActive(false);
    tutorial.tip3Next->SetActive(false);
  } else if (tip == 8) {
    tutorial.tip6Next = &Forward(card, tutorial, 9);
    tutorial.tip6Close = &Forward(card, tutorial, 9, "tutorial_finish");
    tutorial.tip6Next->name = "tip6Next";
    tutorial.tip6Close->name = "tip6Close";
  } else {
    Forward(card, tutorial, tip + 1, tip == 9 ? "tutorial_finish" : "next");
  }
}

// The tutorial puts both of its own pointers at (3, 12), so each hand is offset from there.
GameObject& PointerFrom(GameObject& tip, Vec2 target) {
  GameObject& pointer = tip.AddChild("pointer");
  Finger(pointer, target - Vec2(3, 12));
  return pointer;
}

}  // namespace

Tutorial& BuildTutorial(GameObject& canvas) {
  GameObject& overlay = canvas.AddChild("tutorialLayers");
  // The opening tip introduces the hero, so the battle stays in view.
  Blocker(overlay, Theme::scrim).color.a = 0.25F;
  auto& tutorial = overlay.Add<Tutorial>();

  // What a tip lifts above the overlay is for looking at, so a second, clear blocker lies above that.
  GameObject& tips = Layer(overlay, "tips", SortingLayer::Dialogs);
  Blocker(tips, Theme::clear);
  for (int index = 0; const Vec2 place : tipPlaces) {
    GameObject& card = Card(*tutorial.Tips.emplace_back(&Hidden(tips, fmt::format("tip {}", index))), place);
    Caption(card, fmt::format("tip_{}_title", index), {{}, {Theme::columnWidth, 0.9F}}, 0.7F, Theme::yellow)
        .shadow = Theme::ink;
    Paragraph(card, fmt::format("tip_{}", index), 4);
    TipControls(card, tutorial, index++);
  }

  tutorial.fingerBoss = &PointerFrom(*tutorial.Tips[1], {7.8F, 12.1F});
  tutorial.fingerLineLife = &PointerFrom(*tutorial.Tips[8], {5.6F, 16.8F});
  Finger(*tutorial.Tips[9], {4.6F, 17.95F});
  return tutorial;
}

}  // namespace vuzevoz
