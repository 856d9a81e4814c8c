#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/layer.h"

namespace kh {

class Texture;

/// Gives a layer class its two static makers: `class MainScreen : public Screen, public
/// Creatable<MainScreen>`.
template <class T>
struct Creatable {
  static std::shared_ptr<T> create() { return std::make_shared<T>(); }

  /// A new scene holding a new T.
  static std::shared_ptr<Scene> createScene() {
    auto scene = std::make_shared<Scene>();
    scene->attach(create());
    return scene;
  }
};

/// What every screen, popup and overlay has: a touch listener with its lock, and a back key that is
/// heard from one second after creation. Making one as a rule also hides the app's promotions.
class Screen : public Layer {
 public:
  void EnableTouch() { touch_.enabled = true; }
  void DisableTouch() { touch_.enabled = false; }
  /// Switches touch off until `seconds` after the latest call.
  void Touch_Method(float seconds);
  void TouchMethod(float seconds) { Touch_Method(seconds); }
  bool isTouchEnabled() const { return touch_.enabled; }

  void EnableKeyBack() { keys_.enabled = true; }
  void EnabledKeyBack() { EnableKeyBack(); }
  void DisableKeyBack() { keys_.enabled = false; }

  /// Plays this screen's tap effect.
  void Tap_Sound() const;

  /// Has pictures decoded now and kept with the screen, so that showing them later holds no frame up.
  void preload(std::string_view picture);
  void preload(std::initializer_list<std::string_view> pictures);

 protected:
  static constexpr std::string_view kCommonTapSound = "Other button.mp3";
  static constexpr std::string_view kSoftTapSound = "otherbutton.mp3";

  /// With One, a finger that comes down while a claimed one is still down goes unheard.
  enum class Fingers { One, Many };

  struct Traits {
    /// Reported to analytics unless empty.
    std::string_view screenName = {};
    std::string_view tapSound = kCommonTapSound;
    /// Whether the touches it claims are hidden from what lies below, as a popup's are.
    bool swallows = false;
    Fingers fingers = Fingers::Many;
    bool hidesPromotions = true;
  };

  explicit Screen(const Traits& traits);

  /// Points are in this layer's own space. Returns whether the touch is claimed; only then do its moves
  /// and its end follow.
  virtual bool onTouchesBegan(Vec2 /*point*/) { return true; }
  virtual void onTouchesMoved(Vec2 /*point*/) {}
  virtual void onTouchesEnded(Vec2 /*point*/) {}
  /// The back key was released.
  virtual void onKeyReleased() {}

  /// The touch being handled, or the last one: for its finger, or for Node::contains on a node that is
  /// not a direct child.
  const Touch& touch() const { return lastTouch_; }
  /// Where that touch is, and where it was before this event, in this layer's own space.
  Vec2 touchPoint() const { return toLocal(lastTouch_.location); }
  Vec2 previousTouchPoint() const { return toLocal(lastTouch_.previous); }
  void setSwallowsTouches(bool swallows) { touch_.swallows = swallows; }

  /// Takes the wide-screen layout: the layer is squeezed to 0.8 about its centre, so that it shows x
  /// from -128 to 1152.
  enum class Squeeze { Horizontally, AlongLongerSide };
  void squeeze(Squeeze how = Squeeze::Horizontally);

 private:
  bool begin(const Touch& touch);
  Vec2 record(const Touch& touch);

  std::string_view tapSound_;
  Fingers fingers_;
  std::optional<int> claimedFinger_;
  TouchListener& touch_;
  KeyListener& keys_;
  Touch lastTouch_;
  std::vector<std::shared_ptr<Texture>> preloaded_;
};

}  // namespace kh
