/*
 * Builds one game from the command line, then carries out standard input line by line and writes
 * one line of JSON for each, until the input ends or the game has quit.
 */
#include <CLI/CLI.hpp>

#include "playtest/Commands.h"

int main(int argc, char** argv) {
  using namespace vuzevoz;
  Playtest::Options options;
  std::string size = "540x960";
  CLI::App app("Plays Vuzevoz without a window: a command on each line in, a line of JSON out.",
               "vuzevoz-playtest");
  try {
    app.add_option("--data-dir", options.dataFolder, "The game's data folder")->required();
    app.add_option("--services-dir", options.servicesFolder, "The game services' folder");
    app.add_option("--seed", options.seed, "The seed of every random number");
    app.add_option("--size", size, "The screen's size in pixels")->type_name("WxH");
    app.add_option("--fps", options.fps, "Frames in a second")->check(CLI::Range(1.0, 10000.0));
    app.add_option("--record", options.recording, "A WAV file to record the mix into");
    app.parse(argc, argv);
    options.size = ParseWindowSize(size);

    Playtest game(options);
    for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
      // The flush lets a driver wait for each answer before it sends the next command.
      std::cout << JsonText(Execute(game, line)) << std::endl;
    }
    return 0;
  } catch (const CLI::Success& request) {
    // Asking for --help throws too. The handler below would also catch it, and report it as a
    // failure.
    return app.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "vuzevoz-playtest: " << error.what() << '\n';
    return 1;
  }
}
