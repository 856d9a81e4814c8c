/*
 * Builds nodes, adds them to their parent and then sets position and scale. The order matters for
 * sprites, since placeSprite looks at the parent to decide on the scale. Buttons are a private
 * sprite class that swaps its picture while it follows a touch. The pattern helpers make file
 * names, and isObjectIntersect brings a node into the space of a point for a hit test.
 */
#include "runtime/factories.h"

#include <fmt/printf.h>

#include "engine/scene/layer.h"
#include "runtime/design.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

class ImageButton : public Sprite {
 public:
  ImageButton(std::string_view normal, std::string_view pressed, std::function<void(Node&)> onTap)
      : Sprite(normal), normal_(normal), pressed_(pressed), onTap_(std::move(onTap)) {
    // The result of began says whether the button takes the touch. Testing isVisible first keeps a
    // hidden button from changing its picture.
    listenToTouches({.began = [this](const Touch& touch) { return isVisible() && follow(touch); },
                     .moved = [this](const Touch& touch) { follow(touch); },
                     .ended = [this](const Touch& touch) { release(touch); },
                     .swallows = true});
  }

 private:
  bool follow(const Touch& touch) {
    const bool isUnderFinger = contains(touch);
    // Runs again on each move, so sliding off the button shows the normal picture and sliding back
    // the pressed one.
    setPicture(isUnderFinger ? pressed_ : normal_);
    return isUnderFinger;
  }

  void release(const Touch& touch) {
    const bool isTapped = contains(touch);
    // Put back before the callback runs, so that a picture set by the callback is not overwritten
    // here.
    setPicture(normal_);
    if (isTapped) onTap_(*this);
  }

  std::string normal_;
  std::string pressed_;
  std::function<void(Node&)> onTap_;
};

Sprite& placeSprite(Sprite& sprite, Vec2 point) {
  sprite.setPosition(point);
  // A child is drawn within its parent's scale: under a sprite already scaled by 2, another 2
  // would make it 4 times as large. Without a parent the cast gives null, and the scale is left
  // alone too.
  if (dynamic_cast<const Layer*>(sprite.parent()) != nullptr) sprite.setScale(designScale());
  return sprite;
}

Label& addLabel(Node& parent, std::string_view text, Font font, Vec2 point, float size, int tag) {
  auto& label = parent.add<Label>(1, text, TextStyle{.font = std::move(font), .size = size});
  // Unlike createSprite, this sets the design scale under any kind of parent.
  label.setAnchor({0.5f, 0.7f}).setPosition(point).setScale(designScale()).setTag(tag);
  return label;
}

}  // namespace

Sprite& createSprite(Node& parent, std::string_view file, Vec2 point, int z) {
  return placeSprite(parent.add<Sprite>(z, file), point);
}

Sprite& createSprite(Node& parent, std::string_view file, float x, float y, int z) {
  return createSprite(parent, file, Vec2(x, y), z);
}

Sprite& createSprite(Node& parent, std::shared_ptr<Texture> texture, Vec2 point, int z) {
  return placeSprite(parent.add<Sprite>(z, std::move(texture)), point);
}

Sprite& createBackground(Node& parent, std::string_view file, std::string_view wideFile) {
  // Without a wide file the wide layout falls back on the ordinary one.
  auto& background = parent.add<Sprite>(0, game.isIphone5 && !wideFile.empty() ? wideFile : file);
  background.setPosition(winCentre()).setScale(designScale());
  return background;
}

Sprite& createVeil(Node& parent, int z) {
  return createSprite(parent, "Complete_PopupBg.png", winCentre(), z);
}

Sprite& createButton(Node& parent, std::string_view normal, std::string_view pressed,
                     std::function<void(Node&)> onTap, Vec2 point) {
  auto& button = parent.add<ImageButton>(0, normal, pressed, std::move(onTap));
  button.setPosition(point).setScale(designScale());
  return button;
}

Label& createLabel(Node& parent, std::string_view text, std::string_view fontFile, Vec2 point, float size,
                   Color /*color*/, int tag) {
  return addLabel(parent, text, Font::file(fontFile), point, size, tag);
}

Label& createLabelSystem(Node& parent, std::string_view text, std::string_view fontName, Vec2 point,
                         float size, Color color, int tag) {
  Label& label = addLabel(parent, text, Font::system(fontName), point, size, tag);
  label.setColor(color);
  return label;
}

ParticleSystem& AddParticle(Node& parent, std::string_view file, Vec2 point, Emission emission,
                            WhenDone whenDone, int z) {
  auto& particles = parent.add<ParticleSystem>(z, file);
  particles.setRemoveWhenDone(whenDone == WhenDone::Remove).setPosition(point);
  // A new system is already emitting, so one that is to wait has to be stopped.
  if (emission == Emission::Stopped) particles.stop();
  return particles;
}

// The pattern is read at run time, and fmt throws if it asks for a second argument.
std::string getFormatedString(std::string_view pattern, int number) { return fmt::sprintf(pattern, number); }

std::vector<std::string> numberedPictures(std::string_view pattern, int count) {
  std::vector<std::string> pictures;
  // A count of 3 with "Road%d.png" gives Road1.png to Road3.png; a count of 0 or less gives an
  // empty list.
  for (int number = 1; number <= count; ++number) pictures.push_back(getFormatedString(pattern, number));
  return pictures;
}

bool isObjectIntersect(Vec2 point, const Node& node, const Node& space) {
  // A direct child is placed in the same space as the point, so its own test can be used without
  // conversion.
  if (node.parent() == &space) return node.contains(point);
  // A position is given in the parent's space, so the parent converts it. A node without a parent
  // is taken to stand in world units.
  const Vec2 inWorld = node.parent() != nullptr ? node.parent()->toWorld(node.position()) : node.position();
  // Just the position is converted: a node of 100 x 50 that comes out at (200, 100) gets the box
  // from (150, 75) to (250, 125), whatever its scale or rotation.
  return Rect::around(space.toLocal(inWorld), node.size()).contains(point);
}

}  // namespace kh
