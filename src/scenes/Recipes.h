// One short recipe for each kind of thing in the user interface. Each adds a child to `parent`; in a row, a
// column or a dialog the children lay themselves out. A control is named after its field or its operation.
#pragma once

#include "platform/ui/Controls.h"
#include "scenes/Theme.h"

namespace vuzevoz {

class SettingsPanel;

using Action = std::function<void()>;

// Adds an object that starts switched off.
GameObject& Hidden(GameObject& parent, const std::string& name, Vec2 at = {}, Vec2 size = {});
GameObject& Layer(GameObject& parent, const std::string& name, SortingLayer layer);
GameObject& Row(GameObject& parent, float gap = Theme::gap);
GameObject& Column(GameObject& parent, float gap = Theme::gap);

Image& Plate(GameObject& parent, const Skin& skin, const Box& box);
// `name` is a picture in art/ui.
Image& Icon(GameObject& parent, const std::string& name, float size, Vec2 at = {});
// Gives `holder` an animator, and a child with the sprite that it poses.
Sprite& Figure(GameObject& holder, const std::string& rig, const std::string& animation, int order);
// The tutorial's hand, with its fingertip at `tip`, pointing up.
GameObject& Finger(GameObject& parent, Vec2 tip);

Label& Text(GameObject& parent, const Box& box, float fontSize, Color color = Theme::cream);
// A text from the language table.
Label& Caption(GameObject& parent, const std::string& key, const Box& box, float fontSize,
               Color color = Theme::cream);
Label& Paragraph(GameObject& panel, const std::string& key, int lines);

Button& Keycap(GameObject& parent, const std::string& name, const Box& box, const Theme::Tone& tone,
               Action action);
Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 at,
                   Action action);

struct Entry {
  std::string name;
  std::string textKey;
  // None if empty.
  std::string icon{};
  Theme::Tone tone = Theme::dusk;
  Vec2 size{Theme::columnWidth, Theme::buttonHeight};
};
Button& MenuEntry(GameObject& parent, const Entry& entry, Action action);
// Two answers side by side, the declining one first.
void Answers(GameObject& panel, Entry no, Action decline, Entry yes, Action confirm);

// The slider is as wide as `width`, and its knob is a keycap.
Slider& SliderBar(GameObject& parent, const std::string& name, float width, float least, float most,
                  float value);
Dropdown& DropdownList(GameObject& parent, const std::string& name);

// Covers the whole view, and takes the pointer from what lies beneath.
Image& Blocker(GameObject& object, Color color);
// A column on a panel.
GameObject& Card(GameObject& parent, Vec2 at);

struct Dialog {
  // Starts switched off.
  GameObject& layer;
  GameObject& panel;
};
// A card with a title, over a dimmed screen.
Dialog MakeDialog(GameObject& parent, const std::string& name, const std::string& titleKey,
                  Vec2 at = Theme::centre);

// The music's and the effects' mute toggle and slider.
void VolumeRows(GameObject& panel, SettingsPanel& settings);

}  // namespace vuzevoz
