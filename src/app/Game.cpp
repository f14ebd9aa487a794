/*
 * Wires the engine to its local clients and registers the two screens, after helpers have found
 * the assets and checked the window size. The clients are put in place before the menu is loaded.
 */
#include "app/Game.h"

#include "BuildSettings.h"
#include "platform/clients/FileAnalytics.h"
#include "platform/clients/LocalGameServices.h"
#include "platform/core/Text.h"
#include "platform/sdl/Window.h"
#include "scenes/Scenes.h"

namespace vuzevoz {

std::filesystem::path FindAssets() {
  const std::filesystem::path home = ExecutableFolder();
  // The first folder that holds the English texts wins, so assets beside the executable come
  // before installed ones.
  for (const auto& folder : {home / "assets", home / BuildSettings::installedAssets}) {
    if (Files::Exists(folder / "Languages/en.json")) return folder;
  }
  throw std::runtime_error("The game's assets are missing from " + (home / "assets").string());
}

std::string FontPath(const std::filesystem::path& assets) {
  return Resources(assets).Path("fonts/Play-Bold.ttf");
}

glm::ivec2 ParseWindowSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  // "1280x720" gives {1280, 720}. A side that is no number becomes 0 and fails the lower bound,
  // and the count of sides rejects "1280", whose front and back are the same piece.
  const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || size != glm::clamp(size, 100, 8192)) {
    throw std::runtime_error("The size must be WIDTHxHEIGHT, each from 100 to 8192, not '" + text + "'");
  }
  return size;
}

Game::Game(const Engine::Setup& setup, const std::filesystem::path& servicesFolder, glm::ivec2 windowSize)
    : engine(setup) {
  engine.gameServices = std::make_unique<LocalGameServices>(
      servicesFolder.empty() ? setup.dataFolder / "services" : servicesFolder, engine.mailbox, serviceScreens,
      faults);
  engine.analytics =
      std::make_unique<FileAnalytics>(setup.dataFolder / "analytics.jsonl", engine.mailbox, faults);
  auto ads = std::make_unique<HouseAds>(engine.mailbox, serviceScreens, faults);
  // The plain pointer is taken before ownership moves to the engine, and BannerShows reads through
  // it.
  houseAds = ads.get();
  engine.adNetwork = std::move(ads);

  engine.camera.SetWindowSize(windowSize);
  engine.world.AddScreen("Menu", BuildMenu);
  engine.world.AddScreen("Main", BuildMain);
  engine.world.LoadScreen("Menu");
}

}  // namespace vuzevoz
