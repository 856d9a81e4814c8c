#pragma once

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// The pause popup: holds the chapter still and asks whether to leave it for the level map.
class ExitPopUp : public Screen, public Creatable<ExitPopUp> {
 public:
  ExitPopUp();

  /// Dips `button` for 0.4 s, in which no input is heard, then opens a popup on `host`.
  static void openByPressing(Node& button, Node& host);

  /// Holds all from the popup's grandparent down, but the popup, and adds the more-apps button.
  void PauseMethod();
  void ResumeMethod() { ResumeAllActivity(); }

  void PauseAllActivity();
  void ResumeAllActivity();
  static void ResumeActivity(Node& node) { pauseRecursive(node, false); }
  static void pauseRecursive(Node& node, bool paused) { node.setTreePaused(paused); }

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  Sprite& addButton(std::string_view caption, Vec2 position, float size, Size box = {});
  bool press(Sprite& button, void (ExitPopUp::*step)());
  Node& heldTree();
  void layOutButtons();
  void letGo();
  void leave();
  void stay();
  void showMoreAds();

  Sprite& background_;
  Layer& content_;
  Sprite& yes_;
  Sprite& no_;
  Sprite& moreAds_;
};

}  // namespace kh
