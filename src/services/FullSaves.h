// The saved state of both modes, and its JSON. The fields' order is that of the keys in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vuzevoz {

struct FullSaves {
  bool GameIsPaused = false;
  std::string scoreN, hiScoreN, turnx2N, hintN, refillN;
  int heightN = 0, widthN = 0;
  bool EndGameN = false;
  std::string loadedBoardN;
  bool AdRewardN = false;
  int levelN = 0;
  std::string damageN;

  float time = 0, playedTime = 0;
  std::string turnTime, turnx2T, scoreT, hiScoreT, hintT, refillT;
  int heightT = 0, widthT = 0, levelT = 0;
  bool EndGameT = false;
  std::string loadedBoardT;
  bool AdRewardT = false;
  std::string damageT;

  std::string SaveTime;
};

std::string ToJson(FullSaves record);
// How far the player has come, by which two records are compared.
std::int64_t SumOfBestScores(const FullSaves& record);

struct ParsedSave {
  FullSaves record;
  // Whether either best score could be read.
  bool hasBestScore = false;
  // A sentence for each thing that was wrong.
  std::vector<std::string> damage;
};

// Throws unless the text is a JSON object. Whatever it holds, the record is safe to play from: every counter
// can be read, and a game that makes no sense has score 0, so that it is not offered for resuming.
ParsedSave ParseFullSave(const std::string& json, int finalLevel);

}  // namespace vuzevoz
