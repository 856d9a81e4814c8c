#include "chapters/common/blowing.h"

#include "engine/scene/node.h"
#include "runtime/bridge/demo_class.h"

namespace kh {
namespace {

constexpr std::string_view kPoll = "blow";

}  // namespace

void listenForBlow(Node& listener, std::function<void()> onBlow) {
  demoClass::BlowDetectionStart();
  listener.scheduleEveryFrame(kPoll, [&listener, onBlow = std::move(onBlow)] {
    if (demoClass::getBlowLawpassResult() != demoClass::kBlowHeard) return;
    stopListeningForBlow(listener);
    onBlow();
  });
}

void stopListeningForBlow(Node& listener) {
  listener.unschedule(kPoll);
  demoClass::BlowDetectionStop();
}

}  // namespace kh
