/*
 * Builds one sequence that grows the plan, moves a second car over the legs and puts everything
 * back. putAway() shrinks the plan to nothing and returns the car to the start, so the
 * demonstration can be run again.
 */
#include "chapters/journey/parking/live_hint.h"

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh::parking {

LiveHint::LiveHint(Node& carPark)
    : plan_(createSprite(carPark, "CarParkHint.png", winCentre(), 10)),
      car_(addCar(plan_)),
      hints_(addHintLayers<kHintLayers>(carPark, 1000)) {
  for (HintAnimation* hint : hints_) hint->setAnchors({0, 1});
}

ActionPtr LiveHint::demonstration() {
  std::vector<ActionPtr> steps = actionList([this] { plan_.run(scaleTo(0.2f, 1)); });
  // `leg` is captured by reference, which holds because kLegs outlives the sequence. The car's
  // move takes 1 s of each 3.
  for (const Leg& leg : kLegs) steps.push_back(sequence([this, &leg] { showLeg(leg); }, delay(3)));
  steps.push_back(call([this] { putAway(); }));
  return sequence(std::move(steps));
}

void LiveHint::showLeg(const Leg& leg) {
  car_.setRotation(leg.heading).run(moveTo(1, leg.end));
  hint().OneWayHintAnimation(0, car_.position(), leg.end, 1);
}

void LiveHint::putAway() {
  hint().HideHint();
  car_.setRotation(0).setPosition(kStart);
  plan_.setScale(0);
}

}  // namespace kh::parking
