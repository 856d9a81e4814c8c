/*
 * Lays hidden bars over the car park and tests a car against them. createDummy() stretches and
 * turns a sprite for each table entry and keeps its bounding box. contactOf() carries a ring of
 * probe points from the car's space into its parent's, and returns the contact of the first bar
 * that a probe's small square meets. With no bars laid the answer is None.
 */
#include "chapters/journey/parking/obstacles.h"

#include <algorithm>
#include <array>

#include "runtime/factories.h"

namespace kh::parking {
namespace {

struct Placing {
  Vec2 position;
  float rotation;
  /// As a part of the picture's height.
  float length;
};

// The car park's picture is drawn to these two tables: see assets/chapters/journey/parking/car_park.py.
constexpr Placing kKerbsAndCars[] = {
    {{415.16, 48.55}, 0, 1},       {{720.66, 256.21}, 90, 1.5f},  {{921.33, 530.76}, 90, 0.5f},
    {{818.5, 673.52}, 0, 0.7f},    {{735.63, 730.43}, 90, 0.5f},  {{631.8, 760.38}, 0, 0.15f},
    {{503.02, 762.38}, 0, 0.15f},  {{459.09, 734.42}, 90, 0.23f}, {{414.16, 765.37}, 0, 0.15f},
    {{278.39, 741.41}, 0, 0.15f},  {{114.65, 716.45}, 90, 0.8f},  {{63.74, 622.61}, 0, 0.5f},
    {{29.79, 525.77}, 90, 0.15f},  {{269.4, 498.81}, 0, 0.14f},   {{133.62, 498.81}, 0, 0.14f},
    {{201.51, 524.77}, 90, 0.33f}, {{200.51, 473.85}, 90, 0.33f}, {{273.39, 391.99}, 0, 0.14f},
    {{128.63, 391.99}, 0, 0.14f},  {{202.51, 419.94}, 90, 0.33f}, {{203.51, 364.03}, 90, 0.33f},
    {{1020.17, 407.96}, 0, 0.89f}, {{455.09, 766.37}, 90, 0.89f}, {{4.84, 232.25}, 0, 1.5f},
    {{209.5, 7.62}, 90, 1}};
constexpr Placing kFountainRim[] = {{{551, 541}, 90, 0.05f},      {{586, 529}, 126.71f, 0.05f},
                                    {{606, 502}, 154.8f, 0.05f},  {{608, 465}, 195.16f, 0.05f},
                                    {{585, 430}, 229.73f, 0.05f}, {{549, 417}, 270, 0.05f},
                                    {{517, 428}, 305.11f, 0.05f}, {{493, 456}, 332.24f, 0.05f},
                                    {{489, 496}, 10.18f, 0.05f},  {{512, 529}, 47.03f, 0.05f}};

// In the car's own space: the nose, the left side, the tail, the right side.
constexpr Vec2 kProbes[] = {{52.97, 137.46}, {35.99, 141.45}, {20.02, 138.46}, {13.03, 121.49},
                            {13.03, 95.53},  {13.03, 68.57},  {13.03, 43.62},  {13.03, 22.65},
                            {22.02, 9.67},   {45.98, 7.67},   {56.96, 25.65},  {58.96, 50.6},
                            {56.96, 78.56},  {56.96, 110.51}};
constexpr Size kProbeSize{6, 6};

}  // namespace

void Obstacles::createDummy(Node& carPark) {
  const auto lay = [&](const Placing& placing, Contact contact) {
    Sprite& bar = createSprite(carPark, "DummyCarParking.png", placing.position, 10);
    bar.setRotation(placing.rotation).setScaleY(placing.length).setVisible(false);
    // A box has no rotation of its own. A bar at 90 degrees fits it exactly, but one at 47.03 is
    // stored as the larger upright box round it.
    bars_.push_back({bar.boundingBox(), contact});
  };
  // The crash bars must go in first: contactOf() stops at the first hit, so this order is what
  // puts a crash before a graze.
  for (const Placing& placing : kKerbsAndCars) lay(placing, Contact::Crash);
  for (const Placing& placing : kFountainRim) lay(placing, Contact::Graze);
}

Contact Obstacles::contactOf(const Node& car) const {
  // Holds the car's position and rotation, so the probes turn with the car when it takes a new
  // heading.
  const Affine toCarPark = car.toParentTransform();
  std::array<Rect, std::size(kProbes)> probes;
  std::ranges::transform(kProbes, probes.begin(),
                         [&](Vec2 probe) { return Rect::around(toCarPark(probe), kProbeSize); });
  for (const Bar& bar : bars_) {
    if (std::ranges::any_of(probes, [&](const Rect& probe) { return probe.intersects(bar.box); }))
      return bar.contact;
  }
  return Contact::None;
}

}  // namespace kh::parking
