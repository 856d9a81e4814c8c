/*
 * Adds Maria to a scene, invisible at first, over a shadow stretched vertically by 1.3.
 */
#include "chapters/home/common/maria_at_home.h"

#include "frontend/cast.h"

namespace kh {

Skeleton& addMariaAtHome(Node& scene, Vec2 feet, int z) {
  Skeleton& maria = addMaria(scene, feet, z);
  maria.setVisible(false);
  addShadow(maria, {1, 12}).setScaleY(1.3f);
  return maria;
}

}  // namespace kh
