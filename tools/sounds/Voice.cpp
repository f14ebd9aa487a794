/*
 * Renders one note by running an oscillator, an optional overdrive, a low-pass, the envelope and a
 * high-pass over each sample in turn. Frequency gives the pitch at each moment, and RenderNote
 * adds it up into a phase that the wave shapes read. The two filters carry state from sample to
 * sample, so the samples must be made in order. Nothing is kept between notes, and the seed alone
 * decides the noise.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

using std::numbers::pi;

// Two poles without resonance, in a form that stays stable while the cutoff moves.
class Filter {
 public:
  // Either call moves the filter's state on by one sample, so a Filter serves one signal and is
  // called once a sample.
  double LowPass(double input, double cutoff) { return Step(input, cutoff).low; }
  double HighPass(double input, double cutoff) { return Step(input, cutoff).high; }

 private:
  struct Bands {
    double low;
    double high;
  };

  Bands Step(double input, double cutoff) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of it.
    // A strike can push the cutoff that far.
    const double gain = std::tan(pi * std::min(cutoff, 0.45 * sampleRate) / sampleRate);
    const double feedback = std::numbers::sqrt2 + gain;
    const double high = (input - feedback * bandState - lowState) / (1 + gain * feedback);
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    return {low, high};
  }

  double bandState = 0;
  double lowState = 0;
};

double Fraction(double value) { return value - std::floor(value); }

// Rounds off a jump that falls between two samples, which would otherwise alias.
double EdgeCorrection(double phase, double stride) {
  // Bends the last sample before a jump and the first one after it towards each other. With a
  // stride of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25.
  if (phase < stride) {
    return -std::pow(1 - phase / stride, 2);
  }
  return phase > 1 - stride ? std::pow(1 - (1 - phase) / stride, 2) : 0;
}

double Pulse(double phase, double stride, double duty) {
  // Takes away the wave's mean, so that a narrow pulse has no offset. A duty of 0.25 swings
  // between 1.5 and -0.5, which averages to zero over a cycle.
  const double centred = (phase < duty ? 1 : -1) - (2 * duty - 1);
  return centred + EdgeCorrection(phase, stride) - EdgeCorrection(Fraction(phase - duty), stride);
}

// Climbs from 0 to 1 along half a cosine, level at both ends, and holds there outside that range.
double Ease(double progress) { return 0.5 - 0.5 * std::cos(pi * std::clamp(progress, 0.0, 1.0)); }

double Envelope(const Instrument& instrument, double time) {
  const double body = instrument.sustain + (1 - instrument.sustain) * std::exp(-time / instrument.decay);
  return Ease(time / instrument.attack) * body;
}

double Frequency(const Note& note, double time) {
  const auto& instrument = note.instrument;
  // The vibrato fades in over its first 2.5 swings: at a rate of 5 it is full after half a second.
  const double onset = Ease(time * instrument.vibratoRate / 2.5);
  const double vibrato = instrument.vibrato * onset * std::sin(2 * pi * instrument.vibratoRate * time);
  const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
  // Pitch counts semitones, with 69 at 440 Hz, so 81 gives 880 Hz.
  return 440 * std::exp2((note.pitch + vibrato + bend - 69) / 12);
}

}  // namespace

std::vector<double> RenderNote(const Note& note, unsigned seed) {
  const auto& instrument = note.instrument;
  const double held = note.length * instrument.gate;
  std::vector<double> samples(static_cast<std::size_t>((held + instrument.release) * sampleRate));
  std::mt19937 noise(seed);
  Filter lowPass;
  Filter highPass;
  // The phase is summed up rather than worked out from the time, as a moving frequency would
  // otherwise make it jump.
  double cycles = 0;

  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / sampleRate;
    const double stride = Frequency(note, time) / sampleRate;
    const double strike = instrument.strike * std::exp(-time / instrument.strikeTime);
    double value = 0;
    switch (instrument.wave) {
      case Wave::Pulse:
        value = Pulse(Fraction(cycles), stride, instrument.duty + instrument.sweep * std::sin(4 * time));
        break;
      // The quarter-cycle shift starts the wave at zero: |0.25 - 0.5| * 4 is 1, and 1 - 1 is 0.
      case Wave::Triangle: value = 1 - 4 * std::abs(Fraction(cycles + 0.25) - 0.5); break;
      case Wave::Bell:
        value = std::sin(2 * pi * cycles + strike * std::sin(2 * pi * cycles * instrument.ratio));
        break;
      case Wave::Noise: value = 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1; break;
    }
    cycles += stride;

    if (instrument.drive > 0) {
      // The division keeps full scale in place: an input of 1 still comes out as 1 whatever the
      // drive.
      value = std::tanh(value * instrument.drive) / std::tanh(instrument.drive);
    }
    // Strike opens the filter by octaves and dies away: a strike of 2 on a low-pass of 1000 Hz
    // starts at 4000 Hz. A bell has already spent its strike on the depth of its modulation.
    value =
        lowPass.LowPass(value, instrument.lowPass * std::exp2(instrument.wave == Wave::Bell ? 0 : strike));
    // A fast decay makes a wave lopsided, so the high-pass comes after it and removes the offset.
    value = highPass.HighPass(value * Envelope(instrument, time), instrument.highPass);
    // Until the note is let go the progress is negative, which Ease holds at 0, so the factor is
    // 1. It comes after the filters, so what still rings in them fades out as well.
    const double release = 1 - Ease((time - held) / instrument.release);
    samples[index] = value * release * instrument.gain * note.velocity;
  }
  return samples;
}

}  // namespace sounds
