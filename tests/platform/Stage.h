// The engine without the game: a test builds a small screen of its own and gives it frames.
#pragma once

#include "support/TestGame.h"

namespace vuzevoz {

using Lines = std::vector<std::string>;

// Tells the story of its steps, as "name.Step", and runs what the test has hung on them.
class Probe final : public Component {
 public:
  explicit Probe(Lines& toldTo) : story(toldTo) {}

  std::map<std::string, std::function<void()>> on;

  void Awake() override { Step("Awake"); }
  void Start() override { Step("Start"); }
  void Update() override { Step("Update"); }
  void OnDestroy() override { Step("Destroy"); }
  void OnCollisionEnter(GameObject& other) override { Step("Hit " + other.name); }
  void OnApplicationFocus(bool focused) override { Step(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Step("Quit"); }
  Members Exposed() override {
    return {.methods = {{"Ring", [this] { Step("Ring"); }}},
            .messages = {{"Tell", [this](int value) { Step("Tell " + std::to_string(value)); }}}};
  }

 private:
  void Step(const std::string& step) {
    story.push_back(Object().name + "." + step);
    if (on.contains(step)) on.at(step)();
  }

  Lines& story;
};

class Stage : public testing::Test {
 protected:
  Stage() {
    engine.camera.SetWindowSize({100, 100});
    engine.camera.Frame({}, Vec2(10), Vec2(10));
  }
  ~Stage() override {
    EXPECT_THAT(errors, testing::IsEmpty());
    Log::SetSink(previousSink);
  }

  Probe& AddProbe(GameObject& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>(story);
  }
  // A new object, built by `recipe`, that has had its creation step.
  GameObject& Make(const std::string& name, const std::function<void(GameObject&)>& recipe, Vec2 at = {}) {
    return world.Instantiate({name, {at, 0}, recipe});
  }
  Probe& MakeProbe(const std::string& name) {
    return *Make(name, [this](GameObject& object) { object.Add<Probe>(story); }).Get<Probe>();
  }
  void Frames(int count = 1, Seconds each = 1.0s / 60) {
    for (; count > 0; --count) engine.Frame(each);
  }
  // What has happened since this was last asked.
  Lines Told() { return std::exchange(story, {}); }
  Lines ToldBesidesUpdates() {
    std::erase_if(story, [](const std::string& line) { return line.ends_with(".Update"); });
    return Told();
  }
  Lines TakeErrors() { return std::exchange(errors, {}); }

  Lines story;
  Lines errors;
  Log::Sink previousSink = Log::SetSink([this](LogLevel level, const std::string& text) {
    if (level >= LogLevel::Error) errors.push_back(text);
  });
  TemporaryFolder folder;
  SdlRasterizer rasterizer{FontPath(FindAssets())};
  Engine engine{{folder.path, FindAssets(), 1, [] { return std::time_t{}; }, rasterizer}};
  World& world = engine.world;
};

}  // namespace vuzevoz
