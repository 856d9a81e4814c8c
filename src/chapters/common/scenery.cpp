/*
 * Builds still scenery out of sprites, with creation order deciding what covers what within one z.
 */
#include "chapters/common/scenery.h"

#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {

void addProps(Node& parent, std::span<const Prop> props) {
  for (const auto& [picture, position, z] : props) createSprite(parent, picture, position, z);
}

Sprite& addRoomAtNight(Node& parent, std::string_view room, const Prop& sky) {
  Sprite& sprite = createSprite(parent, sky.picture, sky.position, sky.z);
  AddParticle(parent, "SkyParticle.plist", winCentre(), Emission::Running, WhenDone::Stay, sky.z);
  // Added last at the sky's z, so it covers both the sky and its particles.
  createSprite(parent, room, winCentre(), sky.z);
  return sprite;
}

}  // namespace kh
