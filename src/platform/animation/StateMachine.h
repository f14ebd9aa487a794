// Keyframed states and the transitions between them, as read from assets/animations. One machine serves every
// rig with the same part names; a track for a part that a rig lacks is ignored.
//
//   {"start": STATE,
//    "transitions": [{"from": [STATE...], "trigger": NAME, "to": STATE}, {"bool": NAME, "is": true, ...}],
//    "states": {STATE: {"length": S, "loop": true, "next": STATE, "blend": S,
//                       "tracks": {"PART.CHANNEL": [[S, VALUE], [S, VALUE, EASE]...]}}}}
//
// Channels are the fields of PartPose. EASE, the way into a key, is smooth, linear, in, out or step.
#pragma once

#include <optional>

#include "platform/graphics/Sprite.h"

namespace vuzevoz {

struct Track {
  struct Key {
    float time;
    float value;
    float (*ease)(float);
  };

  std::string part;
  float PartPose::*channel;
  std::vector<Key> keys;

  [[nodiscard]] float At(float time) const;
};

struct StateMachine {
  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    // For how long the previous pose fades out.
    float blend = 0;
    // Without a next state or a loop, the last pose holds.
    std::optional<std::size_t> next{};
    std::vector<Track> tracks{};
  };
  struct Transition {
    // Empty for any state.
    std::vector<std::size_t> from{};
    std::size_t to = 0;
    std::string parameter{};
    // Nothing for a trigger.
    std::optional<bool> wanted{};
  };

  // Throws if the text is malformed.
  static std::shared_ptr<const StateMachine> FromJson(const std::string& text);

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::size_t start = 0;
};

}  // namespace vuzevoz
