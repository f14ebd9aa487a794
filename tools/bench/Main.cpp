// What a player would feel at 540×960: the time of a frame, the wait for a game, and the memory. The figures
// are the counters at the end of each line.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "bench/Player.h"
#include "platform/core/Heap.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

using benchmark::State;

// A share of 0.5 gives the median, and 1 the worst.
double Quantile(std::vector<FrameTime> frames, double FrameTime::*part, double share) {
  std::ranges::sort(frames, {}, part);
  return frames.at(static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))).*part;
}

void ReportFrames(State& state, const std::vector<FrameTime>& frames) {
  state.counters["median_ms"] = Quantile(frames, &FrameTime::whole, 0.5);
  state.counters["worst_ms"] = Quantile(frames, &FrameTime::whole, 1);
  state.counters["worst_cpu_ms"] = Quantile(frames, &FrameTime::cpu, 1);
}

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

double HeapKibibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Every boss falls to one chain. It comes first, so that the peak is that of one game.
void LevelChanges(State& state) {
  Player player;
  std::ranges::fill(Run().scoreToNextLevel, 1);
  player.StartGame();
  player.frames.clear();
  for (auto _ : state) {
    player.WaitForTurn();
    while (Run().levelN < Run().FinalLevel() && player.PlayTurn()) player.Wait(0.2);
  }
  ReportFrames(state, player.frames);
  state.counters["levels"] = Run().levelN;
  state.counters["peak_MiB"] = PeakMebibytes();
}

void TurnsInBattle(State& state) {
  Player player;
  Run().scoreToNextLevel.front() = 100'000;
  player.StartGame();
  player.WaitForTurn();
  player.frames.clear();
  for (auto _ : state) player.PlayTurn();
  state.counters["median_update_ms"] = Quantile(player.frames, &FrameTime::update, 0.5);
  ReportFrames(state, player.frames);
}

void MenuToNewGame(State& state) {
  std::vector<FrameTime> loads;
  for (auto _ : state) {
    Player player;
    player.StartGame();
    loads.push_back(player.frames.back());
  }
  ReportFrames(state, loads);
}

// Each time at the next level.
void MenuToResumedGame(State& state) {
  Player player;
  std::ranges::fill(Run().scoreToNextLevel, 1);
  player.StartGame();
  std::vector<FrameTime> loads;
  for (auto _ : state) {
    std::ranges::fill(Run().scoreToNextLevel, 1);
    player.watching = false;
    player.WaitForTurn();
    player.PlayTurn();
    player.watching = true;
    player.Relaunch();
    player.Click("NormalMode");
    player.Wait(0.5);
    player.Click("ResumeN");
    loads.push_back(player.frames.back());
  }
  ReportFrames(state, loads);
}

// The first rounds fill the caches. What the bitmap cache happens to hold still sways the figure.
void ReportGrowth(State& state, Player& player, int warmUp, const std::function<void()>& round) {
  player.watching = false;
  for (int i = 0; i < warmUp; ++i) round();
  const double before = HeapKibibytes();
  for (auto _ : state) round();
  state.counters["growth_KiB"] = HeapKibibytes() - before;
  state.counters["peak_MiB"] = PeakMebibytes();
}

// Without drawing, the bitmap cache stays empty and can't hide a leak.
void TenThousandTurns(State& state, bool drawn) {
  Player player(5);
  player.StartGame();
  player.WaitForTurn();
  ReportGrowth(state, player, 10, [&player, drawn] {
    for (int turn = 0; turn < 100; ++turn) {
      while (!player.PlayTurn()) {
        player.Wait(3);
        player.LeaveToMenu();
        player.StartGame();
        player.WaitForTurn();
      }
      if (drawn && turn % 10 == 0) player->GetEngine().Draw();
    }
  });
}

void TwoHundredScreenLoads(State& state) {
  Player player;
  ReportGrowth(state, player, 200, [&player] {
    player.StartGame();
    player->GetEngine().Draw();
    player.LeaveToMenu();
    player->GetEngine().Draw();
  });
}

BENCHMARK(LevelChanges)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnsInBattle)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuToNewGame)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuToResumedGame)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenThousandTurns, drawn, true)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenThousandTurns, undrawn, false)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoHundredScreenLoads)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuzevoz

int main(int argc, char** argv) {
  vuzevoz::PrepareHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
