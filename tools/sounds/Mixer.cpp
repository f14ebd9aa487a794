/*
 * Renders each note, pans it onto two tracks and sends a share to a third, from which the echo is
 * made. The tracks run past the song's end so that late sounds can ring on. Cutting must follow
 * the echo, since it folds that tail into a loop's start. The level is set last, on the finished
 * samples.
 */
#include "Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Voice.h"

namespace sounds {
namespace {

using Track = std::vector<double>;
using Stereo = std::array<Track, 2>;

constexpr double tailSeconds = 8;

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * sampleRate)); }

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

void Add(Track& track, const Track& samples, std::size_t start, double gain) {
  for (std::size_t index = 0; index < samples.size() && start + index < track.size(); ++index) {
    track[start + index] += samples[index] * gain;
  }
}

// The repeats bounce from side to side, and each is duller than the last.
void AddEcho(Stereo& mix, Track repeat, const Score& score) {
  const std::size_t delay = Frames(score.echoDelay);
  double level = 1;
  // With a feedback of 0.5 the tenth repeat, at 0.00195, is the last; with 0 there is just one.
  // The feedback must be below 1 for the loop to end.
  for (std::size_t count = 1; level > 0.001; ++count, level *= score.echoFeedback) {
    double smoothed = 0;
    for (double& sample : repeat) {
      smoothed += 0.35 * (sample - smoothed);
      sample = smoothed;
    }
    Add(mix[count % 2], repeat, count * delay, level);
  }
}

void CutToLength(Track& track, const Score& score) {
  const std::size_t length = Frames(score.length);
  if (score.loops) {
    for (std::size_t index = length; index < track.size(); ++index) {
      // A tail longer than the song wraps more than once: with a length of 100, samples 130 and
      // 230 both land on 30.
      track[index % length] += track[index];
    }
  } else {
    // A 0.4 s effect fades over its last 0.1 s, a long piece over its last second. The final
    // sample becomes 0.
    const std::size_t fade = std::min(length / 4, Frames(1));
    for (std::size_t index = 0; index < fade; ++index) {
      track[length - 1 - index] *= static_cast<double>(index) / static_cast<double>(fade);
    }
  }
  track.resize(length);
}

// Only the rare samples near the ceiling are bent; the rest pass unchanged.
double Limit(double sample, double ceiling) {
  // With a ceiling of 0.5 the knee is 0.35, and a sample of 0.5 comes out near 0.46. tanh starts
  // with a slope of 1, so the curve joins without a kink.
  const double knee = 0.7 * ceiling;
  const double over = std::abs(sample) - knee;
  const double room = ceiling - knee;
  return over <= 0 ? sample : std::copysign(knee + room * std::tanh(over / room), sample);
}

std::vector<float> SetLevel(const Track& samples, const Score& score) {
  double peak = 0;
  double energy = 0;
  for (const double sample : samples) {
    peak = std::max(peak, std::abs(sample));
    energy += sample * sample;
  }
  if (peak == 0) {
    throw std::runtime_error("the song is silent");
  }
  const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
  const double ceiling = Amplitude(score.peak);
  // Given a loudness, the RMS is brought to it and Limit holds the peaks down; otherwise the
  // highest peak lands on the ceiling.
  const double gain = score.loudness ? Amplitude(*score.loudness) / rms : ceiling / peak;

  std::vector<float> levelled;
  for (const double sample : samples) {
    levelled.push_back(static_cast<float>(score.loudness ? Limit(sample * gain, ceiling) : sample * gain));
  }
  return levelled;
}

}  // namespace

std::vector<float> Mix(const Score& score) {
  Track send(Frames(score.length + tailSeconds));
  Stereo mix{send, send};
  unsigned seed = 0;
  for (const auto& note : score.notes) {
    const Track samples = RenderNote(note, ++seed);
    const std::size_t start = Frames(note.start);
    // The power stays equal across the field: a pan of -1 gives gains of 1 and 0, and a pan of 0
    // gives 0.707 to each side.
    const double angle = (note.instrument.pan + 1) * std::numbers::pi / 4;
    Add(mix[0], samples, start, std::cos(angle));
    Add(mix[1], samples, start, std::sin(angle));
    Add(send, samples, start, note.instrument.echo);
  }
  AddEcho(mix, std::move(send), score);
  for (auto& track : mix) {
    CutToLength(track, score);
  }

  Track interleaved;
  for (std::size_t frame = 0; frame < mix[0].size(); ++frame) {
    if (score.channels == 1) {
      interleaved.push_back(mix[0][frame] + mix[1][frame]);
    } else {
      interleaved.insert(interleaved.end(), {mix[0][frame], mix[1][frame]});
    }
  }
  return SetLevel(interleaved, score);
}

}  // namespace sounds
