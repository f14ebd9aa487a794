// A piece of music or an effect, ready to render: every note with its time, pitch and instrument.
// Times are in seconds, frequencies in hertz, and pitches in semitones with middle C at 60.
#pragma once

#include <optional>
#include <vector>

namespace sounds {

constexpr int sampleRate = 44100;

enum class Wave { Pulse, Triangle, Bell, Noise };

struct Instrument {
  Wave wave = Wave::Pulse;
  double gain = 1;
  double pan = 0;    // -1 is left, 1 is right.
  double echo = 0;   // The share that is sent to the echo.
  double base = 60;  // The pitch of a drum stroke, and the lowest pitch of a chord tone.

  double attack = 0.004;
  double decay = 0.2;  // Time constant of the fall to the sustain level.
  double sustain = 0;
  double release = 0.05;
  double gate = 0.9;  // The share of its written length for which a note is held.

  double duty = 0.5;
  double sweep = 0;    // How far the duty drifts to either side.
  double vibrato = 0;  // In semitones. It sets in late, so short notes stay plain.
  double vibratoRate = 5.5;
  double bend = 0;  // A note starts this many semitones off and slides home.
  double bendTime = 0.03;

  double ratio = 2;   // The frequency that modulates a bell, as a multiple of the note's own.
  double strike = 0;  // How bright a note starts: a bell's modulation depth, otherwise octaves of low-pass.
  double strikeTime = 0.08;
  double drive = 0;  // Saturation, whose overtones carry a bass through a small speaker.
  double lowPass = 16000;
  double highPass = 20;
};

struct Note {
  Instrument instrument;
  double start = 0;
  double length = 0;
  double pitch = 0;
  double velocity = 1;
};

struct Score {
  std::vector<Note> notes;
  double length = 0;
  int channels = 2;
  bool loops = false;
  double echoDelay = 0.3;
  double echoFeedback = 0;
  double peak = -6;                // dBFS.
  std::optional<double> loudness;  // RMS in dBFS.
};

}  // namespace sounds
