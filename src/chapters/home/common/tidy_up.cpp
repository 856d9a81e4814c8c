/*
 * Takes things through three states: add leaves one waiting, offer makes it tappable and
 * putInPlace finishes it. The index from thingAt goes into putInPlace, and also selects the hint
 * layer, so indices must stay below kObjectHintCount.
 */
#include "chapters/home/common/tidy_up.h"

namespace kh {

void TidyUp::offer(std::size_t index, float arrowHeight, float delaySeconds) {
  Thing& thing = things_.at(index);
  // Set at once, so the thing can be tapped before its delayed arrow appears.
  thing.state = State::Offered;
  scene_.objectHint(index).ShowArrowHint(thing.sprite.position() + Vec2(0, arrowHeight), 90, delaySeconds,
                                         Bob::Down);
}

std::optional<std::size_t> TidyUp::thingAt(Vec2 point) const {
  const auto thing = std::ranges::find_if(things_, [point](const Thing& each) {
    return each.state == State::Offered && each.sprite.contains(point);
  });
  if (thing == things_.end()) return std::nullopt;
  return static_cast<std::size_t>(thing - things_.begin());
}

void TidyUp::putInPlace(std::size_t index) {
  // The state is not checked here; the caller passes an index that thingAt returned.
  auto& [sprite, place, state] = things_.at(index);
  state = State::Placed;
  scene_.AppreciationVocal();
  if (!place.picture.empty()) sprite.setPicture(place.picture);
  sprite.setPosition(place.position).setRotation(place.rotation);
  scene_.objectHint(index).HideArrowHint();
  scene_.particles().ResetParticle(Burst::ToolComplete, place.position);
}

bool TidyUp::isDone() const {
  return std::ranges::all_of(things_, [](const Thing& each) { return each.state == State::Placed; });
}

}  // namespace kh
