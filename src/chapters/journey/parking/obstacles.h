#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kh::parking {

enum class Contact {
  None,
  /// With the fountain's rim, which only makes a noise.
  Graze,
  /// With a kerb or a parked car.
  Crash,
};

/// The unseen bars that lie on the car park's kerbs, parked cars and fountain.
class Obstacles {
 public:
  /// Adds them, hidden, to `carPark`.
  void createDummy(Node& carPark);

  /// What the outline of `car`, a child of the same node, touches. A crash counts before a graze.
  Contact contactOf(const Node& car) const;

 private:
  struct Bar {
    Rect box;
    Contact contact;
  };

  std::vector<Bar> bars_;
};

}  // namespace kh::parking
