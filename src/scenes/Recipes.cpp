/*
 * Supplies the building blocks that the screens share, from plates, icons and labels up to menu
 * entries, sliders, lists and whole dialogs. Most functions add a child to the given parent,
 * attach components and return a reference, so the caller can adjust the result or store a handle;
 * the object itself belongs to the parent. The larger pieces are made of the smaller ones:
 * MakeDialog uses Hidden, Blocker, Card and Caption, and MenuEntry uses Keycap and Icon. Pieces
 * meant for a Row, Column or Card are created at the zero position.
 */
#include "scenes/Recipes.h"

#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "screens/SettingsPanel.h"
#include "state/Settings.h"

namespace vuzevoz {
namespace {

// Offset that puts pictures and text on the raised face of a keycap and not in the middle of its
// box.
constexpr Vec2 onFace{0, Theme::faceLift};

void WriteOnKeycap(Label& label, const Theme::Tone& tone) {
  label.color = tone.text;
  // Ink on an ink shadow would blur, so dark text takes the tone's gloss as its shadow and other
  // text takes ink.
  label.shadow = tone.text == Theme::ink ? tone.gloss : Theme::ink;
}

Toggle& MuteToggle(GameObject& row, const std::string& name, const std::string& icon) {
  GameObject& object = row.AddChild(name, {}, Vec2(Theme::buttonHeight));
  object.Add<Image>(Theme::Keycap(Theme::dusk));
  auto& toggle = object.Add<Toggle>();
  Icon(object, icon, 0.85F, onFace);
  // The muted mark lies on the same spot as the channel's icon and starts off, so the icon is what
  // shows until the toggle uses its mark.
  toggle.mark = &Icon(object, "muted", 1, onFace).Object();
  toggle.mark->SetActive(false);
  return toggle;
}

void ListOptions(Dropdown& dropdown, GameObject& list) {
  // A canvas of its own in the Dialogs layer lifts the open list above the panel it belongs to.
  list.Add<Canvas>(SortingLayer::Dialogs);
  GameObject& outside = list.AddChild("CloseList", {0, 8});
  Blocker(outside, Theme::scrim);
  // A press outside picks the value that is already chosen, so the list is left without a change.
  outside.Add<Button>([&dropdown] { dropdown.Pick(dropdown.Value()); });
  GameObject& card = Card(list, {});
  // The index is both the number passed to Pick and the last part of the button's name.
  for (int index = 0; const std::string& option : dropdown.options) {
    // The current choice is told apart by its amber key.
    const Theme::Tone& tone = index == dropdown.Value() ? Theme::amber : Theme::dusk;
    const Vec2 size = dropdown.Object().size - Vec2(1, 0);
    const std::string name = fmt::format("{}:{}", dropdown.Object().name, index);
    // The index is copied, since the loop variable goes on changing and is gone by the time a
    // button is pressed.
    Button& button = Keycap(card, name, {{}, size}, tone, [&dropdown, index] { dropdown.Pick(index); });
    Label& label = Text(button.Object(), {onFace, size - 0.5F}, Theme::buttonFont);
    label.text = option;
    WriteOnKeycap(label, tone);
    ++index;
  }
}

}  // namespace

GameObject& Hidden(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& object = parent.AddChild(name, at, size);
  object.SetActive(false);
  return object;
}

// Add returns the canvas, so Object is called to get back to the new child. Row and Column do the
// same with their stacks.
GameObject& Layer(GameObject& parent, const std::string& name, SortingLayer layer) {
  return parent.AddChild(name).Add<Canvas>(layer).Object();
}

GameObject& Row(GameObject& parent, float gap) {
  return parent.AddChild("row").Add<Stack>(Stack::Direction::Row, gap).Object();
}

GameObject& Column(GameObject& parent, float gap) {
  return parent.AddChild("column").Add<Stack>(Stack::Direction::Column, gap).Object();
}

Image& Plate(GameObject& parent, const Skin& skin, const Box& box) {
  return parent.AddChild("plate", box.centre, box.size).Add<Image>(skin);
}

Image& Icon(GameObject& parent, const std::string& name, float size, Vec2 at) {
  const PicturePtr picture = Platform().art.LoadPicture("ui/" + name);
  // The size is the wanted width, and the height follows the picture's proportions: a picture of 4
  // by 2 drawn at size 1 becomes 1 by 0.5.
  return parent.AddChild(name, at, picture->size * (size / picture->size.x)).Add<Image>(picture);
}

Sprite& Figure(GameObject& holder, const std::string& rig, const std::string& animation, int order) {
  const AnimatorController look = Platform().art.LoadLook(rig, animation);
  // The sprite goes on a child while the animator sits on the holder, so callers can place the
  // holder without disturbing the figure inside it.
  auto& sprite = holder.AddChild("figure").Add<Sprite>(look.rig, order, Sprite::Motion::Lively);
  holder.Add<Animator>(sprite, look);
  return sprite;
}

GameObject& Finger(GameObject& parent, Vec2 tip) {
  GameObject& finger = parent.AddChild("Finger", tip);
  Sprite& hand = Figure(finger, "ui/finger", "finger", 0);
  // Replaces the order given to Figure, so the hand is drawn in the topmost layer named here and
  // not with the panel it points at.
  hand.sorting = {SortingLayer::super_hi, 300};
  hand.receivesLight = false;
  return finger;
}

Label& Text(GameObject& parent, const Box& box, float fontSize, Color color) {
  auto& label = parent.AddChild("text", box.centre, box.size).Add<Label>();
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Label& Caption(GameObject& parent, const std::string& key, const Box& box, float fontSize, Color color) {
  Label& label = Text(parent, box, fontSize, color);
  // The key goes to a SetText component beside the label, so the wording is not fixed here as it
  // is for a plain Text.
  label.Object().Add<SetText>(key);
  return label;
}

Label& Paragraph(GameObject& panel, const std::string& key, int lines) {
  // Allows 1.25 times the font size per line, so three lines get 3.75 times the body font. The
  // caller must give enough lines for the longest translation.
  const float height = 1.25F * Theme::bodyFont * static_cast<float>(lines);
  return Caption(panel, key, {{}, {Theme::columnWidth, height}}, Theme::bodyFont);
}

Button& Keycap(GameObject& parent, const std::string& name, const Box& box, const Theme::Tone& tone,
               Action action) {
  GameObject& object = parent.AddChild(name, box.centre, box.size);
  object.Add<Image>(Theme::Keycap(tone));
  return object.Add<Button>(std::move(action));
}

Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 at,
                   Action action) {
  Button& button = Keycap(parent, name, {at, Vec2(Theme::buttonHeight)}, Theme::dusk, std::move(action));
  Icon(button.Object(), icon, 0.8F, onFace);
  return button;
}

Button& MenuEntry(GameObject& parent, const Entry& entry, Action action) {
  Button& button = Keycap(parent, entry.name, {{}, entry.size}, entry.tone, std::move(action));
  // The space for the text, which leaves a margin of 0.25 on each side of the key.
  Box room{onFace, entry.size - 0.5F};
  if (!entry.icon.empty()) {
    const float side = entry.size.y - 0.5F;
    // Must come before the room is narrowed, as it uses the full width to find the left end. For
    // an entry of 5 by 1.5 the room is 4.5 wide, the side is 1 and the icon is centred at -1.7.
    Icon(button.Object(), entry.icon, side, onFace + Vec2((side - room.size.x) / 2 + 0.05F, 0));
    // A wide button has room to keep its text in the middle.
    const bool wide = entry.size.x >= Theme::columnWidth;
    // A wide entry gives up the icon's space on both sides, and a narrow one on the left alone,
    // with its centre moved right to match. The narrow entry of 5 by 1.5 keeps 3.35 of its 4.5 and
    // is centred at 0.575, so the text starts at -1.1, just past the icon's edge at -1.2.
    room.size.x -= (wide ? 2 : 1) * (side + 0.15F);
    room.centre.x += wide ? 0 : (side + 0.15F) / 2;
  }
  // The font grows with the key's height, so an entry of the standard height gets the standard
  // size.
  const float fontSize = Theme::buttonFont * entry.size.y / Theme::buttonHeight;
  WriteOnKeycap(Caption(button.Object(), entry.textKey, room, fontSize), entry.tone);
  return button;
}

void Answers(GameObject& panel, Entry no, Action decline, Entry yes, Action confirm) {
  GameObject& row = Row(panel);
  // The entries are taken by value because their widths are overwritten here. The two halves and
  // the gap between them make up one column width; the declining answer comes first.
  no.size.x = yes.size.x = (Theme::columnWidth - Theme::gap) / 2;
  MenuEntry(row, no, std::move(decline));
  MenuEntry(row, yes, std::move(confirm));
}

Slider& SliderBar(GameObject& parent, const std::string& name, float width, float least, float most,
                  float value) {
  constexpr float height = 1.1F;
  GameObject& object = parent.AddChild(name, {}, {width, height});
  auto& slider = object.Add<Slider>(least, most, value);
  // The groove is 0.3 shorter than the slider and the fill 0.56 shorter, which with heights of 0.6
  // and 0.34 leaves an even margin of 0.13 around the fill.
  Plate(object, Theme::Well(), {{}, {width - 0.3F, 0.6F}});
  slider.fill = &Plate(object, Theme::Bar(Theme::teal), {{}, {width - 0.56F, 0.34F}});
  slider.knob = &Plate(object, Theme::Keycap(Theme::amber), {{}, {0.9F, height}}).Object();
  return slider;
}

Dropdown& DropdownList(GameObject& parent, const std::string& name) {
  GameObject& object = parent.AddChild(name, {}, {Theme::columnWidth, Theme::buttonHeight});
  object.Add<Image>(Theme::Keycap(Theme::dusk));
  auto& dropdown = object.Add<Dropdown>();
  // Subtracted for the globe and added for the arrow, which puts them at equal distances from the
  // middle.
  const Vec2 end{Theme::columnWidth / 2 - 0.72F, 0};
  Icon(object, "globe", 0.85F, onFace - end);
  Icon(object, "chevron-down", 0.7F, onFace + end);
  dropdown.caption = &Text(object, {onFace, {5.6F, 0.85F}}, Theme::buttonFont);
  WriteOnKeycap(*dropdown.caption, Theme::dusk);
  // The list is made when this function is called and not now, so it uses the options and the
  // value of that moment. Options may therefore be filled in later.
  dropdown.buildList = [&dropdown](GameObject& list) { ListOptions(dropdown, list); };
  return dropdown;
}

Image& Blocker(GameObject& object, Color color) {
  // Overwrites whatever size the object had, so don't use it on an object whose size matters.
  // ListOptions depends on this to make its closing button cover the screen.
  object.size = Theme::everywhere;
  auto& image = object.Add<Image>();
  image.color = color;
  image.blocksPointer = true;
  return image;
}

GameObject& Card(GameObject& parent, Vec2 at) {
  GameObject& card = parent.AddChild("card", at);
  card.Add<Stack>(Stack::Direction::Column, Theme::gap, Theme::panelPadding);
  card.Add<PopIn>(0.9F);
  // The card stops the pointer itself, so a press between its entries doesn't reach what lies
  // behind, such as the closing button of a list.
  card.Add<Image>(Theme::Panel()).blocksPointer = true;
  return card;
}

Dialog MakeDialog(GameObject& parent, const std::string& name, const std::string& titleKey, Vec2 at) {
  GameObject& layer = Hidden(parent, name);
  // The scrim sits on the layer itself and the card is its child, so both appear and vanish with
  // the layer.
  Blocker(layer, Theme::scrim);
  GameObject& panel = Card(layer, at);
  // Added first, so the title heads the card and the caller's entries follow in the order they are
  // added.
  Caption(panel, titleKey, {{}, {Theme::columnWidth, 1.1F}}, Theme::titleFont, Theme::yellow).shadow =
      Theme::ink;
  return {layer, panel};
}

void VolumeRows(GameObject& panel, SettingsPanel& settings) {
  const auto channel = [&panel](const std::string& name, const std::string& icon) {
    GameObject& group = Column(panel, 0.1F);
    Caption(group, "settings_" + name, {{}, {Theme::columnWidth, 0.7F}}, Theme::bodyFont).align =
        Label::Align::Left;
    GameObject& row = Row(group);
    Toggle& toggle = MuteToggle(row, name + "_off", icon);
    // What is left of the column once the mute key and the gap are taken off.
    const float width = Theme::columnWidth - Theme::buttonHeight - Theme::gap;
    return std::pair(&toggle, &SliderBar(row, name + "_vol", width, mutedVolume, fullVolume, fullVolume));
  };
  // The tie stores both pointers of a pair in the panel's handles at once.
  std::tie(settings.music_off, settings.music_vol) = channel("music", "music");
  std::tie(settings.sfx_off, settings.sfx_vol) = channel("sfx", "sound");

  // Callbacks are attached after the sliders are created at full volume, so building the rows
  // doesn't call into the settings. The toggle's own value is ignored here, and OffMusic and
  // OffSFX take no argument.
  settings.music_off->onValueChanged = [&settings](bool) { settings.OffMusic(); };
  settings.sfx_off->onValueChanged = [&settings](bool) { settings.OffSFX(); };
  settings.music_vol->onValueChanged = [&settings](float volume) { settings.SetVolumeMusic(volume); };
  settings.sfx_vol->onValueChanged = [&settings](float volume) { settings.SetVolumeSFX(volume); };
}

}  // namespace vuzevoz
