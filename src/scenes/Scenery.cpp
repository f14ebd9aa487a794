/*
 * Sets up the camera and light for a screen, and builds its backdrop from a picture and a JSON
 * file that share one name. The JSON lists lamps and digits in drawing units from the top left,
 * which PlaceOf turns into world positions. Each entry becomes a child of the backdrop, except
 * that a digit's animation runs on an object of its own under the world's root.
 */
#include "scenes/Scenery.h"

#include "battle/Ambient.h"
#include "platform/Engine.h"
#include "platform/storage/Json.h"
#include "scenes/Theme.h"
#include "screens/ui.h"

namespace vuzevoz {
namespace {

constexpr Vec2 backdropSize{14, 26};
constexpr int digitOrder = 5;

// Drawings measure y downwards and the world upwards, hence the flip. The drawing's corner (0, 0)
// lands at (4 - 7, 8.4 + 13) = (-3, 21.4), and its middle on Theme::centre.
Vec2 PlaceOf(const Json& prop) {
  const Vec2 fromTopLeft = Vec2(prop.at("x").get<float>(), prop.at("y").get<float>()) / svgUnitsPerWorldUnit;
  return Theme::centre + (fromTopLeft - backdropSize / 2.0F) * Vec2(1, -1);
}

}  // namespace

void SetStage() {
  Engine& engine = Platform();
  // Any wider or taller, and the strip of backdrops would end within the view.
  engine.camera.Frame(Theme::centre, {11, 22}, {2 * backdropSize.x, backdropSize.y - 0.2F});
  engine.renderer.ambient = {0.8F, 0.78F, 0.86F};
  engine.renderer.background = Theme::ink;
}

GameObject& Backdrop(GameObject& root, const std::string& name) {
  Engine& engine = Platform();
  GameObject& backdrop = root.AddChild(name);
  backdrop.AddChild("picture", Theme::centre).Add<Sprite>(engine.art.LoadRig("scenery/" + name), 0);

  const Json props = ParseJsonObject(engine.resources.Load("art/scenery/" + name + ".json"));
  for (const Json& lamp : props.at("lamps")) {
    // The radius is in drawing units like x and y, so it takes the same scaling.
    Lamp(backdrop, PlaceOf(lamp), 0.4F).outerRadius = lamp.at("radius").get<float>() / svgUnitsPerWorldUnit;
  }
  for (const Json& digit : props.at("digits")) {
    IdlingDigit(backdrop, digit.at("digit"), PlaceOf(digit), digit.at("scale"));
  }
  return backdrop;
}

Light2D& Lamp(GameObject& parent, Vec2 at, float intensity) {
  GameObject& object = parent.AddChild("lamp", at);
  auto& light = object.Add<Light2D>();
  light.color = ui::lampColor;
  light.intensity = intensity;
  auto& flicker = object.Add<LampControl>();
  flicker.minValue = 1.5F;
  flicker.maxValue = 5;
  flicker.blinkTimer = 0.12F;
  return light;
}

void IdlingDigit(GameObject& parent, int digit, Vec2 at, float scale) {
  const AnimatorController look = Platform().art.LoadLook(fmt::format("digits/digit-{}", digit), "digit");
  GameObject& object = parent.AddChild("digit", at);
  object.scale = Vec2(scale);
  auto& sprite = object.Add<Sprite>(look.rig, digitOrder, Sprite::Motion::Lively);

  // Idling ends for good when its host is switched off, as backdrops are, so the host stands apart.
  GameObject& idler = parent.GetWorld().Root().AddChild("idler");
  idler.Add<Animator>(sprite, look);
  idler.Add<NumberAnimController>();
}

}  // namespace vuzevoz
