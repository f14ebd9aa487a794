/*
 * Turns a line of text into one act on the game and a JSON answer. Execute reads the command word,
 * then either has Look describe the game or lets Act read the remaining arguments and call the
 * game. Anything refused or thrown on the way becomes an answer with its reason. Every answer,
 * good or bad, then takes along the log lines gathered since the last one.
 */
#include "playtest/Commands.h"

#include <sstream>

#include "playtest/Bot.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

// Reads the line from left to right, and each call uses up what it returns, so calls must follow
// the order of the words. Whatever is missing or malformed throws Refused.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words(line) {}

  std::string Word() {
    std::string word;
    if (!(words >> word)) throw Refused("an argument is missing");
    return word;
  }
  float Number() {
    float number = 0;
    // 1e30 is a valid float, so it is this limit that refuses it. Only the size counts: -12
    // passes, as a volume needs.
    if (!(words >> number) || std::abs(number) > 1e6F) throw Refused("a number is missing or too large");
    return number;
  }
  Vec2 Point() {
    const float x = Number();
    return {x, Number()};
  }
  // True for the first choice.
  bool Either(const std::string& first, const std::string& second) {
    const std::string word = Word();
    if (word != first && word != second) throw Refused("expected " + first + " or " + second);
    return word == first;
  }
  // May hold blanks.
  std::string Rest() {
    std::string rest;
    // Skips the blanks before the text but keeps those inside and after it. If nothing but blanks
    // is left, getline fails and the line is refused.
    if (!std::getline(words >> std::ws, rest)) throw Refused("an argument is missing");
    return rest;
  }

 private:
  std::istringstream words;
};

Json State() {
  PlayerResource& run = Run();
  Json state{
      {"anim_board_destroy", run.anim_board_destroy},
      {"id", run.id},
      {"speed", run.speed},
      {"weaponSpeed", run.weaponSpeed},
      {"gameMode", run.gameMode},
      {"GameIsPaused", run.GameIsPaused},
      {"TurnIsOn", run.TurnIsOn},
      {"isLoaded", run.isLoaded},
      {"scoreToNextLevel", run.scoreToNextLevel},
      {"bossMove", run.bossMove},
      {"zeroMove", run.zeroMove},
      {"starttimer", run.starttimer},
      {"adsAlreadyLoading", run.adsAlreadyLoading},
      {"time", run.time},
      {"playedTime", run.playedTime},
      {"turnTime", run.turnTime},
  };
  // Both modes are reported, whichever is being played.
  for (const Mode mode : {Mode::Normal, Mode::TimeTrial}) {
    const ModeFields game = FieldsOf(run, mode);
    const Json fields{
        {"score", game.score},   {"hiScore", game.hiScore},   {"turnx2", game.turnx2},
        {"hint", game.hint},     {"refill", game.refill},     {"height", game.height},
        {"width", game.width},   {"AdReward", game.AdReward}, {"level", game.level},
        {"damage", game.damage}, {"EndGame", game.EndGame},   {"loadedBoard", game.loadedBoard},
    };
    // Adds the mode's letter, so `score` becomes scoreN or scoreT. Counters go out as they are
    // stored, so a reader needs ReadCounter to get the plain number.
    for (const auto& [name, value] : fields.items()) state[name + (mode == Mode::Normal ? "N" : "T")] = value;
  }
  return state;
}

Json Look(Playtest& game) {
  Engine& engine = game.GetEngine();
  Json controls = Json::array();
  for (const ControlView& view : game.Controls()) {
    // Positions are rounded to whole numbers, which can be sent back as they are with "down" and
    // "move".
    controls.push_back({{"name", view.name},
                        {"x", std::lround(view.at.x)},
                        {"y", std::lround(view.at.y)},
                        {"usable", view.usable}});
  }
  Json tiles = Json::array();
  for (const TileView& tile : game.Tiles()) {
    tiles.push_back({{"column", tile.column},
                     {"row", tile.row},
                     {"digit", tile.digit},
                     {"x", std::lround(tile.at.x)},
                     {"y", std::lround(tile.at.y)},
                     {"selected", tile.selected}});
  }
  Json sounds = Json::array();
  // Sources that are shown but silent are left out.
  for (const AudioSource* source : engine.world.Root().AllShown<AudioSource>()) {
    if (source->IsPlaying()) sounds.push_back({{"name", source->clip.Name()}, {"volume", source->Volume()}});
  }
  return {{"screen", game.Screen()},
          {"timeScale", engine.world.clock.timeScale},
          {"state", State()},
          {"controls", controls},
          {"texts", game.Texts()},
          {"tiles", tiles},
          {"sounds", sounds},
          {"mixer",
           {{"volume_music", engine.mixer.Decibels(MixerGroup::Music)},
            {"volume_sfx", engine.mixer.Decibels(MixerGroup::Sfx)}}},
          {"banner", game.BannerShows()}};
}

// Arguments are read before the game's method is called, so a line with a bad argument changes
// nothing.
void Act(Playtest& game, const std::string& command, Arguments& arguments) {
  if (command == "wait") return game.Wait(arguments.Number());
  if (command == "down") return game.Down(arguments.Point());
  if (command == "move") return game.Move(arguments.Point());
  if (command == "up") return game.Up();
  if (command == "click") return game.Click(arguments.Word());
  if (command == "key")
    return game.Key(arguments.Either("back", "screenshot") ? KeyCode::Escape : KeyCode::F12);
  if (command == "away") return game.Away();
  if (command == "return") return game.Return();
  if (command == "shot") return game.Shot(arguments.Rest());
  if (command == "quit") return game.Quit();
  // Leaves the pointer down, so the turn is not played until an "up" follows.
  if (command == "trace") return Trace(game, LongestChain(game.Tiles()));
  // Comes before the next word is read, so that "dance" is refused as unknown and not for a
  // missing argument.
  if (command != "set" && command != "fail") throw Refused("there is no command " + command);

  const std::string name = arguments.Word();
  command == "set" ? game.Set(name, arguments.Number()) : game.Fail(name, arguments.Either("on", "off"));
}

}  // namespace

Json Execute(Playtest& game, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string command = arguments.Word();
    command == "look" ? answer.update(Look(game)) : Act(game, command, arguments);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so a refusal carries no part of a description.
    answer = {{"ok", false}, {"why", error.what()}};
  }
  // Asks the game instead of looking at the command, since a click can quit as well.
  if (game.HasQuit()) answer["quit"] = true;

  answer["log"] = Json::array();
  answer["exceptions"] = Json::array();
  // The exchange leaves an empty log behind, so each line is reported once.
  for (const auto& [level, text] : std::exchange(game.log, {})) {
    // An exception is listed twice: in the log as "error", and by its text alone under
    // "exceptions".
    const char* name = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    answer["log"].push_back({{"level", name}, {"text", text}});
    if (level == LogLevel::Exception) answer["exceptions"].push_back(text);
  }
  return answer;
}

}  // namespace vuzevoz
