#include "chapters/common/bedroom_backdrop.h"

#include "chapters/common/scenery.h"
#include "frontend/flourishes.h"

namespace kh {

void addBedroomBackdrop(Node& parent, std::string_view room, int z) {
  addRoomAtNight(parent, room, {"Ph3_BG2.png", {598, 612}, z});
  addFlipBook(parent, "LightingEffect_%d.png", 6, 0.1f, {384, 641}, z);
}

}  // namespace kh
