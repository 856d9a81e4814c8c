/*
 * Creates skeleton figures from a shared file stem and directs their animations, all on the one
 * track `kActingTrack`. Performing sets the first animation and adds the rest behind it, while
 * queueing only adds.
 */
#include "frontend/cast.h"

#include "engine/action/actions.h"
#include "runtime/factories.h"
#include "runtime/skeletons.h"

namespace kh {

Skeleton& addFigure(Node& parent, std::string_view name, Vec2 feet, int z) {
  const std::string stem(name);
  return createSkeletonAnimation(parent, stem + ".json", stem + ".atlas", 1, feet, z);
}

Skeleton& addMaria(Node& parent, Vec2 feet, int z) {
  return addFigure(parent, "Girl_Phase2to6-13-14", feet, z);
}

Skeleton& addAlbert(Node& parent, Vec2 feet, int z) {
  return addFigure(parent, "Boy_Phase12-13-14", feet, z);
}

void perform(Skeleton& figure, std::initializer_list<std::string_view> animations, Loop last) {
  for (const std::string_view& name : animations) {
    // Finds the last name by its address, so the loop must take names by reference, not by copy. A
    // single name is both first and last, and gets `last`.
    const Loop loop = &name + 1 == animations.end() ? last : Loop::No;
    if (&name == animations.begin()) {
      figure.setAnimation(kActingTrack, name, loop);
    } else {
      figure.addAnimation(kActingTrack, name, loop);
    }
  }
}

Skeleton& looping(Skeleton& figure, std::string_view animation, float scale) {
  figure.setScale(scale);
  figure.setAnimation(kActingTrack, animation, Loop::Yes);
  return figure;
}

void queueActs(Skeleton& figure, std::initializer_list<std::string_view> animations) {
  for (const std::string_view animation : animations) figure.addAnimation(kActingTrack, animation);
}

void interrupt(Skeleton& figure) {
  figure.stopAllActions();
  figure.clearTracks();
}

// Plays nothing itself: animations of 1.5 and 2 seconds give the figure a delay of 3.5, which
// `interrupt` ends along with its other actions.
void keepBusyFor(Skeleton& figure, std::initializer_list<std::string_view> animations) {
  float seconds = 0;
  for (const std::string_view name : animations) seconds += GetAnimationDuration(figure, name);
  figure.run(delay(seconds));
}

Sprite& addShadow(Skeleton& figure, Vec2 offset) {
  return createSprite(figure, "DropShadow.png", offset, -1);
}

}  // namespace kh
