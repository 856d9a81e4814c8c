/*
 * Chooses what characters do between their lines, with a figure's running actions as the sign that
 * it is busy. A timed delay therefore serves as a clock, and stopping the actions frees the figure
 * at once.
 */
#include "frontend/idle.h"

#include <fmt/core.h>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "frontend/cast.h"
#include "runtime/game_state.h"
#include "runtime/skeletons.h"

namespace kh {

void queueIdleAnimations(Skeleton& figure, IdleList list) {
  if (figure.hasQueuedAnimation(kActingTrack)) return;
  for (const std::string_view name : {randomOf(list), list[0], list[1], list[0]}) {
    figure.addAnimation(kActingTrack, name);
  }
}

void voiceExpression(Skeleton& figure) {
  const std::string_view animation = figure.currentAnimation(kActingTrack);
  if (animation.empty()) return;
  if (animation != game.PreviousExpression) {
    // Dropping the old animation's delay ends the busy state, so the new animation can get its
    // sound in this same call.
    figure.stopAllActions();
    audio().stopEffect(game.TagAnimation);
  }
  if (figure.isBusy()) return;
  const std::string file = fmt::format("Character_{}.mp3", animation);
  if (!files().exists(file)) return;
  game.PreviousExpression = animation;
  // Lasts one round of the animation; without it the sound would start again in every step.
  figure.run(delay(GetAnimationDuration(figure, animation)));
  audio().replaceEffect(game.TagAnimation, file);
}

void fidget(Skeleton& figure, IdleList list) {
  if (figure.isBusy()) return;
  const std::initializer_list<std::string_view> animations{randomOf(list), "Idle", "Idle_EB"};
  // Cleared first, so that the new round doesn't mix with animations still queued.
  figure.clearTracks();
  perform(figure, animations);
  keepBusyFor(figure, animations);
}

void markAsTalking(Skeleton& figure) { figure.run(forever(delay(1))); }

}  // namespace kh
