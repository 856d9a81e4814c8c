#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/listeners.h"

namespace kh {

class Node;

/// Collects touches and keys between steps and hands them to the listeners, topmost first.
class Input {
 public:
  /// From the host, in world coordinates. Of a finger's moves within one step only the latest counts.
  void press(int finger, Vec2 location);
  void move(int finger, Vec2 location);
  void release(int finger, Vec2 location);
  void releaseBackKey();

  /// Switches dispatch as a whole. A change of scene switches it on again.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// While off, a finger that comes down beside another is ignored.
  void setMultiTouch(bool on) { multiTouch_ = on; }

  /// Whether the finger is on the screen now, no matter who heard of it.
  bool isDown(int finger) const { return fingers_.contains(finger); }

  /// Delivers what was collected to the listeners under `root`; null if no one is to hear it.
  void dispatch(Node* root);
  /// Forgets the collected presses and keys, but still lets the fingers that are down go up.
  void dropNewTouches();

 private:
  enum class Kind { Press, Move, Release, BackKey };
  struct Event {
    Kind kind;
    int finger = 0;
    Vec2 location = {};
  };
  struct Claim {
    Node* node;  // Valid as long as its listener is.
    std::weak_ptr<TouchListener> listener;
  };
  struct Finger {
    Vec2 location;
    std::vector<Claim> claims;
  };

  void beginTouch(const Event& event, Node* root);
  void continueTouch(const Event& event, bool heard);
  void deliverBackKey(Node* root) const;
  bool hears(const Node& node) const;

  std::vector<Event> events_;
  std::map<int, Finger> fingers_;
  bool enabled_ = true;
  bool multiTouch_ = true;
};

Input& input();

}  // namespace kh
