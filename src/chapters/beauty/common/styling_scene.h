#pragma once

#include <bitset>
#include <functional>

#include "chapters/beauty/common/paged_panel.h"
#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the make-up and the dress-up share: Maria blinking between a main panel of categories and a sub
/// panel with a row of items for each, and a Done button that ends the chapter at any time.
class StylingScene : public ChapterScene {
 protected:
  struct Setup {
    Traits traits;
    int categories;
    PagedPanel::Look mainPanel;
    PagedPanel::Look subPanel;
    Vec2 doneButton;
    PopupPlace completion;
  };

  explicit StylingScene(const Setup& setup);

  /// How far the panels and buttons stand out beyond the board.
  static float sideMargin() { return static_cast<float>(game.I5_Width); }

  /// The last touch in the space of the node's parent.
  Vec2 getLocation(const Node& node) const { return node.parent()->toLocal(touch().location); }

  virtual void ShowSubPanel() = 0;
  /// Shows the category's first page, and asks the player to choose from it.
  virtual void ResetPanel(int category) = 0;
  /// An item of the open category was tapped.
  virtual void choose(int category, int slot) = 0;

  void startBlinking(const std::function<void(bool closed)>& setEyesClosed);
  static void beginStyling(std::string_view music, std::string_view invitation, float delaySeconds);
  /// Speaks only once play has begun.
  void prompt(std::string_view line) const;
  /// Sparkles on what was put on and, one time in five, speaks the praise if there is one.
  void admire(Vec2 point, std::string_view praise, float delaySeconds);
  void celebrate() { particles_.ResetParticle(Burst::ChapterComplete); }

  bool isUsed(int category) const { return used_.test(static_cast<std::size_t>(category)); }
  /// Counts the category as used. True the one time that this completes the set.
  bool use(int category);

  HintAnimation& hint_;
  PagedPanel& mainPanel_;
  PagedPanel& subPanel_;
  Sprite& done_;

 private:
  bool onTouchesBegan(Vec2 point) override;
  void open(int category);
  void finish();

  ParticleSetup& particles_;
  PopupPlace completion_;
  std::size_t categories_;
  std::bitset<10> used_;
};

}  // namespace kh
