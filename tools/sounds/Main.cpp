// Renders each NAME.score in a directory to NAME.ogg. ScoreParser.h explains the notation.
#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "Mixer.h"
#include "OggFile.h"
#include "ScoreParser.h"

namespace {

namespace fs = std::filesystem;

void RenderAll(const fs::path& scoreDir, const fs::path& outDir) {
  // Every score is read first, so that a mistake in one leaves all the sounds as they were.
  std::map<std::string, sounds::Score> scores;
  for (const auto& entry : fs::directory_iterator(scoreDir)) {
    if (entry.path().extension() == ".score") {
      scores.emplace(entry.path().stem().string() + ".ogg", sounds::ReadScore(entry.path()));
    }
  }
  if (scores.empty()) {
    throw std::runtime_error(fmt::format("there are no scores in {}", scoreDir.string()));
  }
  fs::create_directories(outDir);
  for (const auto& [name, score] : scores) {
    fmt::print("{:<22}{:6.2f} s\n", name, score.length);
    sounds::WriteOgg(outDir / name, sounds::Mix(score), score.channels);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: vuzevoz-sounds SCORE_DIR OUT_DIR\n");
    return 2;
  }
  try {
    RenderAll(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vuzevoz-sounds: {}\n", error.what());
    return 1;
  }
  return 0;
}
