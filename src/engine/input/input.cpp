/*
 * Queues what the host reports and replays it in order when dispatch() is called. A press asks the
 * listeners from front to back who claims it; the claims are kept with the finger, and its later
 * moves and its release go to those listeners alone. The record of fingers that are down is kept
 * up even when there is no root to hear of them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/draw_order.h"

namespace kh {

void Input::press(int finger, Vec2 location) { events_.push_back({Kind::Press, finger, location}); }

void Input::move(int finger, Vec2 location) {
  // A back key event carries finger 0 by default, so it must not be taken for an event of that
  // finger.
  const auto last = std::find_if(events_.rbegin(), events_.rend(), [finger](const Event& event) {
    return event.kind != Kind::BackKey && event.finger == finger;
  });
  // Only a move that is still the finger's latest event is overwritten; after a press or release a
  // new one is queued, which keeps their order.
  if (last != events_.rend() && last->kind == Kind::Move) {
    last->location = location;
  } else {
    events_.push_back({Kind::Move, finger, location});
  }
}

void Input::release(int finger, Vec2 location) { events_.push_back({Kind::Release, finger, location}); }

void Input::releaseBackKey() { events_.push_back({Kind::BackKey}); }

void Input::dropNewTouches() {
  // A finger pressed and released within the queue is not down yet, so both its events go.
  std::erase_if(events_,
                [this](const Event& event) { return event.kind != Kind::Release || !isDown(event.finger); });
}

void Input::dispatch(Node* root) {
  // The queue is emptied first, so events that a listener adds wait for the next dispatch.
  for (const Event& event : std::exchange(events_, {})) {
    switch (event.kind) {
      case Kind::Press: beginTouch(event, root); break;
      case Kind::Move:
      case Kind::Release: continueTouch(event, root != nullptr); break;
      case Kind::BackKey: deliverBackKey(root); break;
    }
  }
}

bool Input::hears(const Node& node) const { return enabled_ && node.isLive(); }

void Input::beginTouch(const Event& event, Node* root) {
  // A finger cannot come down twice: its release was lost.
  continueTouch({Kind::Release, event.finger, event.location}, root != nullptr);
  // The ignored finger gets no entry, so its moves and release find nothing later.
  if (!multiTouch_ && !fingers_.empty()) return;

  Finger& finger = fingers_[event.finger];
  finger.location = event.location;
  if (!root) return;
  for (Node* node : nodesFrontToBack(*root)) {
    // This shared pointer keeps the listener alive even if its own callback takes it off the node.
    const auto listener = node->touchListener_;
    if (!listener || !listener->enabled || !listener->began || !hears(*node)) continue;
    if (!listener->began({event.finger, event.location, event.location})) continue;
    finger.claims.push_back({node, listener});
    if (listener->swallows) return;
  }
}

void Input::continueTouch(const Event& event, bool heard) {
  const auto found = fingers_.find(event.finger);
  if (found == fingers_.end()) return;
  // A move from x = 10 to x = 14 reports 14 with 10 as previous, and stores 14 for the next event.
  const Touch touch{event.finger, event.location, std::exchange(found->second.location, event.location)};
  const std::vector<Claim> claims = found->second.claims;
  // Erased before the handlers run, so isDown() is already false in `ended`. The claims were
  // copied above for this reason.
  if (event.kind == Kind::Release) fingers_.erase(found);
  if (!heard) return;

  for (const Claim& claim : claims) {
    // The lock must succeed before claim.node is touched, as the node pointer is good only while
    // the listener lives.
    const auto listener = claim.listener.lock();
    if (!listener || !listener->enabled || !hears(*claim.node)) continue;
    if (const auto& handler = event.kind == Kind::Move ? listener->moved : listener->ended) handler(touch);
  }
}

void Input::deliverBackKey(Node* root) const {
  if (!root) return;
  // Unlike a touch, the key cannot be claimed: each enabled listener on a live node hears it.
  for (Node* node : nodesFrontToBack(*root)) {
    const auto listener = node->keyListener_;
    if (listener && listener->enabled && listener->backReleased && hears(*node)) listener->backReleased();
  }
}

}  // namespace kh
