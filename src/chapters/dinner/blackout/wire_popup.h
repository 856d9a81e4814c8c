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
  struct Hold {
    Wire& wire;
    /// The piece that the finger has to reach.
    Piece& goal;
  };

  void take(Wire& wire, Piece& goal, Vec2 point);
  void join(Wire& wire);
  bool isMended() const;
  void finish();
  void abandon();
  ActionPtr shrinkAway(float secondsEachWay);

  Events events_;
  Sprite& closeButton_;
  std::vector<Wire> wires_;
  std::optional<Hold> hold_;
  SoundChannel crackle_;
};

}  // namespace kh
