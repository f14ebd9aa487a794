// The whole game, put together: the engine, the on-device clients and the two screens. The window, the
// play-test driver and the benchmark each give it frames in their own way. Its first frame opens the menu.
#pragma once

#include "platform/Engine.h"
#include "platform/clients/HouseAds.h"
#include "scenes/ServiceScreens.h"

namespace vuzevoz {

// Beside the executable, or where an installed game keeps them. Throws if they are in neither place.
std::filesystem::path FindAssets();
std::string FontPath(const std::filesystem::path& assets);

// Reads WIDTHxHEIGHT. Throws unless both are within reason.
glm::ivec2 ParseWindowSize(const std::string& text);

class Game {
  ServiceScreens serviceScreens;
  HouseAds* houseAds = nullptr;

 public:
  // An empty `servicesFolder` stands for "services" in the data folder.
  Game(const Engine::Setup& setup, const std::filesystem::path& servicesFolder, glm::ivec2 windowSize);

  ClientFaults faults;
  Engine engine;

  [[nodiscard]] bool BannerShows() const { return houseAds->BannerShows(); }
};

}  // namespace vuzevoz
