/*
 * Keeps the progress of a repair in the pictures themselves: the nail's scale, the opacity of mark
 * and dust, and whether the patch is visible. Only the glue has a flag. TubeView asks takes and
 * isReachedBy before it uses a tool, then works through rub and pullNail or sets glue and patch
 * itself. The sprites are held by reference, which is why const methods can still change them.
 */
#include "chapters/journey/tyre_repair/punctures.h"

#include "chapters/journey/tyre_repair/workshop.h"

namespace kh {
namespace {

constexpr int kWipedOpacity = 150;
// The dust starts at 0 and gains 2 a stroke, so it is done after 125 strokes. The one extra stroke
// that takes allows ends at 252, still within 255.
constexpr int kBrushedOpacity = 250;

struct Piece {
  std::string_view picture;
  Vec2 position;
};

struct Site {
  Piece mark, dust, glue, patch, nail;
  Puncture::Moves moves;
};

constexpr Site kLowerLeft{.mark = {"Phase11_Puncture_Tyre_puncture.png", {410.17, 286.16}},
                          .dust = {"P12_PunctureTyreDust_2.png", {417.16, 297.14}},
                          .glue = {"Phase11_Puncture_Tyre_Glue2.png", {413.16, 292.15}},
                          .patch = {"P12_PunctureTyrePati_2.png", {427.14, 292.15}},
                          .nail = {"Phase11_Puncture_TyreKhili_2.png", {403.18, 283.17}},
                          .moves = {{400.19, 281.17}, -90, {-50, -50}, 4.5f, {576.89, 424.93}}};
constexpr Site kUpperRight{.mark = {"Phase11_Puncture_Tyre_puncture.png", {805.52, 599.65}},
                           .dust = {"P12_PunctureTyreDust_1.png", {802.52, 599.65}},
                           .glue = {"Phase11_Puncture_Tyre_Glue1.png", {805.52, 599.65}},
                           .patch = {"P12_PunctureTyrePati_1.png", {801.52, 591.66}},
                           .nail = {"Phase11_Puncture_TyreKhili_1.png", {801.52, 621.61}},
                           .moves = {{799.53, 617.62}, 0, {50, 50}, 3.5f, {965.26, 723.44}}};

Puncture addPuncture(Node& view, const Site& site) {
  const auto add = [&view](const Piece& piece) -> Sprite& {
    return createSprite(view, piece.picture, piece.position, 2);
  };
  // The moves are kept as a reference to the constexpr site, which lives as long as the program. A
  // temporary Site would leave it dangling.
  Puncture puncture{site.moves,     add(site.mark),  add(site.dust),
                    add(site.glue), add(site.patch), add(site.nail)};
  puncture.dust.setOpacity(0);
  puncture.glue.setOpacity(0);
  puncture.patch.setVisible(false);
  return puncture;
}

}  // namespace

std::array<Puncture, 2> addPunctures(Node& view) {
  return {addPuncture(view, kLowerLeft), addPuncture(view, kUpperRight)};
}

Sprite& Puncture::spotFor(RepairTool tool) const {
  // The order here must match RepairTool, since the tool's number is the index.
  return *std::array{&nail, &mark, &dust, &glue, &patch}[static_cast<std::size_t>(tool)];
}

bool Puncture::isDoneWith(RepairTool tool) const {
  switch (tool) {
    // pullNail shrinks the nail to 0 as the pliers grip it, 0.8 s in, so this turns true before
    // the nail is thrown.
    case RepairTool::Pliers: return nail.scale().x == 0;
    case RepairTool::Towel: return mark.opacity() <= kWipedOpacity;
    case RepairTool::Brush: return dust.opacity() >= kBrushedOpacity;
    case RepairTool::Gum: return isGlued;
    case RepairTool::Strips: break;
  }
  return patch.isVisible();
}

bool Puncture::takes(RepairTool tool) const {
  // The brush gets one stroke more than it needs.
  return tool == RepairTool::Brush ? dust.opacity() <= kBrushedOpacity : !isDoneWith(tool);
}

bool Puncture::isReachedBy(RepairTool tool, const Rect& box) const {
  const auto middle = [&box](int side) { return Rect::around(box.centre(), {side, side}); };
  switch (tool) {
    case RepairTool::Pliers: {
      const Rect shank = nail.boundingBox();
      // The jaws are a small box near the picture's top left: for a box with x 100 and top 300 it
      // covers x 90 to 100 and y 280 to 290. It has to meet the lower left 10 by 40 of the nail.
      return Rect(box.x - 10, box.top() - 20, 10, 10).intersects({shank.x, shank.y, 10, 40});
    }
    // The dust is still transparent during wiping, but its box already marks the dirty area.
    case RepairTool::Towel: return middle(80).intersects(dust.boundingBox());
    case RepairTool::Brush: return middle(40).intersects(dust.boundingBox());
    case RepairTool::Gum: return Rect::around({box.x, box.y}, {10, 10}).intersects(glue.boundingBox());
    case RepairTool::Strips: break;
  }
  return middle(10).intersects(patch.boundingBox());
}

bool Puncture::rub(RepairTool tool) const {
  const bool wasDone = isDoneWith(tool);
  Sprite& spot = spotFor(tool);
  spot.setOpacity(spot.opacity() + (tool == RepairTool::Towel ? -1 : 2));
  // Only the stroke that crosses the limit counts, so the brush's extra stroke isn't reported as a
  // second finish.
  return !wasDone && isDoneWith(tool);
}

void Puncture::pullNail() const {
  Sprite& pliers = createSprite(*nail.parent(), "PuncturePanelToolUse_1_1.png", moves.pliersPosition, 10);
  pliers.setAnchor({0.1, 0.95}).setRotation(moves.pliersRotation);
  Sprite& caught = createSprite(pliers, nail.picture(), {20, pliers.size().height - 3}, 10);
  // Cancels the turn inherited from the pliers: under pliers at -90 the nail gets 90 and so looks
  // unturned.
  caught.setScale(0).setRotation(-moves.pliersRotation);
  audio().playEffect("plier and nail pick.mp3");

  // The steps below run later and keep this puncture's address, so it must stay in place until
  // they end. The swap of scales makes the nail seem to move into the pliers.
  const auto grip = [this, &caught] {
    nail.setScale(0);
    caught.setScale(1);
  };
  const auto toss = [this, &pliers, &caught] {
    Workshop::celebrate(nail);
    // Upright pliers, so that the nail falls down the screen.
    pliers.setRotation(0);
    caught.setRotation(moves.pliersRotation).run(jumpBy(1, {80, -800}, 250));
  };
  pliers.run(sequence(rotateBy(0.4f, 15), rotateBy(0.4f, -15), grip, moveBy(0.5f, moves.pull), toss, delay(1),
                      removeSelf()));
}

}  // namespace kh
