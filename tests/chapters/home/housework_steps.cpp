/*
 * Plays a panel tool by steering the finger after the half-transparent ghost that demonstrates it,
 * and tells whether pictures with a given name prefix are still visible.
 */
#include "chapters/home/housework_steps.h"

#include <algorithm>

namespace kh {

void rubWhereTheGhostShows(Playthrough& play, std::string_view icon, Vec2 grip) {
  const auto ghost = [&play]() -> std::optional<Rect> {
    for (const Shown& each : play.shown()) {
      if (each.name.starts_with("Ph2_MoveTool_") && each.opacity == 150) return each.box;
    }
    return std::nullopt;
  };
  play.down(play.centreOf(icon));
  // The bound of 5000 rounds keeps a tool that is never done from hanging the test.
  for (int frame = 0; frame < 5000 && !play.shows(icon); ++frame) {
    if (const std::optional<Rect> box = ghost()) {
      play.move({box->x + grip.x * box->width, box->y + grip.y * box->height});
    } else {
      play.wait(0.02);
    }
  }
  play.up({512, 384});
  play.wait(1.1);
}

bool anyLeft(const Playthrough& play, std::string_view prefix) {
  return std::ranges::any_of(play.shown(), [prefix](const Shown& each) {
    return each.name.starts_with(prefix) && each.opacity > 0;
  });
}

}  // namespace kh
