#pragma once

#include <string_view>

namespace kh {

/// Reports to the tracker in the app's Java part, from the frame thread. Where that is not there, a debug
/// line says so and nothing else happens.
class GoogleAnalytics {
 public:
  static void sendScreen(std::string_view screenName);
  static void sendEvent(std::string_view category, std::string_view action, std::string_view label,
                        int value);
  static void setTrackerWithTrackingId(std::string_view trackingId);
  static void setDispatchInterval(int seconds);
  static void setTrackUncaughtExceptions(bool track);
  static void setCustomDimension(int index, std::string_view value);
};

}  // namespace kh
