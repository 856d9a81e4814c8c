/*
 * Keeps speech on one effect tag, so a new line replaces the last and stopVoice can end it.
 */
#include "frontend/voice.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "runtime/game_state.h"

namespace kh {

void playVoice(std::string_view file) { audio().replaceEffect(game.TagVocal, file); }

void playVoice(Node& clock, std::string_view file, float delaySeconds) {
  if (delaySeconds == 0) return playVoice(file);
  // Copies the name, as the view may be gone by then.
  clock.after(delaySeconds, [file = std::string(file)] { playVoice(file); });
}

void stopVoice() { audio().stopEffect(game.TagVocal); }

}  // namespace kh
