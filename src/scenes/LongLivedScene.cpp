/*
 * Creates the components that hold run state, settings, saves, languages, audio, Google services,
 * analytics and ads, with a child object of the root for each. BuildLongLived returns them as two
 * ordered lists, one for creation and one for the first frame. BuildMenu calls it before building
 * its own screen and appends the menu's components, so these come first in both lists.
 */
#include "ads/AdMob_baner.h"
#include "audio/AudioManager.h"
#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "scenes/Recipes.h"
#include "scenes/Scenes.h"
#include "services/Firebase_controller.h"
#include "services/PlayServicesGoogle.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {
namespace {

PlayerResource& RunState(GameObject& root) {
  auto& run = root.AddChild("PlayerResource").Add<PlayerResource>();
  // The values rise from entry to entry; keep them ascending when changing them.
  run.scoreToNextLevel = {900, 3000, 7000, 14000, 25000, 45000, 75000, 110000, 120000};
  run.speed = 7;
  run.weaponSpeed = 14;
  run.screenShotButton = KeyCode::F12;
  return run;
}

AudioManager& Audio(GameObject& root) {
  auto& audio = root.AddChild("AudioManager").Add<AudioManager>();
  // Derives the file from the name, so "attack" loads sounds/attack.ogg. The returned reference is
  // meant for use at once, as below, because a later call may move the elements of the list.
  const auto add = [&audio](const std::string& name, MixerGroup group) -> Sound& {
    const AudioClip clip(Platform().resources.Path("sounds/" + name + ".ogg"));
    return audio.sounds.emplace_back(Sound{.name = name, .clip = clip, .mixer = group});
  };
  add("music_menu", MixerGroup::Music).loop = true;
  // Loads music_level_0 to music_level_4 and then number_select_0 to number_select_7. The numbers
  // are part of the names, so a file has to exist for each.
  for (int track = 0; track < 5; ++track) add(fmt::format("music_level_{}", track), MixerGroup::Music);
  for (int note = 0; note < 8; ++note) add(fmt::format("number_select_{}", note), MixerGroup::Sfx);
  add("attack", MixerGroup::Sfx);
  add("attack_b", MixerGroup::Sfx);
  return audio;
}

Toggle& LanguageToggle(GameObject& panel, const Language& language) {
  GameObject& object =
      panel.AddChild("language:" + language.key, {}, {Theme::columnWidth, Theme::buttonHeight});
  object.Add<Image>(Theme::Keycap(Theme::dusk));
  auto& toggle = object.Add<Toggle>();
  const Vec2 box{-3.45F, Theme::faceLift};
  Plate(object, Theme::Well(), {box, Vec2(0.8F)});
  toggle.mark = &Icon(object, "check", 0.75F, box).Object();
  toggle.mark->SetActive(false);
  Label& name = Text(object, {{0, Theme::faceLift}, {5.6F, 0.85F}}, Theme::buttonFont);
  // The name is written directly and not through a text key, so each language appears in its own
  // spelling whatever language is in use.
  name.text = language.name;
  name.shadow = Theme::ink;
  return toggle;
}

LanguageManager& Languages(GameObject& root) {
  // Above every screen's own dialogs, although it is built before them.
  GameObject& object = Layer(root, "LanguageManager", SortingLayer::System);
  auto& languages = object.Add<LanguageManager>();
  // The toggles are made by walking this list, so a language and its toggle share an index.
  languages.myLangs = {{"en", "English"}, {"uk", "Українська"}, {"ru", "Русский"}};
  // The clear cover is created now but disabled, so it doesn't hold back the pointer while no
  // language is being chosen.
  Blocker(object, Theme::clear).enabled = false;

  languages.initialSetupHolder = &Hidden(object, "initialSetupHolder");
  GameObject& panel = Card(*languages.initialSetupHolder, {4, 3.6F});
  Caption(panel, "language_title", {{}, {Theme::columnWidth, 0.9F}}, Theme::buttonFont, Theme::yellow);
  for (const Language& language : languages.myLangs) {
    languages.languageToggles.emplace_back(&LanguageToggle(panel, language));
  }
  // A second loop is needed because the group is the full list, which is not complete until the
  // first loop ends.
  for (const auto& toggle : languages.languageToggles) toggle->group = languages.languageToggles;
  languages.okButton =
      &MenuEntry(panel, {"okButton", "ok", "", Theme::amber}, [&languages] { languages.ConfirmLanguage(); });
  return languages;
}

}  // namespace

// The references stay valid after the return because the components belong to children of the
// root.
ScreenOrder BuildLongLived(GameObject& root) {
  auto& run = RunState(root);
  auto& settings = root.AddChild("Settings").Add<Settings>(Platform().mixer);
  auto& saves = root.AddChild("SaveSystem").Add<SaveSystem>();
  auto& languages = Languages(root);
  auto& audio = Audio(root);
  auto& services = root.AddChild("PlayServicesGoogle").Add<PlayServicesGoogle>();
  auto& analytics = root.AddChild("Firebase_controller").Add<Firebase_controller>();
  auto& ads = root.AddChild("AdMob_baner").Add<AdMob_baner>();
  // The two orders differ on purpose of sequence: settings are created before saves, but on the
  // first frame saves come before settings and audio.
  return {.creation = {&run, &settings, &saves, &languages, &audio, &services, &analytics, &ads},
          .firstFrame = {&saves, &settings, &audio}};
}

}  // namespace vuzevoz
