/*
 * Lets the player join three broken wires by dragging from either loose end to the other. A press
 * on an end goes through take(), which sets the held wire and side; drags move the sparks until
 * they touch the opposite end, and join() then swaps both pieces for the whole picture. The
 * visibility of that picture is the record of what is mended. Both ways out, finishing and closing
 * early, end in shrinkAway(), which reports the result last.
 */
#include "chapters/dinner/blackout/wire_popup.h"

#include "frontend/flourishes.h"

namespace kh {
namespace {

struct PieceLayout {
  /// Where it comes out of the wall, and shakes about.
  Vec2 root;
  // The anchor is also the pivot: x is 0 for left pieces and 1 for right ones, so a shaking piece
  // stays fixed at the wall and swings its loose end.
  Vec2 anchor;
  Vec2 end;
};

struct WireLayout {
  PieceLayout left;
  PieceLayout right;
  Vec2 whole;
  std::string_view trail;
};

constexpr WireLayout kWires[] = {
    {{{175, 434}, {0, 0.9}, {313, 377}}, {{862, 432}, {1, 0.1}, {721, 487}}, {524, 409}, "redWireTail.plist"},
    {{{174, 425}, {0, 0.5}, {314, 423}},
     {{862, 471}, {1, 0.9}, {707, 417}},
     {522, 409},
     "yellowWireTail.plist"},
    {{{171, 421}, {0, 0.1}, {306, 502}},
     {{878, 446}, {1, 0.9}, {746, 372}},
     {523, 412},
     "blueWireTail.plist"},
};

constexpr Vec2 kCentre{523, 424};

}  // namespace

WirePopup::WirePopup(HouseScene& scene, Events events)
    : BlackoutView(scene),
      events_(std::move(events)),
      closeButton_(createSprite(*this, "FuseWirePopup_CloseButton.png", {875, 644}, 9)) {
  addVeil();
  createSprite(*this, "FuseWirePopup_Back2.png", kCentre);
  createSprite(*this, "FuseWirePopup_Back.png", kCentre, 2);
  for (int number = 1; const WireLayout& layout : kWires) {
    const auto addPiece = [&](std::string_view pattern, const PieceLayout& place) {
      Piece piece{createSprite(*this, getFormatedString(pattern, number), place.root),
                  createSprite(*this, "Pencil_Brush.png", place.end, 1)};
      piece.picture.setAnchor(place.anchor);
      // The brush serves as a touch area for contains(), and is not meant to be seen.
      piece.end.setVisible(false);
      return piece;
    };
    // Braced initialisers are evaluated left to right, so number++ in the third entry takes effect
    // after both pieces have used the number: the first wire gets pictures 1, 1 and 1, the second
    // 2, 2 and 2.
    wires_.push_back(
        {addPiece("FuseWirePopup_LeftWire%d.png", layout.left),
         addPiece("FuseWirePopup_RightWire%d.png", layout.right),
         createSprite(*this, getFormatedString("FuseWirePopup_FullWire%d.png", number++), layout.whole),
         AddParticle(*this, layout.trail, OffscreenPosition, Emission::Stopped, WhenDone::Stay, 10)});
  }
  // Whole wires lie over loose pieces.
  for (Wire& wire : wires_) wire.whole.setZ(0).setVisible(false);

  constexpr Vec2 kHandOffset{20, -40};
  scene_.hints().OneWayHintAnimation(0.2f, kWires[0].left.end + kHandOffset,
                                     kWires[0].right.end + kHandOffset);
  scene_.playVocal("Let's join it in a proper way.mp3");
}

void WirePopup::press(Vec2 point) {
  // Keeps the close button from abandoning a finished puzzle during the 4 s before it shrinks.
  if (isMended()) return;
  if (closeButton_.contains(point)) return abandon();
  for (std::size_t index = 0; index < wires_.size(); ++index) {
    const Wire& wire = wires_[index];
    if (wire.whole.isVisible()) continue;
    if (wire.left.end.contains(point)) return take(index, Side::Left, point);
    if (wire.right.end.contains(point)) return take(index, Side::Right, point);
  }
}

void WirePopup::take(std::size_t index, Side side, Vec2 point) {
  wireIndex_ = index;
  wireSide_ = side;
  scene_.hints().HideHint();
  heldWire().trail.restart();
  heldWire().trail.setPosition(point);
  // The piece that shakes is the one to be reached, not the one under the finger.
  goal().picture.run(forever(sequence(rotateTo(0.05f, -5), rotateTo(0.1f, 5), rotateTo(0.05f, 0))));
  crackle_.play("common wire tap.mp3", Loop::Yes);
}

void WirePopup::drag(Vec2 point) {
  if (!wireIndex_) return;
  scene_.HideUI();
  heldWire().trail.setPosition(point);
  if (goal().end.contains(point)) join(heldWire());
}

// The index is cleared last, because heldWire() and goal() read it and value() throws when it is
// empty. Without a held end this does nothing, so the release that follows a join is harmless.
void WirePopup::release() {
  if (!wireIndex_) return;
  heldWire().trail.stop();
  park(heldWire().trail);
  crackle_.stop();
  goal().picture.setRotation(0).stopAllActions();
  wireIndex_.reset();
}

// `wire` stays valid although release() forgets the index, since it refers to an element of
// wires_, which doesn't change after construction.
void WirePopup::join(Wire& wire) {
  release();
  audio().playEffect("common wire joint.mp3");
  wire.left.picture.setVisible(false);
  wire.right.picture.setVisible(false);
  wire.whole.setVisible(true);
  scene_.reward(wire.whole.position());
  scene_.ShowUI();
  if (isMended()) finish();
}

bool WirePopup::isMended() const {
  return std::ranges::all_of(wires_, [](const Wire& wire) { return wire.whole.isVisible(); });
}

void WirePopup::finish() {
  scene_.playVocal("Wow!! You did it, Albert. Now bring those lights back, please.mp3");
  events_.mended();
  run(sequence(delay(4), shrinkAway(0.2f)));
  scene_.TouchMethod(4);
}

void WirePopup::abandon() {
  scene_.hints().HideHint();
  TapSound();
  closeButton_.run(pulse(0.1f, 1.1f));
  run(shrinkAway(0.1f));
  events_.abandoned();
  scene_.TouchMethod(0.8f);
}

// isMended() is asked when the shrinking ends, not when the sequence is built.
ActionPtr WirePopup::shrinkAway(float secondsEachWay) {
  return sequence(scaleTo(secondsEachWay, 1.1f), scaleTo(secondsEachWay, 0),
                  [this] { events_.closed(isMended()); });
}

}  // namespace kh
