#pragma once

#include <functional>

namespace kh {

class Node;

/// Starts the microphone's detector and asks it in every step of `listener`. A blow ends the listening
/// and calls `onBlow`.
void listenForBlow(Node& listener, std::function<void()> onBlow);
/// For when the candles were put out by the button.
void stopListeningForBlow(Node& listener);

}  // namespace kh
