#pragma once

#include <string_view>

namespace kh {

class Node;

/// Speaks a line, cutting the one in `TagVocal`.
void playVoice(std::string_view file);

/// The same after a delay, which is an action of `clock`; with a delay of 0, at once.
void playVoice(Node& clock, std::string_view file, float delaySeconds);

void stopVoice();

}  // namespace kh
