#include "chapters/home/common/tidy_up.h"

namespace kh {

void TidyUp::offer(std::size_t index, float arrowHeight, float delaySeconds) {
  Thing& thing = things_.at(index);
  thing.state = State::Offered;
  scene_.objectHint(index).ShowArrowHint(thing.sprite.position() + Vec2(0, arrowHeight), 90, delaySeconds,
                                         Bob::Down);
}

std::optional<std::size_t> TidyUp::tap(Vec2 point) {
  const auto thing = std::ranges::find_if(things_, [point](const Thing& each) {
    return each.state == State::Offered && each.sprite.contains(point);
  });
  if (thing == things_.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(thing - things_.begin());
  const Place& place = thing->place;

  thing->state = State::Placed;
  TapButtonSound();
  scene_.AppreciationVocal();
  if (!place.picture.empty()) thing->sprite.setPicture(place.picture);
  thing->sprite.setPosition(place.position).setRotation(place.rotation);
  scene_.objectHint(index).HideArrowHint();
  scene_.particles().ResetParticle(Burst::ToolComplete, place.position);
  return index;
}

bool TidyUp::isDone() const {
  return std::ranges::all_of(things_, [](const Thing& each) { return each.state == State::Placed; });
}

}  // namespace kh
