#pragma once

#include <optional>

#include "chapters/dinner/blackout/blackout_view.h"

namespace kh {

/// Three broken wires, each mended by dragging one loose end to the other.
class WirePopup : public BlackoutView {
 public:
  struct Events {
    /// The close button was pressed with a wire still broken.
    std::function<void()> abandoned;
    /// The third wire is whole.
    std::function<void()> mended;
    /// After either, the popup has shrunk away and is to be removed.
    std::function<void(bool mended)> closed;
  };

  WirePopup(HouseScene& scene, Events events);

  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

 private:
  struct Piece {
    Sprite& picture;
    /// The tap area of its loose end.
    Sprite& end;
  };
  struct Wire {
    Piece left;
    Piece right;
    Sprite& whole;
    ParticleSystem& trail;
  };
  enum class Side { Left, Right };

  void take(std::size_t index, Side side, Vec2 point);
  /// While an end is held: its wire, and the piece that the finger has to reach.
  Wire& heldWire() { return wires_[wireIndex_.value()]; }
  Piece& goal() { return wireSide_ == Side::Left ? heldWire().right : heldWire().left; }
  void join(Wire& wire);
  bool isMended() const;
  void finish();
  void abandon();
  ActionPtr shrinkAway(float secondsEachWay);

  Events events_;
  Sprite& closeButton_;
  std::vector<Wire> wires_;
  /// The end that is held, if any.
  std::optional<std::size_t> wireIndex_;
  Side wireSide_ = Side::Left;
  SoundChannel crackle_;
};

}  // namespace kh
