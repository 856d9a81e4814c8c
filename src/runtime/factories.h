#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

/// Nodes made, placed and added in one call. The parent owns what is returned, and points are in the
/// parent's space. Skeletons are in skeletons.h.
namespace kh {

/// Under a layer the sprite takes the design scale; under any other parent it keeps scale 1.
Sprite& createSprite(Node& parent, std::string_view file, Vec2 point, int z = 0);
Sprite& createSprite(Node& parent, std::string_view file, float x, float y, int z = 0);
Sprite& createSprite(Node& parent, std::shared_ptr<Texture> texture, Vec2 point, int z = 0);

/// Centred in the window at z 0. `wideFile`, if given, is taken in the wide layout.
Sprite& createBackground(Node& parent, std::string_view file, std::string_view wideFile = {});

/// Dims the whole window, and so all that lies below `z`.
Sprite& createVeil(Node& parent, int z = 0);

/// A picture at z 0 that shows `pressed` under the finger and calls `onTap` when let go there.
Sprite& createButton(Node& parent, std::string_view normal, std::string_view pressed,
                     std::function<void(Node& sender)> onTap, Vec2 point);

/// A label in a TrueType file, anchored at (0.5, 0.7), at z 1. It is white whatever `color` says: colour
/// it afterwards, as a node or through its style.
Label& createLabel(Node& parent, std::string_view text, std::string_view fontFile, Vec2 point, float size,
                   Color color = kWhite, int tag = kNoTag);
/// The same in a system font, and with `color` as the node's colour.
Label& createLabelSystem(Node& parent, std::string_view text, std::string_view fontName, Vec2 point,
                         float size, Color color = kWhite, int tag = kNoTag);

/// Whether a new particle system emits at once or waits for `restart`.
enum class Emission : bool { Running, Stopped };
/// Whether it leaves its parent when its last particle is gone.
enum class WhenDone : bool { Stay, Remove };

ParticleSystem& AddParticle(Node& parent, std::string_view file, Vec2 point, Emission emission,
                            WhenDone whenDone, int z);

/// `pattern` with its one printf conversion filled by `number`, as in "CarRaceView_Road%d.png".
std::string getFormatedString(std::string_view pattern, int number);

/// The names that `pattern` gives for the numbers 1 to `count`, as the frames of `animate`.
std::vector<std::string> numberedPictures(std::string_view pattern, int count);

/// Whether `point`, given in the space of `space`, lies on `node`. For a node that is no child of `space`
/// the box is its unscaled size round its position.
bool isObjectIntersect(Vec2 point, const Node& node, const Node& space);

}  // namespace kh
