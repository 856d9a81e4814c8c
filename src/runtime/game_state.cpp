#include "runtime/game_state.h"

namespace kh {

GameState game;

}  // namespace kh
