/*
 * Turns JSON text into states, tracks and transitions, and works out a track's value at a given
 * time. States refer to one another by index, which is their position in the JSON object. FromJson
 * appends them in that same order, so an index is usable before its state has been read. An
 * unknown state, channel or ease throws.
 */
#include "platform/animation/StateMachine.h"

#include "platform/storage/Json.h"

namespace vuzevoz {
namespace {

Track ReadTrack(const std::string& target, const Json& keys) {
  static const std::map<std::string, float PartPose::*> channels{
      {"x", &PartPose::x},   {"y", &PartPose::y},         {"angle", &PartPose::angle}, {"sx", &PartPose::sx},
      {"sy", &PartPose::sy}, {"scale", &PartPose::scale}, {"alpha", &PartPose::alpha},
  };
  static const std::map<std::string, float (*)(float)> eases{
      {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
      {"linear", [](float t) { return t; }},
      {"in", [](float t) { return t * t; }},
      {"out", [](float t) { return t * (2 - t); }},
      {"step", [](float) { return 0.0F; }},
  };

  // The last dot splits the target, so "arm.left.x" means channel x of the part "arm.left".
  const auto dot = target.rfind('.');
  Track track{target.substr(0, dot), channels.at(target.substr(dot + 1)), {}};
  for (const Json& key : keys) {
    track.keys.push_back({key.at(0), key.at(1), eases.at(key.size() > 2 ? key.at(2) : "smooth")});
  }
  // Track::At relies on there being at least one key.
  if (track.keys.empty()) throw std::runtime_error("the track " + target + " has no keys");
  return track;
}

}  // namespace

// Expects keys in rising order of time. Before the first key its value holds, and from the last
// key on, the last value does. The key found is later than the time and the one before it is not,
// so the divisor is above zero. Between 10 at 1 s and 20 at 3 s, 1.5 s is a quarter of the way:
// linear gives 12.5, and step stays at 10.
float Track::At(float time) const {
  const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;
  return std::lerp(from.value, to->value, to->ease((time - from.time) / (to->time - from.time)));
}

std::shared_ptr<const StateMachine> StateMachine::FromJson(const std::string& text) {
  const Json json = ParseJsonObject(text);
  const Json& states = json.at("states");
  const auto indexOf = [&states](const std::string& name) {
    const auto found = states.find(name);
    if (found == states.end()) throw std::runtime_error("there is no state " + name);
    return static_cast<std::size_t>(std::distance(states.begin(), found));
  };

  auto machine = std::make_shared<StateMachine>();
  machine->start = indexOf(json.at("start"));
  for (const auto& [name, entry] : states.items()) {
    State state{name, entry.value("length", 0.0F), entry.value("loop", false), entry.value("blend", 0.0F)};
    if (entry.contains("next")) state.next = indexOf(entry.at("next"));
    // Named, because items() only refers to the object and would outlive a temporary.
    const Json tracks = entry.value("tracks", Json::object());
    for (const auto& [target, keys] : tracks.items()) state.tracks.push_back(ReadTrack(target, keys));
    machine->states.push_back(std::move(state));
  }
  for (const Json& entry : json.value("transitions", Json::array())) {
    Transition transition{.to = indexOf(entry.at("to"))};
    for (const Json& from : entry.value("from", Json::array())) transition.from.push_back(indexOf(from));
    if (entry.contains("bool")) transition.wanted = entry.at("is").get<bool>();
    transition.parameter = entry.at(transition.wanted ? "bool" : "trigger");
    machine->transitions.push_back(std::move(transition));
  }
  return machine;
}

}  // namespace vuzevoz
